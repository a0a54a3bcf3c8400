#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the test suite,
# the core under AddressSanitizer and UBSan, the fuzzer, the soak, and the
# desktop smoke and scale tests. Stops with a non-zero status at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
step() { printf '\n==== %s\n' "$*"; }

step "set-up"
bash scripts/setup.sh

step "build and test suite"
cmake -S . -B build -G Ninja -DBRONTEL_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

step "core under AddressSanitizer and UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRONTEL_SANITIZE=ON -DBRONTEL_APP=OFF
cmake --build build-asan -j "$jobs"
# Any finding ends the test that made it.
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

step "fuzzer"
bash scripts/fuzz.sh 60

step "soak"
build/tests/soak/soak 40000000

step "desktop smoke test"
bash tests/desktop/smoke.sh build

step "desktop scale test"
bash tests/desktop/scale.sh build

step "all tests passed"

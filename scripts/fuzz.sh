#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it from fuzz/corpus.
# Usage: scripts/fuzz.sh [seconds, default 60]
# A crashing input or broken rule stops the run; the input is left in
# build-fuzz/crashes/ (replay: build-fuzz/fuzz/fuzz_game FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRONTEL_FUZZ=ON -DBRONTEL_SANITIZE=ON -DBRONTEL_APP=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzz_game -j "$(nproc)"

# New inputs go to a scratch folder; the checked-in corpus stays as it is.
mkdir -p build-fuzz/corpus build-fuzz/crashes
jobs=$(nproc)
((jobs > 8)) && jobs=8
echo "fuzz: ${seconds} s on ${jobs} processes, log in build-fuzz/fuzz.log"
if ! build-fuzz/fuzz/fuzz_game -fork="$jobs" -max_total_time="$seconds" -max_len=256 -timeout=10 \
  -artifact_prefix=build-fuzz/crashes/ build-fuzz/corpus fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
  grep -B2 -A12 -m1 -E 'broken after|ERROR: |runtime error' build-fuzz/fuzz.log || tail -n 40 build-fuzz/fuzz.log
  echo "fuzz: FAILED; the input is in build-fuzz/crashes/:"
  ls build-fuzz/crashes/
  exit 1
fi
grep -E '^#[0-9]+: cov' build-fuzz/fuzz.log | tail -n1
echo "fuzz: no crash and no broken rule"

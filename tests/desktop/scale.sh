#!/usr/bin/env bash
# Shows both windows on a private Xvfb at the text DPIs and scale factors of
# real desktops and checks that they are the design enlarged (scale_test).
# Usage: tests/desktop/scale.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
test=$build/tests/desktop/scale_test
[[ -x $test ]] || { echo "scale: $test is not built" >&2; exit 1; }

source "$root/tests/desktop/xserver.sh"
work=$(mktemp -d)
trap 'stop_xserver; rm -rf "$work"' EXIT
# Room for both windows side by side at twice their size.
start_xserver "$work" 2560x1600

failed=0
# Xft.dpi, QT_SCALE_FACTOR, the device pixel ratio the program then has
# (the desktop's factor rounded to a whole one, times QT_SCALE_FACTOR).
for setting in "96 1 1" "120 1 1" "144 1 2" "192 1 2" "96 2 2"; do
  read -r dpi factor ratio <<<"$setting"
  echo "Xft.dpi: $dpi" | xrdb -load -
  echo "---- Xft.dpi $dpi, QT_SCALE_FACTOR $factor: device pixel ratio $ratio"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor EXPECTED_RATIO=$ratio "$test" || failed=1
done

((failed == 0)) && echo "scale: all checks passed" || { echo "scale: some checks failed"; exit 1; }

#!/usr/bin/env bash
# Measures the real game under Xvfb: the tick rate over 10 s with nobody at
# the keys, then the program's CPU share and memory over 10 s with both
# tanks driving. Usage: scripts/measure.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
seconds=10

if [[ ! -x $build/app/brontel || ! -x $build/tests/desktop/desktop_probe ]]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target brontel desktop_probe -j "$(nproc)"
fi

source "$root/tests/desktop/xserver.sh"
start_game "$build/app/brontel"
sleep 1

# Without keys only the bonuses' jumps every 101 ticks change the picture.
"$build/tests/desktop/desktop_probe" ticks "$window" "$seconds"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
wait_for_active "$window"
xdotool key Right w
before=$(cpu_ticks)
start=$(date +%s.%N)
# Turn now and then, so that neither tank rests against a wall or an edge.
turns=(Down a Left s Up d Right w)
for ((i = 0; i < seconds * 2; ++i)); do
  sleep 0.5
  xdotool key "${turns[i % ${#turns[@]}]}"
done
after=$(cpu_ticks)
end=$(date +%s.%N)

awk -v used="$((after - before))" -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
  'BEGIN {printf "CPU share with both tanks driving: %.1f%% of one core over %.1f s\n", 100 * used / hz / (end - start), end - start}'
awk '/^VmRSS|^VmHWM/ {printf "%s %.1f MiB\n", $1, $2 / 1024}' "/proc/$pid/status"

"$build/tests/desktop/desktop_probe" close "$window"
wait "$pid"
pid=

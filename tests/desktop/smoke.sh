#!/usr/bin/env bash
# Starts the real program under Xvfb and checks it as a player would see it:
# the window and its size, the picture before any key, that keys steer the
# tanks, and that closing the window ends the program cleanly.
# Usage: tests/desktop/smoke.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
program=$build/app/brontel
probe=$build/tests/desktop/desktop_probe
for binary in "$program" "$probe"; do
  [[ -x $binary ]] || { echo "smoke: $binary is not built" >&2; exit 1; }
done

source "$root/tests/desktop/xserver.sh"

failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok  : $what"; else echo "FAIL: $what"; failed=1; fi
}

start_game "$program"
echo "ok  : a window named Brontel is shown"
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
check "its client area is 792x573 (it is $size)" test "$size" = 792x573

# A few ticks, so the panel shows the tank table; no key yet.
sleep 0.5
"$probe" grab "$window" "$work/start.png"
startup_bytes=$(stat -c %s "$work/stderr")
check "the picture before any key" "$probe" check-start "$work/start.png" "$root/assets"

xdotool windowfocus --sync "$window"
xdotool key --delay 30 Right a
sleep 0.5
"$probe" grab "$window" "$work/moved.png"
check "arrow keys and letters steer the tanks, and the tick runs" \
  "$probe" check-moved "$work/moved.png" "$root/assets"

# The other keys the game handles, Ctrl and Shift fire; none may end it.
xdotool key --delay 30 ctrl shift F2 w s d Up Down Left Return space
sleep 0.3
check "still running after every key of the game" kill -0 "$pid"

"$probe" close "$window"
status=0
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  check "closing the window ends the program" false
else
  wait "$pid" || status=$?
  pid=
  check "closing the window ends the program with status 0 (it was $status)" test "$status" = 0
fi

# Qt may say something while it starts; after that, and from the game
# itself, nothing.
startup_noise=$(head -c "$startup_bytes" "$work/stderr" | grep -Ev '^(qt\.[a-z.]+: |QStandardPaths: |Fontconfig )' || true)
later=$(tail -c +"$((startup_bytes + 1))" "$work/stderr")
if [[ -n $startup_noise || -n $later ]]; then
  echo "FAIL: the program wrote to stderr:"
  sed 's/^/  | /' "$work/stderr"
  failed=1
elif ((startup_bytes > 0)); then
  echo "ok  : nothing on stderr but Qt's start-up lines"
else
  echo "ok  : nothing on stderr"
fi

((failed == 0)) && echo "smoke: all checks passed" || { echo "smoke: some checks failed"; exit 1; }

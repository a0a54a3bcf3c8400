#!/usr/bin/env bash
# Runs the real program under Xvfb with a window manager and plays it as a
# person would, with keys only, checking what shows on screen: the window
# and its size, the picture before any key, that keys steer the tanks, a
# match played to its end with a held Ctrl, the game-over window (active,
# off the task bar) and Enter starting the next match, and that closing
# the window, or its destruction by another client, ends the program
# cleanly.
# Usage: tests/desktop/smoke.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/brontel
probe=$build/tests/desktop/desktop_probe
for binary in "$program" "$probe"; do
  [[ -x $binary ]] || { echo "smoke: $binary is not built" >&2; exit 1; }
done
# Screenshots of the match, kept for a look when it fails.
shots=$build/desktop-test
rm -rf "$shots"

source "$root/tests/desktop/xserver.sh"

failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok  : $what"; else echo "FAIL: $what"; failed=1; fi
}

# wait_for_exit: waits up to 5 s for the program to end; sets status.
wait_for_exit() {
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return 1
  status=0
  wait "$pid" || status=$?
  pid=
}

# check_ends WHAT: the program ends with status 0.
check_ends() {
  if wait_for_exit; then
    check "$1 ends the program with status 0 (it was $status)" test "$status" = 0
  else
    check "$1 ends the program (it still runs after 5 s)" false
  fi
}

# check_stderr: Qt may say something while it starts (the first
# $startup_bytes bytes); after that, and from the game itself, nothing.
check_stderr() {
  local startup_noise later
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
}

has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }

# placement ID: where a window stands on the screen, its size and the
# frame the window manager put round it.
placement() {
  local geometry frame
  geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')
  frame=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$geometry, frame $frame"
}
# centred WIDTH HEIGHT: that size at the centre of the screen.
centred() {
  xwininfo -root | awk -v w="$1" -v h="$2" '/Width:/ {sw = $2} /Height:/ {sh = $2}
    END {print w "x" h "+" int((sw - w) / 2) "+" int((sh - h) / 2)}'
}

# check_active WHAT ID: window ID becomes the active one.
check_active() {
  if wait_for_active "$2"; then
    echo "ok  : $1"
  else
    printf 'FAIL: %s (after 5 s the active window is 0x%x, not 0x%x)\n' "$1" "$(active_window)" "$2"
    failed=1
  fi
}
gone() {
  for _ in $(seq 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

start_game "$program"
echo "ok  : a window named Brontel is shown"
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
check "its client area is 792x573 (it is $size)" test "$size" = 792x573
# Keys go to the active window: wait for the window manager to make it so.
check_active "it becomes the active window" "$window"

# A few ticks, so the panel shows the tank table; no key yet.
sleep 0.5
"$probe" grab "$window" "$work/start.png"
startup_bytes=$(stat -c %s "$work/stderr")
check "the picture before any key" "$probe" check-start "$work/start.png" "$root/assets"

xdotool key --delay 30 Right a
sleep 0.5
"$probe" grab "$window" "$work/moved.png"
check "arrow keys and letters steer the tanks, and the tick runs" \
  "$probe" check-moved "$work/moved.png" "$root/assets"

# The other keys the game handles, Ctrl and Shift fire; none may end it.
xdotool key --delay 30 ctrl shift F2 w s d Up Down Left Return space
sleep 0.3
check "still running after every key of the game" kill -0 "$pid"

# To the end of a match: only Ctrl's automatic repeats can fire the shots
# after the first.
if "$probe" play "$window" "$root/assets" "$shots" && dialog=$(wait_for_window Form2); then
  check_active "the game-over window is the active window" "$dialog"
  placed=$(placement "$dialog")
  check "the game-over window is borderless, 312x176, at the centre of the screen (it is $placed)" \
    test "$placed" = "$(centred 312 176), frame 0, 0, 0, 0"
  check "the game-over window is kept off the task bar" has_state "$dialog" _NET_WM_STATE_SKIP_TASKBAR
  check "the game-over window is kept off the pager" has_state "$dialog" _NET_WM_STATE_SKIP_PAGER
  # The restart's values show from its first tick until a bonus taken
  # then shows: the probe presses Enter itself and watches at once.
  cp "$work/start.png" "$shots/"
  restarted=0
  "$probe" enter "$window" "$work/start.png" 5 "$shots/panel-last.png" || restarted=$?
  check "Enter, with no click, closes the game-over window" gone "$dialog"
  check_active "the main window is the active one again" "$window"
  check "the next match starts: the panel shows 0, 5 and 100 for both players, as at start" \
    test "$restarted" = 0
else
  check "a match played to its end shows the game-over window (screenshots in $shots)" false
fi

"$probe" close "$window"
check_ends "closing the window"
check_stderr

# Another client destroys the main window: the program ends as after a close.
stop_game
start_game "$program"
check_active "started again, it becomes the active window" "$window"
startup_bytes=$(stat -c %s "$work/stderr")
"$probe" destroy "$window"
check_ends "destroying the main window from another client"
check_stderr

((failed == 0)) && echo "smoke: all checks passed" || { echo "smoke: some checks failed"; exit 1; }

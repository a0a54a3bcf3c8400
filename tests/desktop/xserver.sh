# Sourced by the scripts that run the real program: a private Xvfb of its
# own with a window manager (openbox), so that nothing depends on the
# machine's display and focus, activation and window hints are a desktop's.

# start_game PROGRAM: starts the X server and the program in a scratch
# folder ($work, the program's stderr in $work/stderr) and sets pid and
# window. Everything stops when the script exits.
start_game() {
  work=$(mktemp -d)
  pid=
  trap stop_game EXIT
  start_xserver "$work"
  "$1" 2>"$work/stderr" &
  pid=$!
  if ! window=$(wait_for_window Brontel); then
    echo "FAIL: no window named Brontel" >&2
    kill -0 "$pid" 2>/dev/null || echo "(the program has ended)" >&2
    xwininfo -root -tree >&2
    cat "$work/stderr" "$work/openbox.log" >&2
    return 1
  fi
}

stop_game() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null
  pid=
  stop_xserver
  rm -rf "$work"
}

# start_xserver DIR [WIDTHxHEIGHT]: starts Xvfb and openbox, exports
# DISPLAY, sets xserver_pid and wm_pid.
start_xserver() {
  local dir=$1
  # No reset when the last client leaves: a short-lived xprop must not take
  # the server down under a client that is just connecting, and the
  # resources xrdb sets must stay.
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
  xserver_pid=$!
  for _ in $(seq 100); do
    [[ -s $dir/display ]] && break
    sleep 0.05
  done
  if [[ ! -s $dir/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
  # Qt warns on start-up when it has no runtime folder of its own.
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"

  # Openbox's own defaults, whatever the user's configuration says.
  XDG_CONFIG_HOME=$dir/config openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "openbox did not start:" >&2
  cat "$dir/openbox.log" >&2
  return 1
}

stop_xserver() {
  [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  wm_pid=
  [[ -n ${xserver_pid:-} ]] && kill "$xserver_pid" 2>/dev/null && wait "$xserver_pid" 2>/dev/null
  xserver_pid=
  return 0
}

# wait_for_window NAME: prints the id of the shown window whose name starts
# with NAME (Qt adds " — Brontel" to the game-over window's).
wait_for_window() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --name "^$1( |\$)" 2>/dev/null); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# active_window: the id of the window the window manager made active, in decimal.
active_window() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '/window id/ {print $NF}')
  echo $((${id:-0}))
}

# wait_for_active ID: waits up to 5 s for window ID to become the active one.
wait_for_active() {
  for _ in $(seq 100); do
    (($(active_window) == $1)) && return 0
    sleep 0.05
  done
  return 1
}

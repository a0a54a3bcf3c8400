# Sourced by the scripts that run the real program: a private Xvfb of its
# own, so that nothing depends on the machine's display.

# start_game PROGRAM: starts Xvfb and the program in a scratch folder
# ($work, the program's stderr in $work/stderr) and sets pid and window.
# Everything stops when the script exits.
start_game() {
  work=$(mktemp -d)
  pid=
  trap stop_game EXIT
  start_xserver "$work"
  "$1" 2>"$work/stderr" &
  pid=$!
  if ! window=$(wait_for_window Brontel); then
    echo "FAIL: no window named Brontel" >&2
    cat "$work/stderr" >&2
    return 1
  fi
}

stop_game() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null
  pid=
  stop_xserver
  rm -rf "$work"
}

# start_xserver DIR [WIDTHxHEIGHT]: starts Xvfb, exports DISPLAY, sets xserver_pid.
# No reset when the last client leaves: it would drop the resources (xrdb).
start_xserver() {
  local dir=$1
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
}

stop_xserver() {
  [[ -n ${xserver_pid:-} ]] && kill "$xserver_pid" 2>/dev/null && wait "$xserver_pid" 2>/dev/null
  xserver_pid=
  return 0
}

# wait_for_window NAME: prints the id of the shown window named exactly NAME.
wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [[ -n $id ]] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, play and test the game,
# only those that are missing. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config        # the build
  qt6-base-dev libgl-dev                  # Qt 6 Widgets and Qt Test, their OpenGL headers
  libx11-dev libxcb1-dev                  # the X11 desktop: key-repeat timing, window hints
  fontconfig fonts-dejavu-core            # without them Qt draws text as boxes
  fonts-liberation2                       # the windows' font: every caption fits its design size
  libgtest-dev libbenchmark-dev           # tests and benchmarks
  clang libclang-rt-14-dev                # the fuzzer and its runtime
  xvfb openbox xdotool x11-utils libxtst-dev  # the desktop tests: X server, window manager, keys, xwininfo
  x11-xserver-utils                       # the scale test: xrdb sets the desktop's text DPI
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

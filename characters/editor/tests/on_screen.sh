#!/usr/bin/env bash
# Runs a window test on a private Xvfb screen of the given size, under a window manager that frames windows (twm),
# with Qt's X11 platform.
#   on_screen.sh <tools folder> <width> <height> <test executable> [args...]
set -euo pipefail
tools=$1 width=$2 height=$3
shift 3
read -r display xvfb < <("$tools/start-xvfb" "$width" "$height")
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
twm >/dev/null 2>&1 &
wm=$!
"$@"

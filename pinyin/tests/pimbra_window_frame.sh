#!/usr/bin/env bash
# Pimbra under a window manager that frames its window with a title bar and borders: the window with its frame is
# as wide as the screen and as tall as the screen less 330 twips (22 pixels at 96 DPI).
#   pimbra_window_frame.sh <tools folder> <Pimbra executable>
set -euo pipefail
tools=$1
folder=$(cd "$(dirname "$2")" && pwd)
exe=$folder/$(basename "$2")

read -r display xvfb < <("$tools/start-xvfb" 1280 800)
export DISPLAY=$display
wm="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

twm >/dev/null 2>&1 &
wm=$!
(cd "$folder" && exec "$exe") >/dev/null 2>&1 &
app=$!

# "x y width height border" of a window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2}
                          /Height:/ {h=$2} /Border width/ {b=$3} END {print x, y, w, h, b}'
}

client=""
for _ in $(seq 1 300); do
  client=$(xdotool search --name '^Pimbra2.0版$' 2>/dev/null | head -n1 || true)
  [ -n "$client" ] && break
  kill -0 "$app" 2>/dev/null || { echo "FAILED: Pimbra ended before its window appeared" >&2; exit 1; }
  sleep 0.1
done
[ -n "$client" ] || { echo "FAILED: no Pimbra window appeared" >&2; exit 1; }

outer="" inner=""
for _ in $(seq 1 100); do
  frame=$(xwininfo -tree -id "$client" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  read -r _ _ fw fh fb < <(geometry "$frame")
  read -r _ _ cw ch _ < <(geometry "$client")
  outer="$((fw + 2 * fb)) $((fh + 2 * fb))"
  inner="$cw $ch"
  [ "$outer" = "1280 778" ] && [ "$ch" -lt 778 ] && break
  sleep 0.1
done
if [ "$outer" != "1280 778" ] || [ "$ch" -ge 778 ]; then
  echo "FAILED: the window with its frame is $outer pixels (inside the frame: $inner), not 1280 778" >&2
  exit 1
fi
echo "ok: the window with its frame is $outer pixels, inside the frame $inner"
echo "Pimbra window frame: 1 passed, 0 failed"

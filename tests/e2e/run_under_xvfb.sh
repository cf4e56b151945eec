#!/usr/bin/env bash
# Runs a command on a fresh virtual X server with a window manager, so that
# the program under test gets real X key events and real window closing.
set -euo pipefail

display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=":$display"
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "X server did not start" >&2; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
"$@"

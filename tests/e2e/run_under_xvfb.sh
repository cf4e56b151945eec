#!/usr/bin/env bash
# Runs a command on a fresh virtual X server with a window manager, so that
# the program under test gets real X key events and real window closing.
set -euo pipefail

# Xvfb picks a free display itself and reports it once it accepts clients:
# choosing one here and starting Xvfb on it races with any other run on the
# machine, and the loser would talk to the winner's server.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$displayfile"
}
trap cleanup EXIT

display=""
for _ in $(seq 1 100); do
  display=$(head -n1 "$displayfile" 2>/dev/null || true)
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || { echo "X server did not start" >&2; exit 1; }
export DISPLAY=":$display"

# Without the window manager, closing a window and activating it silently do
# nothing, so the tests wait for it however slow the machine is.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wm_up=""
for _ in $(seq 1 600); do
  wmctrl -m >/dev/null 2>&1 && { wm_up=1; break; }
  sleep 0.1
done
[ -n "$wm_up" ] || { echo "window manager did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"

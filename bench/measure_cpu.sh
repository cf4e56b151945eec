#!/usr/bin/env bash
# Processor use of the real program with its game loop running: starts it,
# presses Shift+F1 twice, lets it play for a while and reads its CPU time.
# Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/measure_cpu.sh build/app/zentrob [seconds]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
exe=$1
seconds=${2:-10}
"$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(game_window)
xdotool windowactivate --sync "$window"
xdotool key --delay 60 shift+F1
sleep 0.3
xdotool key --delay 60 shift+F1
sleep 0.5
cpu_mark "$pid"
sleep "$seconds"
cpu_report "$pid" "cpu: "

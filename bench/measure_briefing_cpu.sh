#!/usr/bin/env bash
# Processor use of the real program while the briefing's intro runs: starts
# it, opens the briefing with Shift+F2, moves the mouse over it and reads the
# program's CPU time over the intro's 3.4 seconds.
# Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/measure_briefing_cpu.sh build/app/zentrob [seconds]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
exe=$1
seconds=${2:-3}
"$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
game=$(game_window)
xdotool windowactivate --sync "$game"
xdotool key --delay 60 shift+F2
briefing=$(other_window "$game")
sleep 0.5
cpu_mark "$pid"
xdotool mousemove --window "$briefing" 200 200 mousemove --window "$briefing" 210 205
sleep "$seconds"
cpu_report "$pid" "cpu: "

#!/usr/bin/env bash
# Processor use of the real program while the briefing script plays: copies
# the program into a folder of its own with a script that shows a portrait,
# starts it talking and pauses for good, opens the briefing with Shift+F2,
# moves the mouse over it, lets the intro end and reads the program's CPU
# time while the script timer runs. "quiet" as the third argument leaves the
# portrait silent (the briefing screen on every tick instead of the talk
# screen on every fourth).
# Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/measure_script_cpu.sh build/app/zentrob [seconds] [quiet]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/measure_common.sh"
exe=$(realpath "$1")
seconds=${2:-10}
mode=${3:-talking}
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$dir"' EXIT
cp "$exe" "$dir/zentrob"
cp "$(dirname "$exe")"/*.wav "$dir/" 2>/dev/null || true
talk="T=3"
[ "$mode" = quiet ] && talk="T=11"
printf '[BRIEFING]\r\nNAME=CPU Test\r\n[B1]\r\nT=1\r\nPORT=2\r\nPIC=1\r\n[B2]\r\n%s\r\nPORT=2\r\n[B3]\r\nT=0\r\nMSG=Listen up.\\nThe valley is theirs.\r\n[B4]\r\nT=7\r\nDUR=819\r\n' "$talk" >"$dir/OOO.ini"
printf '[GEN]\r\nBOSS=0\r\n' >"$dir/LEVEL101.ini"
# The program's folder is the executable's: it reads the files beside it.
"$dir/zentrob" >/dev/null 2>&1 &
pid=$!
game=$(game_window)
xdotool windowactivate --sync "$game"
xdotool key --delay 60 shift+F2
briefing=$(other_window "$game")
xdotool mousemove --window "$briefing" 200 200 mousemove --window "$briefing" 210 205
sleep 4.5  # the intro (66 frames of a little over 50 ms) and the first commands
cpu_mark "$pid"
sleep "$seconds"
cpu_report "$pid" "script playing ($mode): cpu "

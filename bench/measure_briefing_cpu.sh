#!/usr/bin/env bash
# Processor use of the real program while the briefing's intro runs: starts
# it, opens the briefing with Shift+F2, moves the mouse over it and reads the
# program's CPU time over the intro's 3.4 seconds.
# Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/measure_briefing_cpu.sh build/app/zentrob [seconds]
set -euo pipefail
exe=$1
seconds=${2:-3}
"$exe" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
game=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zentrob$' | head -n1)
xdotool windowactivate --sync "$game"
xdotool key --delay 60 shift+F2
briefing=""
for _ in $(seq 1 100); do
  briefing=$(xdotool search --onlyvisible --name '^Zentrob$' | grep -v "^$game\$" | head -n1 || true)
  [ -n "$briefing" ] && break
  sleep 0.1
done
[ -n "$briefing" ] || { echo "no briefing window" >&2; exit 1; }
sleep 0.5
ticks=$(getconf CLK_TCK)
read -r u0 s0 < <(awk '{print $14, $15}' "/proc/$pid/stat")
t0=$(date +%s.%N)
xdotool mousemove --window "$briefing" 200 200 mousemove --window "$briefing" 210 205
sleep "$seconds"
read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$pid/stat")
t1=$(date +%s.%N)
awk -v u0="$u0" -v s0="$s0" -v u1="$u1" -v s1="$s1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" 'BEGIN {
  cpu = (u1 + s1 - u0 - s0) / hz; wall = t1 - t0;
  printf "cpu: %.2f s of %.2f s wall = %.1f%%\n", cpu, wall, 100 * cpu / wall }'

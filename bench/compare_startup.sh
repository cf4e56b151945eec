#!/usr/bin/env bash
# Start-up of several programs side by side: each is started in turn, runs
# times over, and the median time from launch to its window being shown is
# printed for each. Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/compare_startup.sh 7 build/app/zentrob build/bench/zentrob_bare_window
set -euo pipefail
runs=$1
shift
here=$(dirname "$0")
declare -A times
for _ in $(seq 1 "$runs"); do
  for exe in "$@"; do
    ms=$("$here/measure_startup.sh" "$exe" 1 | sed -n 's/^window shown after \([0-9]*\) ms$/\1/p')
    times[$exe]+="$ms "
  done
done
for exe in "$@"; do
  median=$(echo "${times[$exe]}" | tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
  echo "$exe: median $median ms of: ${times[$exe]}"
done

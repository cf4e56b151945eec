#!/usr/bin/env bash
# Time from starting the program to its window being shown, over a few runs.
# Needs a display; run it as
#   tests/e2e/run_under_xvfb.sh bench/measure_startup.sh build/app/zentrob [runs]
# (bench/probe/StartupProbe.cpp compares programs side by side, more precisely.)
set -euo pipefail
exe=$1
runs=${2:-5}
for _ in $(seq 1 "$runs"); do
  t0=$(date +%s%N)
  "$exe" >/dev/null 2>&1 &
  pid=$!
  window=""
  # Poll briskly: xdotool's own --sync waits half a second between looks.
  for _ in $(seq 1 2000); do
    window=$(xdotool search --onlyvisible --name '^Zentrob$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.005
  done
  t1=$(date +%s%N)
  echo "window shown after $(( (t1 - t0) / 1000000 )) ms"
  wmctrl -i -c "$window"
  wait "$pid" || true
done

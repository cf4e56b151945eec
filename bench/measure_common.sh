# Sourced by the bench/measure_*.sh scripts: finding the program's windows
# and reading its processor time from /proc.

# The first visible window titled "Zentrob", waiting up to 20 seconds.
game_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Zentrob$' | head -n1
}

# The "Zentrob" window that is not the game window $1 (the briefing, shown
# in its place), waiting up to about 10 seconds; fails when none appears.
other_window() {
  local other=""
  for _ in $(seq 1 100); do
    other=$(xdotool search --onlyvisible --name '^Zentrob$' | grep -v "^$1\$" | head -n1 || true)
    [ -n "$other" ] && break
    sleep 0.1
  done
  [ -n "$other" ] || { echo "no briefing window" >&2; return 1; }
  echo "$other"
}

# Notes the processor time program $1 has used so far, and the time.
cpu_mark() {
  read -r cpu_u0 cpu_s0 < <(awk '{print $14, $15}' "/proc/$1/stat")
  cpu_t0=$(date +%s.%N)
}

# Prints, after the label $2, the processor time program $1 has used since
# cpu_mark and its share of the wall time.
cpu_report() {
  local u1 s1 t1
  read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$1/stat")
  t1=$(date +%s.%N)
  awk -v u0="$cpu_u0" -v s0="$cpu_s0" -v u1="$u1" -v s1="$s1" -v t0="$cpu_t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" \
    -v label="$2" 'BEGIN {
    cpu = (u1 + s1 - u0 - s0) / hz; wall = t1 - t0;
    printf "%s%.2f s of %.2f s wall = %.1f%%\n", label, cpu, wall, 100 * cpu / wall }'
}

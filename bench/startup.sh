#!/usr/bin/env bash
# Start-up time: from starting the process to the main menu's first paint,
# next to an empty Qt window of the same size and to the same menu built by
# plain Qt code (bench/plain_menu, the floor for this menu), under one
# running Xvfb.
# Usage: bench/startup.sh [RUNS]   (default 15 runs each, median reported)
# All three programs print the wall-clock time of their first paint
# (ZEPHORA_STARTUP_PROBE for zephora); the script subtracts its own clock
# reading taken just before starting the process.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"

if [ -z "${ZEPHORA_BENCH_INNER:-}" ]; then
  scripts/install-deps.sh
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target zephora empty_window plain_menu >/dev/null
  # A private program directory, so the user's settings do not take part.
  data_home="$(mktemp -d)"
  trap 'rm -rf "$data_home"' EXIT
  export XDG_DATA_HOME="$data_home" ZEPHORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$runs"
fi

# Prints "<microseconds to first paint> <CPU milliseconds to first paint>
# <peak memory in kB at the first paint>". The CPU time (user + system, from
# the start of the process, as the process itself reads it at its first
# paint) is far less disturbed by other work on the machine than the
# wall-clock time.
out_file="$(mktemp)"
time_one() {
  local start painted
  start=$(date +%s%N)
  "$@" >"$out_file" 2>/dev/null
  painted=$(awk '/^first-paint-ns/ {print $2}' "$out_file")
  if [ -z "$painted" ]; then
    echo "bench: $1 reported no first paint" >&2
    exit 1
  fi
  echo "$(((painted - start) / 1000)) $(awk '/^cpu-us/ {printf "%.1f", $2 / 1000}' "$out_file")" \
    "$(awk '/^peak-memory-kb/ {print $2}' "$out_file")"
}

# Median of one column ($1: 1 wall, 2 CPU, 3 memory), divided by $2.
median() {
  awk -v c="$1" '{print $c}' | sort -n |
    awk -v d="$2" '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / d}'
}

# One warm-up run each (font cache, page cache), then take turns.
time_one build/bench/empty_window >/dev/null
time_one build/bench/plain_menu >/dev/null
ZEPHORA_STARTUP_PROBE=1 time_one build/zephora >/dev/null
empty=()
plain=()
program=()
for _ in $(seq "$runs"); do
  empty+=("$(time_one build/bench/empty_window)")
  plain+=("$(time_one build/bench/plain_menu)")
  program+=("$(ZEPHORA_STARTUP_PROBE=1 time_one build/zephora)")
done

empty_ms=$(printf '%s\n' "${empty[@]}" | median 1 1000)
program_ms=$(printf '%s\n' "${program[@]}" | median 1 1000)
empty_cpu=$(printf '%s\n' "${empty[@]}" | median 2 1)
program_cpu=$(printf '%s\n' "${program[@]}" | median 2 1)
plain_ms=$(printf '%s\n' "${plain[@]}" | median 1 1000)
plain_cpu=$(printf '%s\n' "${plain[@]}" | median 2 1)
plain_mb=$(printf '%s\n' "${plain[@]}" | median 3 1024)
empty_mb=$(printf '%s\n' "${empty[@]}" | median 3 1024)
program_mb=$(printf '%s\n' "${program[@]}" | median 3 1024)
echo "runs: $runs each, medians; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "                       start to first paint   CPU to first paint    peak memory"
printf "empty Qt window:       %8s ms            %8s ms           %6s MB\n" "$empty_ms" "$empty_cpu" "$empty_mb"
printf "plain Qt main menu:    %8s ms            %8s ms           %6s MB\n" "$plain_ms" "$plain_cpu" "$plain_mb"
printf "Zephora main menu:     %8s ms            %8s ms           %6s MB\n" "$program_ms" "$program_cpu" "$program_mb"
awk -v p="$program_ms" -v e="$empty_ms" -v pc="$program_cpu" -v ec="$empty_cpu" -v pm="$program_mb" -v em="$empty_mb" \
  'BEGIN {printf "Zephora / empty:       %8.2f               %8.2f            %+6.1f MB\n", p / e, pc / ec, pm - em}'
awk -v p="$program_ms" -v e="$plain_ms" -v pc="$program_cpu" -v ec="$plain_cpu" -v pm="$program_mb" -v em="$plain_mb" \
  'BEGIN {printf "Zephora / plain menu:  %8.2f               %8.2f            %+6.1f MB\n", p / e, pc / ec, pm - em
          print "target (plain menu):       1.10                   1.10              +1.0 MB"}'
rm -f "$out_file"

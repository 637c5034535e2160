#!/usr/bin/env bash
# Start-up time: from starting the process to the main menu's first paint,
# next to an empty Qt window of the same size, under one running Xvfb.
# Usage: bench/startup.sh [RUNS]   (default 15 runs each, median reported)
# Both programs print the wall-clock time of their first paint
# (ZEPHORA_STARTUP_PROBE for zephora); the script subtracts its own clock
# reading taken just before starting the process.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"

if [ -z "${ZEPHORA_BENCH_INNER:-}" ]; then
  scripts/install-deps.sh
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target zephora empty_window >/dev/null
  # A private program directory, so the user's settings do not take part.
  data_home="$(mktemp -d)"
  trap 'rm -rf "$data_home"' EXIT
  export XDG_DATA_HOME="$data_home" ZEPHORA_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$runs"
fi

time_one() {
  local start painted
  start=$(date +%s%N)
  painted=$("$@" 2>/dev/null | awk '/^first-paint-ns/ {print $2}')
  if [ -z "$painted" ]; then
    echo "bench: $1 reported no first paint" >&2
    exit 1
  fi
  echo $(((painted - start) / 1000))
}

median_ms() {
  sort -n | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000}'
}

# One warm-up run each (font cache, page cache), then alternate the two.
time_one build/bench/empty_window >/dev/null
ZEPHORA_STARTUP_PROBE=1 time_one build/zephora >/dev/null
empty=()
program=()
for _ in $(seq "$runs"); do
  empty+=("$(time_one build/bench/empty_window)")
  program+=("$(ZEPHORA_STARTUP_PROBE=1 time_one build/zephora)")
done

empty_ms=$(printf '%s\n' "${empty[@]}" | median_ms)
program_ms=$(printf '%s\n' "${program[@]}" | median_ms)
echo "runs: $runs each, start of process to first painted window, median"
echo "empty Qt window:       ${empty_ms} ms"
echo "Zephora main menu:     ${program_ms} ms"
awk -v p="$program_ms" -v e="$empty_ms" 'BEGIN {printf "ratio:                 %.2f (target at most 1.30)\n", p / e}'

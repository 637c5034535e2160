#!/usr/bin/env bash
# Runs every benchmark and prints each figure beside its reference: another
# benchmark of the same run (the yardstick) or the target in milliseconds.
# Usage: bench/run.sh [build dir]   (default build/; start-up needs xvfb-run)
# Figures are CPU times (medians of 5 repetitions), which a busy machine
# disturbs far less than wall-clock times.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" >/dev/null
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# This machine's cores do not run at the same speed (one runs the same binary
# about 1.5 times slower than the other, and which one changes over time), so
# each benchmark runs pinned to each core in turn and both figures are shown.
cores=(any)
if command -v taskset >/dev/null && [ "$(nproc)" -gt 1 ]; then
  mapfile -t cores < <(seq 0 $(($(nproc) - 1)))
fi
for core in "${cores[@]}"; do
  pin=()
  [ "$core" = any ] || pin=(taskset -c "$core")
  for bench in "$build"/bench/*_bench; do
    # The windows' benchmark is a program of its own, not a Google benchmark.
    [ "$(basename "$bench")" = windows_bench ] && continue
    QT_QPA_PLATFORM=offscreen "${pin[@]}" "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_format=json --benchmark_out="$results/$(basename "$bench").core-$core.json" >/dev/null 2>&1
  done
  # Every window and every calculator's Calculate, to its first painted frame.
  if [ -x "$build/bench/windows_bench" ]; then
    QT_QPA_PLATFORM=offscreen "${pin[@]}" "$build/bench/windows_bench" >"$results/windows.core-$core.txt" 2>/dev/null || true
  fi
done

# The command line: a 30-year monthly schedule against a run that does nothing.
python3 - "$build" >"$results/cli.txt" <<'PY'
import resource, statistics, subprocess, sys
build = sys.argv[1]
def cpu_ms(command, runs=30):
    times = []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        times.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000)
    return statistics.median(times)
cli = f"{build}/zephora-cli"
noop = cpu_ms([cli, "--help"])
schedule = cpu_ms([cli, "mortgage", "principal=250000", "rate=6.5", "term=30", "--view", "all"])
print(f"{schedule} {noop}")
PY

python3 - "$results" <<'PY'
import glob, json, os, sys
results = sys.argv[1]
# Each benchmark's median on its fastest core, and on its slowest.
figures = {}
slowest = {}
for path in glob.glob(os.path.join(results, "*.json")):
    with open(path) as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("aggregate_name") == "median":
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
                name, value = run["run_name"], run["cpu_time"] * scale
                figures[name] = min(value, figures.get(name, value))
                slowest[name] = max(value, slowest.get(name, value))
with open(os.path.join(results, "cli.txt")) as f:
    schedule, noop = (float(x) for x in f.read().split())
figures["zephora-cli mortgage, 30 years monthly"] = schedule
figures["zephora-cli --help (does nothing)"] = noop
# name: (reference benchmark or None, target: a ratio to the reference or milliseconds)
references = {
    "BM_GridFigures_Format": ("BM_GridFigures_ThroughDecimalText", None),
    "BM_WorstMortgage": (None, 0.3),
    "BM_LoadSortAverages": (None, 1.0),
    "BM_LoadSortAveragesFreshState": (None, 1.0),
    # Fifty years of daily prices into a full database: also <= 10 ms.
    "BM_PriceImport": ("BM_PriceFileLines", 3.0),
    "zephora-cli mortgage, 30 years monthly": ("zephora-cli --help (does nothing)", 1.5),
    "BM_HistoryAllPeriods30Years": (None, 0.2),
    "BM_MonteCarlo10000Paths30Years": (None, 15.0),
    "BM_CapitalBisection": (None, 20.0),
}
print("CPU ms: the median on the fastest core; slowest: on the slowest core (the same where not pinned)")
print(f"{'benchmark':58} {'CPU ms':>9} {'slowest':>9} {'reference':>10} {'ratio':>7}  target")
for name in sorted(figures):
    value = figures[name]
    slow = f"{slowest[name]:9.3f}" if name in slowest else f"{'':>9}"
    reference, target = references.get(name, (None, None))
    if reference and reference in figures:
        ratio = value / figures[reference]
        goal = f"<= {target}x" if target else ""
        print(f"{name:58} {value:9.3f} {slow} {figures[reference]:10.3f} {ratio:6.2f}x  {goal}")
    else:
        goal = f"<= {target} ms" if target else ""
        print(f"{name:58} {value:9.3f} {slow} {'':>10} {'':>7}  {goal}")
# Monte Carlo against the loop that only draws its random years.
if "BM_MonteCarlo10000Paths30Years" in figures and "BM_MonteCarloDrawsOnly10000Paths30Years" in figures:
    floor = figures["BM_MonteCarloDrawsOnly10000Paths30Years"]
    print(f"Monte Carlo, 10,000 paths of 30 years: {figures['BM_MonteCarlo10000Paths30Years'] / floor:.2f}x the draws alone")

# Each window, from the key that asks for it to its first painted frame, and
# each calculator's largest table from Calculate to the painted grid.
windows = {}
windows_slowest = {}
for path in sorted(glob.glob(os.path.join(results, "windows.core-*.txt"))):
    with open(path) as f:
        for line in f:
            name, _, value = line.rstrip("\n").partition("\t")
            if name in ("over 16 ms", "median of all"):
                continue
            try:
                value = float(value)
            except ValueError:
                continue
            windows[name] = min(value, windows.get(name, value))
            windows_slowest[name] = max(value, windows_slowest.get(name, value))
if windows:
    print()
    print("Windows and Calculate: CPU ms from the request to the first painted frame; target: 16 ms each (one frame), median 8 ms")
    print(f"{'window':68} {'CPU ms':>9} {'slowest':>9}  target")
    for name, value in windows.items():
        print(f"{name:68} {value:9.2f} {windows_slowest[name]:9.2f}  <= 16 ms{'' if value <= 16 else '  over'}")
    values = sorted(windows.values())
    middle = len(values) // 2
    median = values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2
    over = sum(1 for value in values if value > 16)
    print(f"{over} of {len(values)} over 16 ms (target: none); median of all {median:.2f} ms (target: 8 ms)")
PY

if command -v xvfb-run >/dev/null; then
  echo
  bench/startup.sh 9
fi

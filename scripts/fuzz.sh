#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for SECONDS (default
# 30) on a working copy of its seed corpus (fuzz-corpus/<target>/, seeded
# from fuzz/corpus/<target>/ and kept between runs), then prints the
# executions of each target. A finding stops that target and leaves its
# crash file in fuzz-findings/<target>/; the script then exits 1.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build_dir=build-fuzz

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DZEPHORA_FUZZ=ON -DZEPHORA_GUI=OFF -DZEPHORA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for source in fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build_dir" --parallel 2 --target "${targets[@]}"

failed=0
summary=()
for target in "${targets[@]}"; do
  # Absolute paths: a target may change its current folder (cli_args_fuzz does).
  corpus=$PWD/fuzz-corpus/$target
  findings=$PWD/fuzz-findings/$target
  mkdir -p "$corpus" "$findings"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  fi
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" -max_len=65536)
  if [ -f "fuzz/$target.dict" ]; then
    options+=(-dict="$PWD/fuzz/$target.dict")
  fi
  log=$findings/last-run.log
  echo "== $target: $seconds s"
  if "$build_dir/fuzz/$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
    outcome=ok
  else
    outcome="FINDING (see $findings/)"
    failed=1
    tail -40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$(printf '%-20s %12s executions in %s s  %s' "$target" "${runs:-?}" "$seconds" "$outcome")")
done

echo
printf '%s\n' "${summary[@]}"
exit $failed

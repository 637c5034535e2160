#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize: ASan + UBSan build in build-sanitize/)
set -euo pipefail
cd "$(dirname "$0")/.."

"scripts/install-deps.sh"

# An existing build folder keeps the generator it was configured with (CMake
# refuses another); a new one is made with Ninja.
generator_of() {
  local generator=""
  if [ -f "$1/CMakeCache.txt" ]; then
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt")
  fi
  echo "${generator:-Ninja}"
}

build_dir=build
options=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  options+=(-DZEPHORA_SANITIZE=ON -DZEPHORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi

cmake -S . -B "$build_dir" -G "$(generator_of "$build_dir")" "${options[@]}"
cmake --build "$build_dir" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --timeout 600 --parallel "$(nproc)"

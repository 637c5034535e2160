#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
# Usage: scripts/run.sh                      start Zephora Win95 on your desktop
#        scripts/run.sh --screenshot FILE.png  start it on a virtual display, save a
#                                              picture of the main menu and end
set -euo pipefail
cd "$(dirname "$0")/.."

screenshot=""
case "${1:-}" in
  "") ;;
  --screenshot)
    if [ -z "${2:-}" ]; then
      echo "usage: scripts/run.sh [--screenshot FILE.png]" >&2
      exit 2
    fi
    screenshot="$(realpath -m "$2")"
    ;;
  *)
    echo "usage: scripts/run.sh [--screenshot FILE.png]" >&2
    exit 2
    ;;
esac

if [ -z "$screenshot" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zephora Win95 is a desktop program: it needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Run it from a graphical session, or use 'scripts/run.sh --screenshot FILE.png' for a picture of the main menu." >&2
  exit 1
fi

scripts/install-deps.sh
# An existing build folder keeps the generator it was configured with (CMake
# refuses another); a new one is made with Ninja.
generator_of() {
  local generator=""
  if [ -f "$1/CMakeCache.txt" ]; then
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt")
  fi
  echo "${generator:-Ninja}"
}
cmake -S . -B build -G "$(generator_of build)" >/dev/null
cmake --build build --target zephora

if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  rm -f "$screenshot"
  # The program saves the picture once the menu is painted and ends (a
  # developer hook read only by its main()).
  ZEPHORA_SCREENSHOT="$screenshot" timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" build/zephora
  if [ ! -s "$screenshot" ]; then
    echo "run.sh: no picture was saved" >&2
    exit 1
  fi
  exit 0
fi

exec build/zephora

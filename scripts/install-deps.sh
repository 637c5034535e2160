#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the screenshots need.
# Safe to run again: apt-get runs only when a package is missing.
# With --packaging it also installs the tools that check the install and the package.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-qpa-plugins
  # plan files (JSON)
  nlohmann-json3-dev
  # tests and benchmarks; some command-line tests work out their figures with python3
  libgtest-dev libgmock-dev libbenchmark-dev python3
  # formatting and fuzzing
  clang clang-format libclang-rt-14-dev
  # screenshots, printed pages, driving the program under a virtual display
  xvfb xauth xdotool imagemagick poppler-utils x11-utils
  # the fonts the program asks for by name: "Courier New" resolves to
  # Liberation Mono; the screens use DejaVu Sans and DejaVu Serif
  fonts-liberation fonts-dejavu-core fontconfig
)
# Checking the installed files and the Debian package by hand (not needed by the
# build or the tests): scripts/install-deps.sh --packaging
if [ "${1:-}" = "--packaging" ]; then
  packages+=(desktop-file-utils appstream lintian librsvg2-bin dpkg-dev fakeroot)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

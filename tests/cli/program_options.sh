#!/usr/bin/env bash
# zephora --help and --version answer and end without a display: with no
# display and no usable window system, a program that opened its windows
# first would stop with an error instead.
set -u
cli=$1
src=$2
program="$(dirname "$cli")/zephora"
if [ ! -x "$program" ]; then
  echo "zephora not built (ZEPHORA_GUI off): nothing to check"
  exit 0
fi
fails=0
fail() { echo "FAIL: $*"; fails=1; }
version=$(sed -n 's/^project(Zephora VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

run() {  # runs the program with no display and a window system that cannot start
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$program" "$@" 2>&1
}

# option | exit code | a line the output must hold
while IFS='|' read -r option code line; do
  out=$(run $option)
  rc=$?
  [ "$rc" = "$code" ] || fail "zephora $option exited $rc, want $code; it said: $out"
  grep -qxF -- "$line" <<<"$out" || fail "zephora $option did not say '$line'; it said: $out"
done <<TABLE
--version|0|Zephora Win95 v$version
--help|0|Usage: zephora [--zoom PERCENT|fit] [PLAN.zpl] | --help | --version
-h|0|Usage: zephora [--zoom PERCENT|fit] [PLAN.zpl] | --help | --version
--help --version|0|Usage: zephora [--zoom PERCENT|fit] [PLAN.zpl] | --help | --version
TABLE

# Without one of these options the program does need its window system.
( run >/dev/null ) 2>/dev/null && fail "zephora without options started with no window system"
exit $fails

#!/usr/bin/env bash
# The program starts without the chart and printing libraries and loads its
# graphics library when a chart screen opens: from the build folder, and from
# ../lib/zephora/ once installed. Neither looks for libraries in the folder
# it is started from.
# Usage: graphics_library.sh PROGRAM BUILD_DIR
set -euo pipefail
program=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# What the program needs before its main menu shows.
needed=$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
for library in libQt6Charts libQt6PrintSupport libQt6OpenGL libQt6OpenGLWidgets; do
  if grep -q "^$library\.so" <<<"$needed"; then
    fail "the program needs $library at start"
  fi
done

# Neither the program nor its graphics library may search the folder it is
# started from for libraries, which an empty or "." entry in its library
# search path does: a library of the same name there would be loaded.
check_search_path() {
  local line search
  for file in "$@"; do
    line=$(readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)' || true)
    [ -n "$line" ] || continue
    search=${line#*[}
    search=${search%]*}
    if [[ ":$search:" =~ :\.?: ]]; then
      fail "$file searches the current folder for libraries: [$search]"
    fi
  done
}
check_search_path "$program" "$build_dir/libzephora_graphics.so"

# The library keeps no state of its own: a setting it shares with the
# program (the zoom's scale of a twip, say) lives in the program, or a chart
# screen built after a zoom would be laid out at 100 % with zoomed type. A
# function's own static of the program's kept in the library shows as a
# unique symbol (Qt's own templates keep theirs, which is no matter).
own_state=$(nm -DC --defined-only "$build_dir/libzephora_graphics.so" | grep -E ' u (guard variable for )?zephora::.*\(.*\)::' || true)
if [ -n "$own_state" ]; then
  fail "the graphics library keeps state of its own instead of the program's: $own_state"
fi

# A chart screen opens and is painted: the graphics library was loaded.
open_chart() {
  local run=$1 picture=$work/$2.png
  if ! ZEPHORA_SCREENSHOT="$picture" ZEPHORA_SCREENSHOT_SCREEN=chart "$run" >"$work/out" 2>&1 || [ ! -s "$picture" ]; then
    fail "no chart screen from $run:"
    cat "$work/out"
  fi
}
open_chart "$program" build

# Installed: bin/zephora finds lib/zephora/libzephora_graphics.so.
cmake --install "$build_dir" --prefix "$work/installed" >/dev/null
check_search_path "$work/installed/bin/zephora" "$work/installed/lib/zephora/libzephora_graphics.so"
if [ ! -f "$work/installed/lib/zephora/libzephora_graphics.so" ]; then
  fail "lib/zephora/libzephora_graphics.so is not installed"
fi
open_chart "$work/installed/bin/zephora" installed

# Without the library the program still starts, and says why there is no chart.
rm "$work/installed/lib/zephora/libzephora_graphics.so"
ZEPHORA_SCREENSHOT="$work/missing.png" ZEPHORA_SCREENSHOT_SCREEN=chart "$work/installed/bin/zephora" >"$work/out" 2>&1 || true
if ! grep -q "graphics library is missing or damaged" "$work/out"; then
  fail "a missing graphics library is not explained:"
  cat "$work/out"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "graphics library: loaded on first use, in the build folder and installed"

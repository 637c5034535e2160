#!/usr/bin/env bash
# Renders the program's icon, zephora.svg, at the sizes desktops look for.
# The PNGs are kept in the repository, so a build needs no SVG renderer; run
# this again after changing the SVG (needs rsvg-convert, Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "zephora-$size.png" zephora.svg
done

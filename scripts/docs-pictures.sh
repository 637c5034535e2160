#!/usr/bin/env bash
# Makes the README's pictures in docs/: page 1 of each printed report (printed
# to PDF, turned into PNG with pdftoppm), the chart screen in 2D and 3D, and the
# calculator screens with results and with Quick Help open.
# Usage: scripts/docs-pictures.sh [build dir]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ZEPHORA_DOCS_DIR="$work" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='DocsPictures.*' >/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/investment-report.pdf" docs/investment-report-page1
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/retirement-report.pdf" docs/retirement-report-page1
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/capital-report.pdf" docs/capital-report-page1
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/plan401k-report.pdf" docs/plan401k-report-page1
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/growth-report.pdf" docs/growth-report-page1
# The 401(k) planner and the growth finder with results and with Quick Help open.
ZEPHORA_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='Plan401KScreenTest.Screenshots:GrowthScreenTest.Screenshots' >/dev/null
cp "$work"/chart-*.png docs/
# The retirement and capital-required screens with results and with Quick Help open.
ZEPHORA_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='RetireScreenTest.Screenshots:CapitalScreenTest.Screenshots' >/dev/null
# The trend database's averages screen and graph with the sample database, and
# their printed pictures (page 1 of the PDF each makes).
ZEPHORA_SCREENSHOT_DIR="$work" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='AveragesScreenTest.Screenshots:TrendGraphTest.Screenshots' >/dev/null
cp "$work"/trend-averages*.png "$work"/trend-graph*.png docs/
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/trend-averages-print.pdf" docs/trend-averages-printed
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/trend-graph-print.pdf" docs/trend-graph-printed
# The mortgage and loan screens with results, their three dialogs and a printed page.
ZEPHORA_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='MortgageScreenTest.Screenshots' >/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile docs/mortgage-report.pdf docs/mortgage-report-page1 && rm docs/mortgage-report.pdf
# The trend database: its menu, the entry form on the sample database, the
# record-number, extract and price import dialogs, and page 1 of the printed listing.
ZEPHORA_SCREENSHOT_DIR="$work" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$build/tests/gui_tests" --gtest_filter='TrendScreenshots.*:TrendPriceImportTest.Screenshot' >/dev/null
cp "$work"/trend-*.png docs/
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/trend-listing.pdf" docs/trend-listing-page1
ls -l docs

#!/usr/bin/env bash
# zephora-cli invest --report: the planner's report as the printer receives it.
set -u
cli=$1
fails=0
ff=$'\f'
fail() { echo "FAIL: $*"; fails=1; }

# A 40-year plan with the standard font: years 1 to 28 on page 1, "Page 1" at
# column 40, then a form feed and the headings again.
out=$("$cli" invest --run "years=40" --report --header "Smith family")
page1=$(printf '%s\n' "$out" | sed "/^$ff\$/,\$d")
[ "$(printf '%s\n' "$page1" | sed -n 2p)" = " Smith family" ] || fail "header line"
[ "$(printf '%s\n' "$page1" | tail -n 1)" = "$(printf '%39sPage 1' '')" ] || fail "footer of page 1"
[ "$(printf '%s\n' "$page1" | grep -c '^  [ 1-4][0-9]  ')" = 28 ] || fail "28 years on page 1"
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 1 ] || fail "one form feed for two pages"
printf '%s\n' "$out" | grep -q '^  29 ' || fail "year 29 on page 2"
[ "$(printf '%s\n' "$out" | tail -n 1 | cut -c1-7)" = " Total:" ] || fail "totals last"

# Courier New 10 point: 63 lines a page, so 38 years on page 1.
out=$("$cli" invest --run "years=40" --report --font 1)
page1=$(printf '%s\n' "$out" | sed "/^$ff\$/,\$d")
[ "$(printf '%s\n' "$page1" | grep -c '^  [ 1-4][0-9]  ')" = 38 ] || fail "38 years with --font 1"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = "" ] || fail "no --header prints an empty header line"

# A header of exactly 1 is a cancelled dialog: nothing is printed.
[ -z "$("$cli" invest --report --header 1)" ] || fail "--header 1 printed something"

# Sixteen comparison runs: two pages, the second starting with run 16.
runs=()
for i in $(seq 16); do runs+=(--run "years=10"); done
out=$("$cli" invest --mode compare "${runs[@]}" --report)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 1 ] || fail "comparison report on two pages"
[ "$(printf '%s\n' "$out" | grep -c '^ 10 ')" = 16 ] || fail "16 comparison lines"

for bad in "--font 4" "--font" "--header x"; do
  # shellcheck disable=SC2086
  "$cli" invest $bad >/dev/null 2>&1
  [ $? = 2 ] || fail "'$bad' is not a usage error"
done
exit $fails

#!/usr/bin/env bash
# zephora-cli 401k --report and growth --report: the reports as the printer
# receives them, pages separated by a form feed line.
set -u
cli=$1
fails=0
ff=$'\f'
fail() { echo "FAIL: $*"; fails=1; }
year_lines() { grep -c '^  [ 1-5][0-9]   '; }

# The defaults with the standard font: the balance line puts the counter at
# 29, so page 1 holds years 1 to 24 and page 2 year 25 and the totals.
out=$("$cli" 401k --report --header "Smith 401k")
page1=$(printf '%s\n' "$out" | sed "/^$ff\$/,\$d")
[ "$(printf '%s\n' "$page1" | sed -n 2p)" = " Smith 401k" ] || fail "header line"
[ "$(printf '%s\n' "$page1" | year_lines)" = 24 ] || fail "24 years on page 1"
[ "$(printf '%s\n' "$page1" | tail -n 1)" = "$(printf '%39sPage 1' '')" ] || fail "footer of page 1"
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 1 ] || fail "two pages"
[ "$(printf '%s\n' "$out" | tail -n 1)" = " Total:                   \$197,406.58        \$584,872.21      \$782,278.79" ] ||
  fail "totals"

# Courier New 10 point: 63 lines a page, the 25 years fit on one.
out=$("$cli" 401k --report --font 1)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 0 ] || fail "one page with --font 1"

# Half a year typed: the input block and the table both hold 12 years.
out=$("$cli" 401k years=12.5 --report)
printf '%s\n' "$out" | grep -qx ' The number of years to retirement                             12' || fail "12 years in the inputs"
[ "$(printf '%s\n' "$out" | year_lines)" = 12 ] || fail "12 year lines"

# The growth finder: entries 13 and on go on a second page.
entries=()
for i in $(seq 13); do entries+=(--entry "name=Fund $i"); done
out=$("$cli" growth "${entries[@]}" --report)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 1 ] || fail "growth report on two pages"
page2=$(printf '%s\n' "$out" | sed "1,/^$ff\$/d")
[ "$(printf '%s\n' "$page2" | grep -c '^ Fund')" = 1 ] || fail "only the 13th entry on page 2"
printf '%s\n' "$page2" | grep -qx ' Fund 13' || fail "Fund 13 on page 2"

out=$("$cli" growth cost=0 --report)
[ "$out" = $'MESSAGE Help: All three boxes must contain figures\nMESSAGE Help: No data to print.' ] ||
  fail "no entry, nothing to print: $out"
exit $fails

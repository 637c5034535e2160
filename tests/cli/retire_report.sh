#!/usr/bin/env bash
# zephora-cli retire|capital --report: the retirement and capital-required
# reports as the printer receives them.
set -u
cli=$1
fails=0
ff=$'\f'
fail() { echo "FAIL: $*"; fails=1; }
page1() { printf '%s\n' "$1" | sed "/^$ff\$/,\$d"; }
years_on() { printf '%s\n' "$1" | grep -c '^  [ 1-5][0-9]  '; }

# 50 percentage years with the standard font: the table starts at line 20 of
# 53, so years 1 to 33 on page 1, the footer, then the rest on page 2.
out=$("$cli" retire years=50 --report --header "Smith family")
[ "$(printf '%s\n' "$out" | sed -n 2p)" = " Smith family" ] || fail "header line"
[ "$(printf '%s\n' "$out" | sed -n 4p)" = "$(printf '%26sRetirement Income Calculation' '')" ] || fail "title at column 27"
[ "$(years_on "$(page1 "$out")")" = 33 ] || fail "33 years on page 1"
[ "$(page1 "$out" | tail -n 1)" = "$(printf '%39sPage 1' '')" ] || fail "footer of page 1"
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 1 ] || fail "two pages"
[ "$(years_on "$out")" = 50 ] || fail "50 years in all"
[ "$(printf '%s\n' "$out" | tail -n 1 | cut -c1-7)" = " Total:" ] || fail "totals last"

# Courier New 10 point: 63 lines, so 43 years on page 1.
out=$("$cli" retire years=50 --report --font 1)
[ "$(years_on "$(page1 "$out")")" = 43 ] || fail "43 years with --font 1"

# The fixed amount defaults last 17 years: one page, the monthly amount printed.
out=$("$cli" retire --mode fixed --report)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 0 ] || fail "fixed amount on one page"
[ "$(years_on "$out")" = 17 ] || fail "17 fixed amount years"
printf '%s\n' "$out" | grep -q '^ Monthly Amount of Cash Withdrawn  *\$1,000\.00$' || fail "monthly amount line"
printf '%s\n' "$out" | grep -q 'Time in Years' && fail "no years line in the fixed amount mode"

# The capital-required example: 176.56 a year; 50 years break after year 35.
out=$("$cli" capital --report --header "Target")
printf '%s\n' "$out" | grep -q '^   1                    176\.56                35\.31                211\.87$' || fail "capital year 1"
[ "$(printf '%s\n' "$out" | tail -n 1)" = " Total:              \$4,414.02           \$95,585.98           \$100,000.00" ] || fail "capital totals"
out=$("$cli" capital years=50 --report)
[ "$(years_on "$(page1 "$out")")" = 35 ] || fail "35 capital years on page 1"

[ -z "$("$cli" capital --report --header 1)" ] || fail "--header 1 printed something"
exit $fails

#!/usr/bin/env bash
# zephora-cli mortgage --report: the mortgage and loan report as the printer
# receives it. Figures from tests/mortgage/worked_values.py; the page counts
# worked by hand (24 lines before the table on page 1, 7 on every later page).
set -u
cli=$1
fails=0
ff=$'\f'
fail() { echo "FAIL: $*"; fails=1; }
page1() { printf '%s\n' "$1" | sed "/^$ff\$/,\$d"; }
pages() { printf '%s\n' "$1" | grep -c "^$ff\$"; }  # page breaks
payments_on() { printf '%s\n' "$1" | grep -cE '^ +[0-9]+ +[0-9]+ +[0-9,]*\.[0-9][0-9] '; }

# 300 monthly payments with the standard font: 29 on page 1, then 46 a page.
out=$("$cli" mortgage --view all --report --header "The Smiths")
[ "$(printf '%s\n' "$out" | sed -n 2p)" = " The Smiths" ] || fail "header line"
[ "$(printf '%s\n' "$out" | sed -n 4p)" = "$(printf '%31s Mortgage Table' '')" ] || fail "title at column 32"
[ "$(payments_on "$(page1 "$out")")" = 29 ] || fail "29 payments on page 1"
[ "$(page1 "$out" | tail -n 1)" = "$(printf '%39sPage 1' '')" ] || fail "footer of page 1"
[ "$(pages "$out")" = 6 ] || fail "seven pages"
[ "$(payments_on "$out")" = 300 ] || fail "300 payments in all"
printf '%s\n' "$out" | grep -qxF '   29  3       824.18       93.35     97,587.43     24,195.73       2,412.57' || fail "payment 29"
[ "$(printf '%s\n' "$out" | tail -n 1)" = " Total:                                    \$.00   \$175,258.20    \$100,000.00" ] || fail "totals last"

# Courier New 10 point: 63 lines, 39 payments on page 1.
out=$("$cli" mortgage --view all --report --font 1)
[ "$(payments_on "$(page1 "$out")")" = 39 ] || fail "39 payments with --font 1"

# The default loan: its months in the input line and the result line.
out=$("$cli" mortgage --kind loan --report)
printf '%s\n' "$out" | grep -qxF '  $20,000.00    10.125%       48                Monthly              Monthly' || fail "loan input line"
printf '%s\n' "$out" | grep -qxF ' Normal  0.0084375  12.00      48.00      $508.45     $24,405.75        $.00' || fail "loan result line"

# An additional payment is listed under the totals.
out=$("$cli" mortgage --view all --report extra=3:500)
printf '%s\n' "$out" | grep -qxF ' Year     3                500.00' || fail "the payment listed"

[ -z "$("$cli" mortgage --report --header 1)" ] || fail "--header 1 printed something"
exit $fails

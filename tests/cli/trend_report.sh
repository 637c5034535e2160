#!/usr/bin/env bash
# zephora-cli trend --report: the entry form's listing as the printer receives it.
set -u
cli=$1
src=$2
fails=0
ff=$'\f'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; fails=1; }
export LC_ALL=C

# 260 weekly records. The listing's counter starts at 8 and a page takes
# LinesPerPage - 8 records: 45 with the standard font (53 lines), 55 with
# Courier New 10 point (63 lines).
sample="$src/data/Sample.zph"
record_lines() { grep -cE '^ {9}[ 0-9]{2}[0-9] '; }

out=$("$cli" trend "$sample" --report --header "Weekly close" --date-format M/d/yyyy)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 5 ] || fail "260 records at 45 a page make 6 pages"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = " Weekly close" ] || fail "header at column 2"
page1=$(printf '%s\n' "$out" | sed "/^$ff\$/,\$d")
[ "$(printf '%s\n' "$page1" | record_lines)" = 45 ] || fail "45 records on page 1"
[ "$(printf '%s\n' "$page1" | tail -n 1)" = "$(printf '%39sPage 1' '')" ] || fail "footer of page 1"
# Record 1: number at 10 (width 3), date at 20 (10), value at 32 (12), year at 55, earnings at 63 (10).
[ "$(printf '%s\n' "$page1" | sed -n 9p)" = "$(printf '%9s%3s%7s%10s%2s%12s%11s%4s%4s%10s' '' 1 '' 12/26/2025 '' 24.00 '' 2025 '' 2.48)" ] ||
  fail "record 1 with the latest earnings: $(printf '%s\n' "$page1" | sed -n 9p)"
[ "$(printf '%s\n' "$page1" | sed -n 12p | cut -c55-)" = "" ] || fail "no earnings beside record 4"
last=$(printf '%s\n' "$out" | sed "1,/^$ff\$/d" | sed "1,/^$ff\$/d" | sed "1,/^$ff\$/d" | sed "1,/^$ff\$/d" | sed "1,/^$ff\$/d")
[ "$(printf '%s\n' "$last" | record_lines)" = 35 ] || fail "records 226 to 260 on the last page"
printf '%s\n' "$last" | grep -q 'Page' && fail "the last page has no page number"
[ "$(printf '%s\n' "$last" | sed -n 4p)" = "$(printf '%34s' '')Brightwater Cables plc - weekly close" ] ||
  fail "title at column 35 on a continuation page"

out=$("$cli" trend "$sample" --report --font 1)
[ "$(printf '%s\n' "$out" | grep -c "^$ff\$")" = 4 ] || fail "260 records at 55 a page make 5 pages"
page1=$(printf '%s\n' "$out" | sed "/^$ff\$/,\$d")
[ "$(printf '%s\n' "$page1" | record_lines)" = 55 ] || fail "55 records on page 1 with --font 1"

# An extract of 3 records still lists every earnings row.
out=$("$cli" trend "$sample" --extract 1 2 --report)
[ "$(printf '%s\n' "$out" | cut -c55-58 | grep -c '^20[0-9][0-9]$')" = 3 ] || fail "three earnings rows for two records"
[ "$(printf '%s\n' "$out" | grep -c '^ \{54\}2023 ')" = 1 ] || fail "the third earnings row on a line of its own"

[ -z "$("$cli" trend "$sample" --report --header 1)" ] || fail "--header 1 printed something"
printf '0,0,"",10\r\n' > "$work/Empty.zph"
"$cli" trend "$work/Empty.zph" --report | grep -qx 'MESSAGE Advisory: No Data to Print' || fail "no records, no listing"

for bad in "--font 4" "--header x" "--font 1"; do
  # shellcheck disable=SC2086
  "$cli" trend "$sample" $bad >/dev/null 2>&1
  [ $? = 2 ] || fail "'$bad' is not a usage error"
done
exit $fails

#!/usr/bin/env bash
# zephora-cli --csv: the grid as a CSV file that Python's csv module reads
# back as the grid's numbers. Expected figures are worked out by hand:
#   growth: 1,000,000 grown to 1,500,000 in 3 years: 1.5^(1/3) - 1 = 14.471 %,
#           a total gain of 50 %.
#   invest compare: 99,999,999,999 lump sum and 1,000 a year for 7 years at
#           20 %: invested 100,000,006,999.00, worth
#           99,999,999,999 x 1.2^7 + 1,000 x (1.2 + ... + 1.2^7) = 358,318,095,495.50.
set -u
cli=$1
fails=0

# Reads CSV on stdin with Python's csv module (strict RFC 4180 quoting) and
# prints each record's fields separated by "|".
read_csv() {
  python3 -c '
import csv, sys
for row in csv.reader(sys.stdin, strict=True):
    print("|".join(row))
'
}

check() {  # expected records, then the arguments
  local want=$1; shift
  local got
  got=$("$cli" "$@" 2>/dev/null | read_csv)
  if [ "$got" != "$want" ]; then
    echo "FAIL: zephora-cli $* read back as"; echo "$got"; echo "want"; echo "$want"
    fails=1
  fi
}

check "Name of Investment|Term in Years|Cost of Investment|Current or Future Value|Annual Compound|Total Gain/Loss
Bonds, \"A\"|3|1000000.00|1500000.00|14.471%|50.00%" \
  growth --currency kr cost=1000000 value=1500000 years=3 'name=Bonds, "A"' --csv

check "End Year|Lump Sum Investment|Annual Investment|Interest/ Growth|Increase Rate|Inflation Rate|Total Invested|Current Value
7|99999999999.00|1000.00|20.00%|.00%|.00%|100000006999.00|358318095495.50" \
  invest --mode compare lump=99999999999 yearly=1000 years=7 rate=20 increase=0 inflation=0 --csv

# Every record ends with CR LF.
if [ "$("$cli" growth --csv | od -c | grep -c '\\r  \\n')" -lt 1 ]; then
  echo "FAIL: growth --csv records do not end with CR LF"
  fails=1
fi

# A refused Calculate leaves the headings alone on the output; the message
# goes to the error output, so that the file stays a table.
out=$("$cli" growth cost=0 --csv 2>/tmp/csv_cli_err.$$)
if [ "$out" != "Name of Investment,Term in Years,Cost of Investment,Current or Future Value,Annual Compound,Total Gain/Loss"$'\r' ]; then
  echo "FAIL: growth cost=0 --csv printed '$out'"
  fails=1
fi
if ! grep -q "^MESSAGE Help: All three boxes must contain figures" /tmp/csv_cli_err.$$; then
  echo "FAIL: growth cost=0 --csv did not report the message on the error output"
  fails=1
fi
rm -f /tmp/csv_cli_err.$$

# Below the headings every field is a figure, a date, empty, or the row's
# label in the first column: a spreadsheet reads no figure as text. The
# mortgage's All view gives the payment number and the year a column each.
check_fields() {
  local bad
  bad=$("$cli" "$@" --csv 2>/dev/null | python3 -c '
import csv, re, sys
field = re.compile(r"^(-?(\d+(\.\d*)?|\.\d+)%?|\d+[/.-]\d+[/.-]\d+|)$")
rows = list(csv.reader(sys.stdin, strict=True))
bad = [(r, c, f) for r, row in enumerate(rows[1:], 1) for c, f in enumerate(row[1:], 1) if not field.match(f)]
print(bad[:3] if bad else ("" if rows else "no records"))
')
  if [ -n "$bad" ]; then
    echo "FAIL: zephora-cli $* --csv has fields that are no figure: $bad"
    fails=1
  fi
}
for args in "invest" "invest --mode compare" "retire" "capital" "401k" "growth" "mortgage" \
  "mortgage --view all extra=3:5000,5:2500" "mortgage --kind loan --view all" \
  "mortgage --view all --first-payment 2027-01-15"; do
  # shellcheck disable=SC2086
  check_fields $args
done
first=$("$cli" mortgage --view all --csv | head -1)
case "$first" in
  "Payment No.,Year,"*) ;;
  *) echo "FAIL: the mortgage's All view began with '$first'"; fails=1 ;;
esac

# Every calculator offers it; the chart's subcommand prints no grid and does not.
for command in invest retire capital 401k growth mortgage; do
  if ! "$cli" "$command" --help | grep -q -- "--csv"; then
    echo "FAIL: zephora-cli $command does not offer --csv"
    fails=1
  fi
  first=$("$cli" "$command" --csv | head -1)
  case "$first" in
    *,*) ;;
    *) echo "FAIL: zephora-cli $command --csv began with '$first'"; fails=1 ;;
  esac
done
"$cli" growth --csv --report >/dev/null 2>&1
if [ $? != 2 ]; then
  echo "FAIL: --csv with --report is not a usage error"
  fails=1
fi

exit $fails

#!/usr/bin/env bash
# zephora-cli retire|capital --history: the tables and figures compared whole
# with tests/tools/history_worked.py, which follows the rules straight from the
# returns file; Monte Carlo repeatability; a damaged returns file; the usage.
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
src=$2
data=$src/data/us-annual-returns-1928-2025.csv
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

same_as_history() {  # the worker's arguments (after the file), then -- and the command's
  local worked=() args=()
  while [ "$1" != -- ]; do worked+=("$1"); shift; done
  shift
  local want got
  want=$(python3 "$src/tests/tools/history_worked.py" "${worked[@]}" table)
  got=$("$cli" "$@" 2>&1 | grep -v '^capital_')  # the capitals are checked below
  if [ "$got" != "$want" ]; then
    echo "FAIL: zephora-cli $* differs from the worked table:"
    diff <(echo "$want") <(echo "$got") | head -10
    fails=1
  fi
}

# The percentage mode over the years field; a fixed amount rising with prices or level.
same_as_history "$data" capital=500000 percent=8 years=20 -- retire --history
same_as_history "$data" capital=1000000 percent=4.5 years=35 stocks=75 bonds=15 costs=0.35 -- \
  retire --history capital=1000000 withdraw=4.5 years=35 --stocks 75 --bonds 15 --costs 0.35
same_as_history "$data" capital=1000000 yearly=39999.96 -- retire --history --mode fixed capital=1000000 withdraw=3333.33
same_as_history "$data" capital=1000000 yearly=39999.96 nominal -- \
  retire --history --mode fixed capital=1000000 withdraw=3333.33 --fixed-nominal
same_as_history "$data" capital=1000000 yearly=48000 stocks=100 bonds=0 years=40 -- \
  retire --history --mode fixed capital=1000000 withdraw=4000 --stocks 100 --bonds 0 --last 40 --fixed-real
same_as_history "$data" capital=750000 yearly=36000 stocks=20 bonds=30 costs=1.25 years=25 -- \
  capital --history capital=750000 --income 36000 --stocks 20 --bonds 30 --costs 1.25 --last 25
# A withdrawal above the capital fails every period in year 1.
same_as_history "$data" capital=1000 yearly=1200 -- retire --history --mode fixed capital=1000 withdraw=100

# A returns file of one's own: other columns, no bonds.
cat >"$tmp/mine.csv" <<'CSV'
# My country's returns
Year,Inflation,Stocks,Bills,Gold
1990,0.03,0.12,0.05,0.2
1991,0.04,-0.25,0.06,0.1
1992,0.02,0.31,0.04,-0.1
1993,0.05,0.02,0.05,0
1994,0.01,0.18,0.03,0.3
CSV
same_as_history "$tmp/mine.csv" capital=100000 yearly=6000 stocks=70 bonds=0 years=3 -- \
  retire --history --mode fixed withdraw=500 --stocks 70 --bonds 0 --last 3 --returns "$tmp/mine.csv"
check "MESSAGE Retirement Plan Tested Against History: The returns data has no Bonds column: the bonds share must be 0." \
  retire --history --returns "$tmp/mine.csv" --last 3

# The capitals rise with the share of periods they must carry.
caps=$("$cli" capital --history capital=1000000 --income 40000 | grep '^capital_' | cut -f2)
if [ "$(wc -l <<<"$caps")" != 3 ] || [ "$(sort -g <<<"$caps")" != "$caps" ]; then
  echo "FAIL: the three capitals are not in order: $caps"
  fails=1
fi

# Monte Carlo: the same seed, the same figures; another seed, others.
one=$("$cli" retire --history --mode fixed capital=1000000 withdraw=3500 --simulate 5000 --seed 42 | tail -5)
two=$("$cli" retire --history --mode fixed capital=1000000 withdraw=3500 --simulate 5000 --seed 42 | tail -5)
other=$("$cli" retire --history --mode fixed capital=1000000 withdraw=3500 --simulate 5000 --seed 43 | tail -5)
if [ "$one" != "$two" ] || [ "$one" = "$other" ] || ! grep -q "^paths	5000$" <<<"$one"; then
  echo "FAIL: Monte Carlo is not repeatable by its seed: $one / $two / $other"
  fails=1
fi

# A damaged returns file says why, prints nothing and exits 1.
printf 'Year,Stocks,Inflation\n2000,0.1,0.02\n2002,0.1,0.02\n' >"$tmp/gap.csv"
err=$("$cli" retire --history --returns "$tmp/gap.csv" 2>&1 >/dev/null)
check_exit 1 retire --history --returns "$tmp/gap.csv"
check "" retire --history --returns "$tmp/gap.csv"
if [ "$err" != "zephora-cli retire --history: gap.csv: Line 3: the year 2002 does not follow 2000: the years must follow one another." ]; then
  echo "FAIL: a damaged returns file said '$err'"
  fails=1
fi
check_exit 1 retire --history --returns "$tmp"
check_exit 1 retire --history --returns "$tmp/none.csv"

# Refusals of the plan are the screen's messages; mistakes in the options are usage errors.
check "MESSAGE Retirement Plan Tested Against History: Stocks and bonds together cannot be more than 100 %: bills take the rest." \
  retire --history --stocks 70 --bonds 40
check_exit 2 retire --history --simulate 100001
check_exit 2 retire --history --simulate 0
check_exit 2 retire --history --stocks abc
check_exit 2 retire --history --stocks 101
check_exit 2 retire --history --last 0
check_exit 2 retire --history --fixed-real
check_exit 2 retire --history --mode fixed --fixed-real --fixed-nominal
check_exit 2 capital --history --mode fixed
check_exit 2 retire --history --income 5
check_exit 2 retire --history --csv --report
check_exit 0 retire --history --help

# CSV: the headings and the table; the figures go to the error output.
check_line 1 "Start Year,Years Paid in Full,Value at the End,Value at the End in Today's Money" retire --history --csv
check_line 2 "1928,20,$(python3 "$src/tests/tools/history_worked.py" "$data" capital=500000 percent=8 years=20 table | head -1 | cut -f3- | tr '\t' ',')" \
  retire --history --csv

# Without --history the calculators print what they always printed.
if [ "$("$cli" retire | head -1)" != "1	50,000.00	40,000.00	510,000.00" ]; then
  echo "FAIL: zephora-cli retire changed"
  fails=1
fi
exit $fails

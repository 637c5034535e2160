#!/usr/bin/env bash
# zephora-cli retire and capital, compared whole with the independently worked
# grids of tests/tools/worked_values.py.
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
src=$2
worker="python3 $src/tests/tools/worked_values.py"

same_as_worked retire
same_as_worked retire capital=100000 rate=20 withdraw=15 years=25
same_as_worked retire capital=123456.78 rate=7.3 withdraw=6.9 years=50
same_as_worked retire years=0
same_as_worked retire --mode fixed
same_as_worked retire --mode fixed capital=1000000
same_as_worked retire --mode fixed capital=250000 rate=6.75 withdraw=2222.22
same_as_worked retire --mode fixed capital=50000 rate=0 withdraw=300
same_as_worked retire --mode fixed capital=0 withdraw=0
same_as_worked retire withdraw=100
same_as_worked retire capital=3243.25 withdraw=8 years=3
same_as_worked retire capital=1013913.2205 withdraw=17.6839 years=50
for rate in 1 7.25 33.3; do
  for years in 1 25 50; do
    same_as_worked capital capital=98765.43 rate=$rate years=$years
  done
done
same_as_worked capital
same_as_worked capital rate=0
same_as_worked capital years=0

# The lines the help and the edge cases quote.
check_line 1 "1	176.56	35.31	211.87" capital
check_line 2 "2	176.56	77.69	466.12" capital
check_line 27 "Total:	\$4,414.02	\$95,585.98	\$100,000.00" capital
check_line 17 "17	417.21	9,975.65	.00" retire --mode fixed
check_line 17 "17	417.21	9,975.65	.00" retire withdraw=1000 --mode fixed
check_line 19 "Total:	\$101,975.65	\$201,975.65	\$0.00" retire --mode fixed
check_line 1 "1	324.33	259.46	3,308.11" retire capital=3243.25 years=1  # 8 % of 3,243.25 exactly
check_line 1 "1	101,391.32	179,299.39	936,005.14" retire capital=1013913.2205 withdraw=17.6839 years=1  # 179,299.3999999995 is cut, not rounded up
check_line 22 "Total:	\$1,214,868.43	\$971,894.68	\$742,973.62" retire
check "MESSAGE Retirement Income Calculation: Cannot withdraw Annually more than you have in Savings." \
  retire --mode fixed withdraw=8333.34
check "MESSAGE Retirement Income Calculation: Cannot withdraw Annually more than you have in Savings." \
  retire capital=0
check "MESSAGE Help: Wrong entry, try again" retire --mode fixed capital=0 withdraw=0
# The years field answers a number above 50 with its message and takes 50.
check_line 53 "MESSAGE Help: Wrong entry, 50 year limit." retire years=60
if [ "$("$cli" retire years=60 | head -52)" != "$($worker retire years=50)" ]; then
  echo "FAIL: zephora-cli retire years=60 is not the 50-year table"
  fails=1
fi

# Another currency symbol in the totals; the years field's limit in capital.
check_line 22 "Total:	€1,214,868.43	€971,894.68	€742,973.62" retire --currency €
check_line 27 "Total:	€4,414.02	€95,585.98	€100,000.00" capital --currency €
check_line 53 "MESSAGE Help: Wrong entry, 50 year limit." capital years=60

check_exit 2 retire --mode
check_exit 2 retire --mode monthly
check_exit 2 retire --mode fixed --mode fixed
check_exit 2 retire capital
check_exit 2 retire pension=5
check_exit 2 retire --mode fixed years=5   # the fixed amount mode has no years field
check_exit 2 retire --currency ABC
check_exit 2 capital --currency '"'
check_refused . years retire years=12.5   # the years field takes digits only
check_refused - capital retire capital=-5  # no field takes a minus sign
check_refused '$' capital retire 'capital=$1,000'
check_refused , rate capital --run "rate=1,5"
check_exit 2 capital withdraw=5
check_exit 0 retire capital=
compare_with_worked
exit $fails

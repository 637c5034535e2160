#!/usr/bin/env bash
# zephora-cli growth: each --run (or --entry) is one Calculate on the same screen.
# Rates worked by hand: 2^(1/5), 8^(1/20), 2^(1/6), 0.8^(1/3).
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
src=$2

check "XYZ mutual fund.	5	\$10,000.00	\$20,000.00	14.870%	100.00%" growth --entry ""
check "House bought in 1977	20	\$25,000.00	\$200,000.00	10.957%	700.00%
Stripped Bond	6	\$500.00	\$1,000.00	12.246%	100.00%
Stripped Bond	3	\$500.00	\$400.00	-7.168%	-20.00%
	3	\$500.00	\$400.00	-7.168%	-20.00%" \
  growth --entry "cost=25000 value=200000 years=20 name=House bought in 1977" \
  --entry "name=Stripped Bond cost=500 value=1000 years=6" \
  --entry "value=400 years=3" --entry "name="
check "MESSAGE Help: All three boxes must contain figures" growth --entry "cost=0"
# Without --run the inputs given are calculated once; a name with blanks is one argument.
check "XYZ mutual fund.	5	\$10,000.00	\$20,000.00	14.870%	100.00%" growth
check "House bought in 1977	20	\$25,000.00	\$200,000.00	10.957%	700.00%" \
  growth cost=25000 value=200000 years=20 "name=House bought in 1977"
check "House bought in 1977	20	€25,000.00	€200,000.00	10.957%	700.00%" \
  growth --currency € --run "cost=25000 value=200000 years=20 name=House bought in 1977"
check "XYZ mutual fund.	50	\$10,000.00	\$20,000.00	1.396%	100.00%
MESSAGE Help: Wrong entry, 50 year limit." growth --entry "years=80"
# The name field takes 25 characters.
check "A name of more than twent	5	\$10,000.00	\$20,000.00	14.870%	100.00%" \
  growth --entry "name=A name of more than twenty-five characters"

entries=()
for i in $(seq 1 23); do entries+=(--entry "name=Fund$i"); done
got=$("$cli" growth "${entries[@]}")
if [ "$(echo "$got" | grep -c '^Fund')" != 22 ] || [ "$(echo "$got" | tail -1)" != "MESSAGE Help: Limit of 22 entries" ]; then
  echo "FAIL: the 23rd entry is not refused"
  fails=1
fi

# A table of varied entries, compared whole with the worked values.
items=("cost=1000 value=2000 years=5 name=A" "cost=25000 value=200000 years=20 name=B"
  "cost=500 value=1000 years=6" "cost=500 value=400 years=3 name=C" "cost=0.01 value=12345.67 years=50"
  "cost=98765.43 value=1.5 years=1" "value=0" "cost=3 value=3 years=7 name=" "years=49 value=999999999.99")
cli_args=() worker_args=()
for item in "${items[@]}"; do
  cli_args+=(--entry "$item")
  worker_args+=(--entry $item)
done
got=$("$cli" growth "${cli_args[@]}")
want=$(python3 "$src/tests/tools/worked_values.py" growth "${worker_args[@]}")
if [ "$got" != "$want" ]; then
  echo "FAIL: zephora-cli growth differs from the worked values:"
  diff <(echo "$want") <(echo "$got")
  fails=1
fi

check_exit 2 growth --entry
check_exit 2 growth cost
check_exit 2 growth --entry "cost=5 price=7"
check_exit 2 growth --currency ABC
check_refused . years growth --entry "years=2.5"
check_refused , cost growth --run "cost=1,000"
check_refused '$' value growth 'value=$5' 
exit $fails

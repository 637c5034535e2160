#!/usr/bin/env bash
# zephora-cli 401k, compared whole with the independently worked grids of
# tests/tools/worked_values.py.
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
src=$2
worker="python3 $src/tests/tools/worked_values.py"

same_as_worked 401k
same_as_worked 401k inflation=3
same_as_worked 401k balance=0
same_as_worked 401k balance=1
same_as_worked 401k years=12.5
same_as_worked 401k years=0
same_as_worked 401k years=50 return=7.125 raise=3.3 inflation=2.7 salary=87654.32 balance=12345.67 employee=6 company=0

# The opening balance alone, then year one: 9 % of the salary paid in, 10 % growth.
check_line 1 "				10,000.00" 401k
check_line 2 "1	50,000.00	4,500.00	1,450.00	15,950.00" 401k
check_line 1 "1	50,000.00	4,500.00	450.00	4,950.00" 401k balance=0
check_line 15 "Total:		\$77,616.12	\$80,603.34	\$158,219.47" 401k years=12.5
check_line 54 "MESSAGE Help: Wrong entry, 50 year limit." 401k years=75

check_line 15 "Total:		€77,616.12	€80,603.34	€158,219.47" 401k --currency € years=12.5

check_exit 2 401k years
check_exit 2 401k bonus=5
check_exit 2 401k --currency ABC
check_refused - inflation 401k inflation=-3
check_refused , salary 401k --run "salary=50,000"
check_exit 0 401k years=12.5
compare_with_worked
exit $fails

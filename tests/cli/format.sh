#!/usr/bin/env bash
# zephora-cli format / format-date, run as a user runs them.
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
check "1,234,567.89" format 1234567.891 "####,,###.00"
check "-1,500.00" format -1500 "####,,###.00"
check "" format 0 "###"
check ".05%" format 0.0005 "###.00%"
check "123,456.79" format 123456.785 "#####,,##0.00"
check "1." format 1 "0.########"
check "5-3-97" format-date 1997-03-05 "d-m-yy"
check "3/5/1997" format-date 1997-03-05 "Short Date"
check "0898-12-21" format -365616 "yyyy-mm-dd"
# A value the mask cannot write ends as a calculation's error, never as an abort.
for value in 1e300 -1e300 inf nan 2147483647 2000000000 -657435 2958466; do
  check "MESSAGE Help: Wrong entry, try again" format "$value" "yyyy-mm-dd"
  check_exit 0 format "$value" "y"
done
check "MESSAGE Help: Wrong entry, try again" format inf "###.00"
# Numbers too small to hold are numbers all the same: they print as 0.
check "0.00" format 1e-310 "0.00"
check "0.00" format 4.9e-324 "0.00"
check "0.00" format 1e-400 "0.00"
check_exit 2 format 1e400 "0.00"
check_exit 2 format "" "0.00"
check_exit 2 format
check_exit 2 format abc "###"
check_exit 2 format 12 "###" extra
check_exit 2 format-date 1997-02-30 "d-m-yy"
check_exit 2 format-date 5/3/1997 "d-m-yy"
check_exit 2 no-such-command
check_exit 2
exit $fails

#!/usr/bin/env bash
# zephora-cli 401k, compared whole with the independently worked grids of
# tests/tools/worked_values.py.
set -u
cli=$1
src=$2
worker="python3 $src/tests/tools/worked_values.py"
fails=0
# Cases are gathered and compared at the end in one run of the worker.
cases=()
same_as_worked() {  # the command's arguments
  cases+=("$*")
}
compare_with_worked() {
  local got="" args
  for args in "${cases[@]}"; do
    # shellcheck disable=SC2086
    got+="$("$cli" $args 2>&1)"$'\n@@\n'
  done
  local want
  want=$(printf '%s\n' "${cases[@]}" | $worker --batch)
  if [ "${got%$'\n'}" != "$want" ]; then
    echo "FAIL: zephora-cli differs from the worked values:"
    diff <(echo "$want") <(echo "${got%$'\n'}") | head -10
    fails=1
  fi
}
check_line() {  # line number, expected line, then the arguments
  local n=$1 want=$2; shift 2
  local got
  got=$("$cli" "$@" 2>/dev/null | sed -n "${n}p")
  if [ "$got" != "$want" ]; then
    echo "FAIL: zephora-cli $* line $n gave '$got', want '$want'"
    fails=1
  fi
}
check_exit() {  # expected exit code, then the arguments
  local want=$1; shift
  "$cli" "$@" >/dev/null 2>&1
  local rc=$?
  if [ "$rc" != "$want" ]; then
    echo "FAIL: zephora-cli $* exited $rc, want $want"
    fails=1
  fi
}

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

check_exit 2 401k years
check_exit 2 401k bonus=5
check_exit 2 401k inflation=-3
check_exit 0 401k years=12.5
compare_with_worked
exit $fails

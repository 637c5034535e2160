#!/usr/bin/env bash
# zephora-cli invest, run as a user runs it. Expected figures are worked out
# by tests/invest/worked_values.py.
set -u
cli=$1
fails=0
tab=$'\t'
check() {  # expected output, then the command's arguments
  local want=$1; shift
  local got
  got=$("$cli" invest "$@" 2>/dev/null)
  if [ "$got" != "$want" ]; then
    echo "FAIL: zephora-cli invest $* gave"; echo "$got"; echo "want"; echo "$want"
    fails=1
  fi
}
check_line() {  # line number, expected line, then the arguments
  local n=$1 want=$2; shift 2
  local got
  got=$("$cli" invest "$@" 2>/dev/null | sed -n "${n}p")
  if [ "$got" != "$want" ]; then
    echo "FAIL: line $n of zephora-cli invest $* is '$got', want '$want'"
    fails=1
  fi
}
check_exit() {  # expected exit code, then the arguments
  local want=$1; shift
  "$cli" invest "$@" >/dev/null 2>/tmp/invest_cli_err.$$
  local rc=$?
  if [ "$rc" != "$want" ]; then
    echo "FAIL: zephora-cli invest $* exited $rc, want $want"
    fails=1
  fi
  if [ "$want" = 2 ] && ! grep -q usage /tmp/invest_cli_err.$$; then
    echo "FAIL: zephora-cli invest $* gave no usage message"
    fails=1
  fi
  rm -f /tmp/invest_cli_err.$$
}

# The defaults: 1,000.00 a year at 20% for 25 years.
check_line 1 "1${tab}1,000.00${tab}200.00${tab}1,200.00"
check_line 2 "2${tab}1,000.00${tab}440.00${tab}2,640.00"
check_line 25 "25${tab}1,000.00${tab}94,396.22${tab}566,377.30"
check_line 26 "${tab}${tab}${tab}"
check_line 27 "Total:${tab}\$25,000.00${tab}\$541,377.30${tab}\$566,377.30"

# A short plan, another symbol, and a run that starts from the earlier inputs.
# The years field answers 60 with its limit, as on screen.
check "1${tab}1,000.00${tab}200.00${tab}1,200.00
2${tab}1,000.00${tab}440.00${tab}2,640.00
3${tab}1,000.00${tab}728.00${tab}4,368.00
${tab}${tab}${tab}
Total:${tab}€3,000.00${tab}€1,368.00${tab}€4,368.00
MESSAGE Help: Wrong entry, 50 year limit." --currency € --run "years=60" --run "years=3"

# Eighty years are the field's fifty: its message, then fifty years calculated.
check_line 50 "50${tab}1,000.00${tab}9,099,438.17${tab}54,596,629.00" --run "years=80"
check_line 52 "Total:${tab}\$50,000.00${tab}\$54,546,629.00${tab}\$54,596,629.00" --run "years=80"
check_line 53 "MESSAGE Help: Wrong entry, 50 year limit." years=80

# Inflation of 5% on a lump sum; the inputs may also stand without --run.
check_line 27 "Total:${tab}\$30,000.00${tab}\$-21,678.31${tab}\$8,321.69" --run "lump=30000 yearly=0 rate=0 inflation=5"
check_line 27 "Total:${tab}\$30,000.00${tab}\$-21,678.31${tab}\$8,321.69" lump=30000 yearly=0 rate=0 inflation=5

# Comparisons: rows survive, the 60 years become 50, messages follow the grid.
check "25${tab}10,000.00${tab}1,000.00${tab}12.50%${tab}.00%${tab}.00%${tab}35,000.00${tab}352,049.43
50${tab}10,000.00${tab}1,000.00${tab}12.50%${tab}.00%${tab}-3.00%${tab}60,000.00${tab}27,377,760.53
10${tab}10,000.00${tab}1,000.00${tab}12.50%${tab}.00%${tab}-3.00%${tab}20,000.00${tab}68,196.76
MESSAGE Help: Wrong entry, 50 year limit." \
  --mode compare --run "lump=10000 rate=12.5" --run "inflation=-3 years=60" --run "years=10"

# The 23rd comparison is refused.
runs=()
for i in $(seq 23); do runs+=(--run ""); done
check_line 23 "MESSAGE Help: Limit is 22 entries" --mode compare "${runs[@]}"
check_line 22 "25${tab}.00${tab}1,000.00${tab}20.00%${tab}.00%${tab}.00%${tab}25,000.00${tab}566,377.30" --mode compare "${runs[@]}"

# Overflow: the grid stays empty and the message is the wrong-entry one.
check "MESSAGE Help: Wrong entry, try again" --run "lump=900000000000 yearly=900000000000 rate=99 years=50"
# A number beyond the currency range is refused when the field is left: it
# keeps its value (0) and the defaults are calculated.
check_line 27 "Total:${tab}\$25,000.00${tab}\$541,377.30${tab}\$566,377.30" --run "lump=99999999999999999999"
check_line 28 "MESSAGE Help: Wrong entry, try again" --run "lump=99999999999999999999"

check_exit 0
check_exit 2 --mode monthly
check_exit 2 --mode
check_exit 2 --run "speed=5"
check_exit 2 --run "rate"
check_exit 2 --run "rate=-5"
check_exit 2 --run 'lump=$5,000'   # neither $ nor , is a key the field takes
check_exit 2 --run "lump=12abc"
check_exit 2 lump=5000 --run "speed=5"
check_exit 2 --currency EUR
check_exit 2 extra
# A refused key is named with its field.
err=$("$cli" invest --run 'yearly=1,000' 2>&1 >/dev/null)
grep -qF "the field yearly does not take the key ','" <<<"$err" || { echo "FAIL: refused key not named: $err"; fails=1; }
err=$("$cli" invest lump=5€ 2>&1 >/dev/null)
grep -qF "the field lump does not take the key '€'" <<<"$err" || { echo "FAIL: refused key not named: $err"; fails=1; }
exit $fails

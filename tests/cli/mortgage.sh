#!/usr/bin/env bash
# zephora-cli mortgage / mortgage-chart, run as a user runs them. Expected
# figures are worked independently by tests/mortgage/worked_values.py.
set -u
cli=$1
fails=0
TAB=$'\t'

fail() { echo "FAIL: $*"; fails=1; }

# The output of one run, kept for the checks that follow it.
run() { out=$("$cli" "$@" 2>/dev/null); rc=$?; args="$*"; }
has_line() {  # the exact line must be in the output
  grep -qxF -- "$1" <<<"$out" || fail "zephora-cli $args: no line '$1'"
}
line_is() {  # line number, expected text
  local got
  got=$(sed -n "$1p" <<<"$out")
  [ "$got" == "$2" ] || fail "zephora-cli $args: line $1 is '$got', want '$2'"
}
exit_is() { [ "$rc" == "$1" ] || fail "zephora-cli $args exited $rc, want $1"; }
boxes_are() {  # the seven result boxes, in order
  local want
  want=$(printf 'InDays\t%s\nPeriodicR\t%s\nNumPmtsYear\t%s\nEndMortYear\t%s\nInMonthPI\t%s\nAllPayments\t%s\nTotSavd\t%s' "$@")
  local got
  got=$(sed -n '/^$/,$p' <<<"$out" | tail -n 7)
  [ "$got" == "$want" ] || fail "zephora-cli $args: result boxes are
$got
want
$want"
}

# The mortgage's defaults in the Annual view: 25 year rows, the total two rows below.
run mortgage
exit_is 0
line_is 1 "   1${TAB}10,082.74${TAB}927.59${TAB}99,072.41${TAB}10,082.74${TAB}927.59"
line_is 25 "  25${TAB}580.80${TAB}10,429.53${TAB}.00${TAB}175,258.20${TAB}100,000.00"
line_is 27 "Total:${TAB}${TAB}${TAB}\$.00${TAB}\$175,258.20${TAB}\$100,000.00"
boxes_are "Normal" "0.0084375" "          12" "       25.00" "     \$917.53" " \$275,258.20" "        \$.00"

# Every payment, the inputs typed into their fields.
run mortgage --view all principal=100000 rate=10.125 term=25
line_is 1 "   1       1${TAB}843.75${TAB}73.78${TAB}99,926.22${TAB}843.75${TAB}73.78"
line_is 13 "  13       2${TAB}835.92${TAB}81.60${TAB}98,990.81${TAB}10,918.66${TAB}1,009.19"
line_is 300 " 300      25${TAB}7.68${TAB}909.85${TAB}.00${TAB}175,258.20${TAB}100,000.00"
line_is 302 "Total:${TAB}${TAB}${TAB}\$.00${TAB}\$175,258.20${TAB}\$100,000.00"

run mortgage compounding=Semiannual
boxes_are "Normal" "0.00826484" "          12" "       25.00" "     \$902.91" " \$270,874.15" "        \$.00"

run mortgage --view all rate=10 compounding=Semiannual frequency=BiweeklyAcc days=365
line_is 488 " 488      19${TAB}.03${TAB}7.56${TAB}.00${TAB}117,815.23${TAB}100,000.00"
boxes_are "365" "0.00374982" "          26" "       18.77" "     \$447.24" " \$217,815.23" "  \$50,530.94"

# Two-week payments over 360 days run every row and end with a balance.
run mortgage --view all frequency=2Weeks days=360
line_is 650 " 650      25${TAB}33.56${TAB}389.91${TAB}8,153.17${TAB}183,411.37${TAB}91,846.83"
boxes_are "360" "0.00392868" "          26" "       25.00" "     \$423.47" " \$275,258.20" "        \$.00"

# The loan's defaults, in months; a loan of one month.
run mortgage --kind loan
line_is 4 "   4${TAB}321.86${TAB}5,779.58${TAB}.00${TAB}4,405.75${TAB}20,000.00"
boxes_are "Normal" "0.0084375" "          12" "       48.00" "     \$508.45" "  \$24,405.75" "        \$.00"
run mortgage --kind loan --view all term=1
line_is 1 "   1       1${TAB}168.75${TAB}20,000.00${TAB}.00${TAB}168.75${TAB}20,000.00"
boxes_are "Normal" "0.0084375" "          12" "        1.00" "  \$20,176.79" "  \$20,168.75" "        \$.00"

# Payment dates from the first-payment date, across month ends and a leap year.
run mortgage --view all --first-payment 2024-01-31
line_is 1 "1/31/2024${TAB}843.75${TAB}73.78${TAB}99,926.22${TAB}843.75${TAB}73.78"
line_is 2 "2/29/2024${TAB}843.13${TAB}74.40${TAB}99,851.82${TAB}1,686.88${TAB}148.18"
line_is 13 "1/31/2025${TAB}835.92${TAB}81.60${TAB}98,990.81${TAB}10,918.66${TAB}1,009.19"
run mortgage --view all --first-payment 2024-01-31 frequency=Semimonthly
line_is 2 "2/14/2024${TAB}420.83${TAB}37.93${TAB}99,924.29${TAB}841.82${TAB}75.71"
line_is 3 "2/29/2024${TAB}420.67${TAB}38.09${TAB}99,886.20${TAB}1,262.49${TAB}113.80"
line_is 4 "3/14/2024${TAB}420.51${TAB}38.25${TAB}99,847.94${TAB}1,683.00${TAB}152.06"
run mortgage --first-payment 2024-02-29
line_is 2 "2/28/2025${TAB}9,984.34${TAB}1,025.99${TAB}98,046.42${TAB}20,067.07${TAB}1,953.58"
line_is 5 "2/29/2028${TAB}9,621.95${TAB}1,388.38${TAB}94,267.99${TAB}49,319.63${TAB}5,732.01"
run mortgage --first-payment 2024-02-30
has_line "MESSAGE Entry error: Not a valid date, try again. "

# Additional payments through the dialog's rules: applied, and refused.
run mortgage --kind loan --view all extra=2:1000,9:5,0:3,1:250.50
exit_is 0
line_is 47 "Total:${TAB}${TAB}${TAB}\$.00${TAB}\$3,959.84${TAB}\$20,000.00"
line_is 49 "Additional ${TAB}Payments  ${TAB}Applied  ${TAB}${TAB}${TAB}"
line_is 51 "Year    1${TAB}${TAB}250.50${TAB}${TAB}${TAB}"
line_is 52 "Year    2${TAB}${TAB}1,000.00${TAB}${TAB}${TAB}"
line_is 53 "MESSAGE Help:  Year number does not exist."
line_is 54 "MESSAGE Help:  Must have a valid year number."
boxes_are "Normal" "0.0084375" "          12" "       45.00" "     \$508.45" "  \$23,959.84" "     \$445.91"
run mortgage extra=26:1000
has_line "MESSAGE Help:  Year number does not exist."
line_is 27 "Total:${TAB}${TAB}${TAB}\$.00${TAB}\$175,258.20${TAB}\$100,000.00"

# The term's limit is the field's: the message, then the limit is used.
run mortgage term=45
line_is 40 "  40${TAB}543.73${TAB}9,763.90${TAB}.00${TAB}312,306.42${TAB}100,000.00"
has_line "MESSAGE Help: Wrong entry, 40 Years limit."

# A principal beyond the currency range is refused as the field is left: it
# keeps its value and the defaults are calculated.
run mortgage principal=99999999999999999999
exit_is 0
line_is 1 "   1${TAB}10,082.74${TAB}927.59${TAB}99,072.41${TAB}10,082.74${TAB}927.59"
has_line "MESSAGE Help: Wrong entry, try again"

# Another currency symbol, in the totals and the result boxes; the chart has none.
run mortgage --currency € --kind loan
line_is 6 "Total:${TAB}${TAB}${TAB}€.00${TAB}€4,405.75${TAB}€20,000.00"
boxes_are "Normal" "0.0084375" "          12" "       48.00" "     €508.45" "  €24,405.75" "        €.00"
run mortgage-chart --currency € --kind loan term=12
[ "$out" == "1${TAB}20000"$'\n'"2${TAB}0" ] || fail "mortgage-chart --currency € gave '$out'"

# A key the field does not take is refused, naming the key and the field.
for bad in "principal=100,000.00:," 'principal=$5:$' "term=2.5:." "rate=-5:-"; do
  err=$("$cli" mortgage "${bad%:*}" 2>&1 >/dev/null)
  rc=$?
  field=${bad%%=*}
  { [ $rc == 2 ] && grep -qF "the field $field does not take the key '${bad##*:}'" <<<"$err"; } ||
    fail "zephora-cli mortgage ${bad%:*} exited $rc: $err"
done

# A rate of 0 cannot be calculated.
run mortgage rate=0
exit_is 0
line_is 1 "MESSAGE Help: Wrong entry, try again"
boxes_are "" "" "" "" "" "" ""

# Payment dates that would run past the year 9999 cannot be calculated.
run mortgage --view all --first-payment 9999-06-01
exit_is 0
line_is 1 "MESSAGE Help: Wrong entry, try again"
run mortgage --view all --first-payment 9970-06-01
exit_is 0
# 299 months after June 9970: the last payment falls on 1 May 9995.
[[ "$(sed -n 300p <<<"$out")" == "5/1/9995${TAB}"* ]] || fail "the 300th payment date is not 5/1/9995"

# The chart: the amount borrowed, then the balance at the start of each year.
run mortgage-chart --view all
exit_is 0
[ "$(wc -l <<<"$out")" == 25 ] || fail "mortgage-chart --view all: $(wc -l <<<"$out") points, want 25"
line_is 1 "1${TAB}100000"
line_is 2 "2${TAB}99072.4097"
line_is 25 "25${TAB}10429.5264"
run mortgage-chart --kind loan term=12
[ "$out" == "1${TAB}20000"$'\n'"2${TAB}0" ] || fail "mortgage-chart of a one-year loan gave '$out'"
run mortgage-chart rate=0
exit_is 0
[ "$out" == "MESSAGE Help: Wrong entry, try again" ] || fail "mortgage-chart rate=0 gave '$out'"

# Arguments that are not the calculator's.
for bad in "--kind car" "--view some" "--first-payment 1/31/2024" "--view" "frequency=Daily" "days=365.5" \
  "compounding=monthly" "extra=3" "extra=x:5" "extra=3:1,5" "colour=red" "--currency ABC" "--kind"; do
  # shellcheck disable=SC2086
  run mortgage $bad
  exit_is 2
done
exit $fails

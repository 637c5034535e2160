#!/usr/bin/env bash
# zephora-cli trend, run as a user runs it.
set -u
cli=$1
src=$2
fails=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; fails=1; }
expect_output() {  # name, expected text, then the command's arguments
  local name=$1 want=$2; shift 2
  local got
  got=$("$cli" "$@" 2>&1)
  [ "$got" == "$want" ] || fail "$name: zephora-cli $*"$'\n'"--- got:"$'\n'"$got"$'\n'"--- want:"$'\n'"$want"
}
expect_line() {  # name, a line the output must hold, then the arguments
  local name=$1 want=$2; shift 2
  "$cli" "$@" 2>&1 | grep -qxF -- "$want" || fail "$name: no line '$want' from zephora-cli $*"
}
expect_exit() {  # name, exit code, then the arguments
  local name=$1 want=$2; shift 2
  "$cli" "$@" >/dev/null 2>&1
  local rc=$?
  [ "$rc" == "$want" ] || fail "$name: zephora-cli $* exited $rc, want $want"
}

tab=$'\t'
printf '2,2,"Sample",10\r\n1997,2.35\r\n1996,2.1\r\n1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n' > "$work/Example.zph"
printf '3,0,"Up, then down",10\r\n1,#1998-05-01#,1\r\n2,#1998-05-08#,2\r\n3,#1998-05-15#,3\r\n' > "$work/Ascending.zph"

expect_output "grid" "     1${tab}5/15/1998${tab}       125.50
     2${tab}5/8/1998${tab}       123.00" trend "$work/Example.zph"
expect_output "day-first dates" "     1${tab}15/5/1998${tab}       125.50
     2${tab}8/5/1998${tab}       123.00" trend "$work/Example.zph" --date-format d/M/yyyy
expect_line "ISO dates" "     1${tab}1998-5-15${tab}       125.50" trend "$work/Example.zph" --date-format yyyy-M-d

expect_output "sort reverses ascending records" "     1${tab}5/15/1998${tab}         3.00
     2${tab}5/8/1998${tab}         2.00
     3${tab}5/1/1998${tab}         1.00" trend "$work/Ascending.zph" --sort

# Operations run in the order given: sort, keep records 2 to 3, save.
expect_output "sort, extract, save" "     1${tab}5/8/1998${tab}         2.00
     2${tab}5/1/1998${tab}         1.00" trend "$work/Ascending.zph" --sort --extract 2 3 --save "$work/Out.zph"
printf '2,0,"Extracted",10\r\n1,#1998-05-08#,2\r\n2,#1998-05-01#,1\r\n' > "$work/Want.zph"
cmp -s "$work/Out.zph" "$work/Want.zph" || fail "saved extract: $(od -c "$work/Out.zph" | head)"

# The example file is written back byte for byte.
"$cli" trend "$work/Example.zph" --save "$work/Copy.zph" >/dev/null
cmp -s "$work/Example.zph" "$work/Copy.zph" || fail "example file not written back byte for byte"

# The dialog's checks: a low number past the end goes back to 1, a high one below the low one to the end.
expect_output "extract checks" "MESSAGE Help:  Must be between 1 and  3
MESSAGE Help:  Must be between  1 and  3
     1${tab}5/1/1998${tab}         1.00
     2${tab}5/8/1998${tab}         2.00
     3${tab}5/15/1998${tab}         3.00" trend "$work/Ascending.zph" --extract 10 0

expect_line "averages: 2 weeks" "Label11${tab}124.25 " trend "$work/Example.zph" --averages
expect_line "averages: earnings change" "Label24${tab}11.90%" trend "$work/Example.zph" --averages
expect_line "averages: price/earnings" "Label22${tab}53.40  " trend "$work/Example.zph" --averages
expect_line "averages: risk" "Label17${tab}-81.27%" trend "$work/Example.zph" --averages
expect_line "averages: potential" "Label49${tab} Could Drop to:" trend "$work/Example.zph" --averages
expect_line "averages in data values" "Label4${tab} 2 Data values" trend "$work/Example.zph" --averages --units values
expect_line "averages of the sample" "Label29${tab}19.09 " trend "$src/data/Sample.zph" --averages

printf '1001,0,"Big",10\r\n' > "$work/Bad.zph"
expect_output "bad file" "MESSAGE Loading Error: File not found or wrong format. Check Filename and/or Directory.
MESSAGE Help: No Records to Save" trend "$work/Bad.zph" --save "$work/Never.zph"
[ -e "$work/Never.zph" ] && fail "a save with no records wrote a file"
expect_exit "bad file" 1 trend "$work/Bad.zph"
expect_exit "missing file" 1 trend "$work/Missing.zph"
expect_line "sort with no data" "MESSAGE Help: No data to work with. Either start a new database in" trend "$work/Missing.zph" --sort
expect_exit "no file" 2 trend
expect_exit "unknown option" 2 trend "$work/Example.zph" --shuffle
expect_exit "bad date form" 2 trend "$work/Example.zph" --date-format nonsense
expect_exit "bad units" 2 trend "$work/Example.zph" --units months
expect_exit "good file" 0 trend "$work/Example.zph" --sort --averages

exit $fails

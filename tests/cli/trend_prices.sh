#!/usr/bin/env bash
# zephora-cli trend --import and --export-csv, run as a user runs them.
set -u
cli=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$src/tests/cli/lib/checks.sh"
fail() { echo "FAIL: $*"; fails=1; }
tab=$'\t'

# A download of three weeks: 1 January 2024 was a Monday; Sunday 31 December
# still belongs to the week before it. The null row is skipped.
cat > "$work/ACME Corp.csv" <<'CSV'
Date,Open,High,Low,Close,Adj Close,Volume
2023-12-29,1,1,1,101.5,101,10
2023-12-31,1,1,1,102,101,10
2024-01-01,1,1,1,103.759,103,10
2024-01-03,null,null,null,null,null,null
2024-01-09,1,1,1,99,98,10
CSV
printf '2,0,"Mine",12\r\n1,#2024-01-10#,50\r\n2,#2023-12-01#,40\r\n' > "$work/Mine.zph"

# A new database from the price file, titled after it.
check "MESSAGE Import: 3 weeks from 5 price rows; 1 row skipped: the database holds 3 records
     1${tab}1/9/2024${tab}        99.00
     2${tab}1/1/2024${tab}       103.75
     3${tab}12/31/2023${tab}       102.00" trend - --import "$work/ACME Corp.csv" --save "$work/New.zph"
printf '3,0,"ACME Corp",10\r\n1,#2024-01-09#,99\r\n2,#2024-01-01#,103.75\r\n3,#2023-12-31#,102\r\n' > "$work/WantNew.zph"
cmp -s "$work/New.zph" "$work/WantNew.zph" || fail "new database: $(od -c "$work/New.zph" | head)"

# Added to a database: its record of 10 January holds the week of the 9th.
check "MESSAGE Import: 3 weeks from 5 price rows; 1 row skipped; 1 week already in the database: the database holds 4 records
     1${tab}1/10/2024${tab}        50.00
     2${tab}1/1/2024${tab}       103.75
     3${tab}12/31/2023${tab}       102.00
     4${tab}12/1/2023${tab}        40.00" trend "$work/Mine.zph" --import "$work/ACME Corp.csv"
check_line 2 "     1${tab}1/9/2024${tab}        98.00" trend "$work/Mine.zph" --import "$work/ACME Corp.csv" --replace \
  --price-column "adj close"

# Day-first dates chosen on the command line.
printf 'Date;Price\n02/01/2024;1,5\n09/01/2024;2\n' > "$work/eu.txt"
check_line 2 "     1${tab}1/9/2024${tab}         2.00" trend - --import "$work/eu.txt" --date-order dmy
check_line 2 "     1${tab}9/1/2024${tab}         2.00" trend - --import "$work/eu.txt" --date-order mdy

# Export: oldest first, CR LF; reading it back with --replace gives the same records.
"$cli" trend "$work/Mine.zph" --export-csv "$work/out.csv" >/dev/null || fail "export exited $?"
printf 'Date,Value\r\n2023-12-01,40.00\r\n2024-01-10,50.00\r\n' > "$work/want.csv"
cmp -s "$work/out.csv" "$work/want.csv" || fail "export: $(od -c "$work/out.csv" | head)"
check "MESSAGE Import: 2 weeks from 2 price rows: the database holds 2 records
     1${tab}1/10/2024${tab}        50.00
     2${tab}12/1/2023${tab}        40.00" trend - --import "$work/out.csv" --replace

# Nothing to export: the no-data message, no file, exit 0.
printf '0,0,"",10\r\n' > "$work/Empty.zph"
check_line 1 "MESSAGE Help: No data to work with. Either start a new database in" trend "$work/Empty.zph" \
  --export-csv "$work/none.csv"
[ -e "$work/none.csv" ] && fail "an empty database was exported"

# A price file that cannot be read: exit 1, the reason on standard error, nothing written.
printf 'Day,Close\n2024-01-05,1\n' > "$work/nodate.csv"
err=$("$cli" trend "$work/Mine.zph" --import "$work/nodate.csv" --save "$work/Bad.zph" 2>&1 >/dev/null)
rc=$?
[ "$rc" == 1 ] || fail "unreadable price file exited $rc"
[ "$err" == "zephora-cli trend: $work/nodate.csv: The file has no date column (a column named Date)." ] ||
  fail "unreadable price file said: $err"
[ -e "$work/Bad.zph" ] && fail "a refused import still saved"
: > "$work/empty.csv"
err=$("$cli" trend - --import "$work/empty.csv" 2>&1 >/dev/null)
[ "$err" == "zephora-cli trend: $work/empty.csv: The file is empty." ] || fail "empty price file said: $err"
# A price column of another name is named on the command line.
printf 'Date,Close/Last,Volume\n01/05/2024,$181.18,62303300\n' > "$work/nasdaq.csv"
check_exit 1 trend - --import "$work/nasdaq.csv"
check_line 2 "     1${tab}1/5/2024${tab}       181.18" trend - --import "$work/nasdaq.csv" --price-column "Close/Last"
check_exit 1 trend - --import "$work/missing.csv"
check_exit 1 trend - --import "$work"
check_exit 1 trend - --import "$work/ACME Corp.csv" --price-column Settle
check_exit 2 trend - --sort
check_exit 2 trend "$work/Mine.zph" --replace

exit $fails

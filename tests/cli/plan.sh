#!/usr/bin/env bash
# zephora-cli CALC ... --save-plan FILE keeps what the arguments give as a plan,
# and zephora-cli plan FILE prints exactly what CALC prints for them: for every
# calculator and mode, with the grid, the report and CSV.
set -u
cli=$1
source "$(dirname "$0")/lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One case a line: the calculator's arguments (words split at blanks, "_"
# standing for a blank inside a value).
cases=(
  "invest lump=5000 yearly=1200 increase=3 rate=7 inflation=2.5 years=20"
  "invest --mode compare lump=1000 yearly=2000 rate=6 --run rate=7 --run rate=8_years=20 --run inflation=-1.5"
  "401k balance=20000 salary=55000 employee=6 company=3 raise=2 return=7 inflation=2 years=25"
  "retire capital=400000 rate=5 withdraw=6 years=25"
  "retire --mode fixed capital=400000 rate=5 withdraw=2500"
  "capital capital=250000 rate=6.5 years=15"
  "growth --entry cost=25000_value=200000_years=20_name=House_bought --entry name=Bond_cost=500_value=1000_years=6"
  "mortgage principal=250000 rate=6.5 term=30 compounding=Semiannual frequency=2Weeks days=365 extra=2:1000,5:2500.50"
  "mortgage --view all --first-payment 2027-01-31 principal=180000 rate=5.875 term=15"
  "mortgage --kind loan principal=12000 rate=9.5 term=48"
  "mortgage --kind loan --view all principal=8000 rate=11 term=18 frequency=Semimonthly"
)

n=0
for line in "${cases[@]}"; do
  n=$((n + 1))
  read -r -a words <<<"$line"
  args=()
  for word in "${words[@]}"; do
    args+=("${word//_/ }")
  done
  plan=$work/case$n.zpl
  want=$("$cli" "${args[@]}" 2>&1)
  got=$("$cli" "${args[@]}" --save-plan "$plan" 2>&1)
  if [ "$got" != "$want" ]; then
    echo "FAIL: --save-plan changed what zephora-cli $line prints"
    fails=1
  fi
  got=$("$cli" plan "$plan" 2>&1)
  if [ "$got" != "$want" ]; then
    echo "FAIL: the plan of zephora-cli $line prints"
    echo "$got" | head -5
    echo "want"
    echo "$want" | head -5
    fails=1
  fi
  # The output options go with the plan as with the command.
  if [[ ${words[0]} != growth ]]; then
    want=$("$cli" "${args[@]}" --report --header "Plan $n" --font 2 2>&1)
    got=$("$cli" plan "$plan" --report --header "Plan $n" --font 2 2>&1)
    [ "$got" == "$want" ] || { echo "FAIL: the report of the plan of zephora-cli $line"; fails=1; }
  fi
  want=$("$cli" "${args[@]}" --csv --currency € 2>&1)
  got=$("$cli" plan "$plan" --csv --currency € 2>&1)
  [ "$got" == "$want" ] || { echo "FAIL: the CSV of the plan of zephora-cli $line"; fails=1; }
done

# A mortgage plan also draws the mortgage's chart.
"$cli" mortgage --kind loan principal=9000 rate=8 term=36 --save-plan "$work/loan.zpl" >/dev/null
check "$("$cli" mortgage-chart --kind loan principal=9000 rate=8 term=36)" mortgage-chart --plan "$work/loan.zpl"

# The plan holds what the fields took: the name cut at 25 characters, a minus
# starting a new number.
"$cli" growth "name=A name of more than twenty-five characters" --save-plan "$work/cut.zpl" >/dev/null
"$cli" invest increase=5-2 --save-plan "$work/minus.zpl" >/dev/null
if ! grep -qF '"name": "A name of more than twent"' "$work/cut.zpl" || ! grep -qF '"increase": "-2"' "$work/minus.zpl"; then
  echo "FAIL: a plan holds more than the field took"
  cat "$work/cut.zpl" "$work/minus.zpl"
  fails=1
fi

# A value the field refuses saves nothing.
check_refused x principal mortgage principal=12x00 --save-plan "$work/refused.zpl"
if [ -e "$work/refused.zpl" ]; then
  echo "FAIL: a refused value left a plan"
  fails=1
fi

# Keys of another version are passed over: an unknown key, a field and an
# option this version does not have.
cat >"$work/later.zpl" <<'PLAN'
{"format": "zephora-plan", "version": 1, "calculator": "capital", "colour": "blue",
 "options": {"theme": "dark"}, "inputs": {"capital": "250000", "goal": "house", "rate": "6.5", "years": "15"}}
PLAN
check "$("$cli" capital capital=250000 rate=6.5 years=15)" plan "$work/later.zpl"

# Saving a plan again keeps the keys it does not know.
"$cli" capital --plan "$work/later.zpl" --save-plan "$work/again.zpl" >/dev/null
grep -qF '"colour": "blue"' "$work/again.zpl" || { echo "FAIL: an unknown key was lost"; fails=1; }

# A plan that cannot be run ends with exit code 1 and says why.
refused_plan() {  # the reason, then the plan's text
  local reason=$1 err rc
  printf '%s' "$2" >"$work/bad.zpl"
  err=$("$cli" plan "$work/bad.zpl" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" != 1 ] || [ "$err" != "zephora-cli plan: The plan bad.zpl was not opened: $reason." ]; then
    echo "FAIL: exit $rc, '$err' for a plan that $reason"
    fails=1
  fi
}
refused_plan "it is damaged (not a readable plan)" '{"format": "zephora-plan", "version": 1, "calc'
refused_plan "it is not a Zephora plan" '["principal", "250000"]'
refused_plan "it was saved by a newer version of Zephora (plan version 3); this version reads plan version 1" \
  '{"format": "zephora-plan", "version": 3, "calculator": "invest", "inputs": {}}'
refused_plan "it is for a calculator this version does not have: \"lottery\"" \
  '{"format": "zephora-plan", "version": 1, "calculator": "lottery", "inputs": {}}'

# A text the field's keys refuse, or an option's value it does not take.
printf '%s' '{"format": "zephora-plan", "version": 1, "calculator": "capital", "inputs": {"rate": "6,5"}}' \
  >"$work/typed.zpl"
err=$("$cli" plan "$work/typed.zpl" 2>&1 >/dev/null)
[ $? == 1 ] && grep -qF "the field rate does not take the key ','" <<<"$err" ||
  { echo "FAIL: a refused key in a plan: $err"; fails=1; }
printf '%s' '{"format": "zephora-plan", "version": 1, "calculator": "invest", "options": {"mode": "lottery"},
  "inputs": {}}' >"$work/mode.zpl"
err=$("$cli" plan "$work/mode.zpl" 2>&1 >/dev/null)
[ $? == 1 ] && grep -qF "it is damaged (--mode takes planning|compare, not lottery" <<<"$err" ||
  { echo "FAIL: a wrong mode in a plan: $err"; fails=1; }

# A plan of another calculator, inputs with a plan, a missing file.
check_exit 1 invest --plan "$work/loan.zpl"
check_exit 2 capital --plan "$work/later.zpl" rate=7
check_exit 2 invest --mode compare --plan "$work/case2.zpl"
check_exit 1 plan "$work/missing.zpl"
check_exit 1 plan "$work"
check_exit 2 plan
# A plan that cannot be saved changes nothing and says so.
check_exit 1 capital --save-plan "$work/no/such/folder/x.zpl"

exit $fails

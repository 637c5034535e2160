# Checks shared by the command-line tests. Source it after setting `cli` (the
# zephora-cli to run); failures are printed and set `fails` to 1.
fails=0

check() {  # expected output, then the command's arguments
  local want=$1; shift
  local got
  got=$("$cli" "$@" 2>/dev/null)
  if [ "$got" != "$want" ]; then
    echo "FAIL: zephora-cli $* gave"
    echo "$got"
    echo "want"
    echo "$want"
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

check_refused() {  # the key, the field, then the arguments: a usage error naming both
  local key=$1 field=$2; shift 2
  local err rc
  err=$("$cli" "$@" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" != 2 ] || ! grep -qF "the field $field does not take the key '$key'" <<<"$err"; then
    echo "FAIL: zephora-cli $* exited $rc and said '$err', want the key '$key' of the field $field refused"
    fails=1
  fi
}

# Whole outputs compared with an independent worker (`worker`: a command
# reading one argument list a line with --batch). Cases are gathered with
# same_as_worked and compared at the end in one run of the worker.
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

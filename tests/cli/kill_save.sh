#!/usr/bin/env bash
# A save killed at any moment leaves the target file byte for byte as it was
# before or as the save meant it, and the next save of the file removes the
# temporary files the killed ones left. zephora-cli saves a 1,000-record
# database over an older one and is killed at random moments spread over the
# whole run, again and again.
set -u
cli=$1
fails=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; fails=1; }

# A database of 1,000 records, newest first, with values of its own: three
# dates a month from 1940 on, all of them real days.
database() {  # file, title, value offset
  awk -v title="$2" -v offset="$3" 'BEGIN {
    printf "1000,1,\"%s\",10\r\n2025,2.48\r\n", title
    for (i = 1; i <= 1000; i++) {
      idx = 1000 - i
      printf "%d,#%04d-%02d-%02d#,%.2f\r\n", i, 1940 + int(idx / 36), int(idx / 3) % 12 + 1, (idx % 3) * 9 + 1, offset + i / 4
    }
  }' > "$1"
}
database "$work/Old.zph" "Old prices" 100
database "$work/New.zph" "New prices" 500

cd "$work"
# The two contents the target may hold: what a save of each database writes.
"$cli" trend Old.zph --save old.ref > /dev/null || fail "saving the old database"
"$cli" trend New.zph --save new.ref > /dev/null || fail "saving the new database"
cmp -s old.ref new.ref && fail "the two contents are the same"

# How long a whole save takes here (the quickest of five), to spread the
# kills over it; when a run ends before its kill, the spread shrinks a little.
run_us=0
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$cli" trend New.zph --save Target.zph > /dev/null
  took=$(( ($(date +%s%N) - start) / 1000 ))
  if [ "$run_us" -eq 0 ] || [ "$took" -lt "$run_us" ]; then run_us=$took; fi
done

kills=0 attempts=0 old=0 new=0 leftovers=0
while [ "$kills" -lt 60 ] && [ "$attempts" -lt 400 ]; do
  attempts=$((attempts + 1))
  cp old.ref Target.zph
  "$cli" trend New.zph --save Target.zph > /dev/null 2>&1 &
  pid=$!
  delay_us=$(( RANDOM * RANDOM % (run_us + 1) ))
  sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
  if kill -KILL "$pid" 2>/dev/null; then
    kills=$((kills + 1))
  else
    run_us=$(( run_us * 9 / 10 + 1 ))
  fi
  wait "$pid" 2>/dev/null
  if cmp -s Target.zph old.ref; then
    old=$((old + 1))
  elif cmp -s Target.zph new.ref; then
    new=$((new + 1))
  else
    fail "run $attempts killed after ${delay_us} us left a target that is neither the old nor the new content"
  fi
  compgen -G ".Target.zph.zephora-*" > /dev/null && leftovers=$((leftovers + 1))
done
echo "$kills kills in $attempts runs (spread over ${run_us} us at the end): target old $old times, new $new times; a temporary file stayed after $leftovers"
[ "$kills" -ge 50 ] || fail "only $kills of $attempts runs were killed before they ended"

# The next whole save takes away every temporary file the killed ones left.
cp old.ref Target.zph
touch .Target.zph.zephora-Zz9Yy8.tmp   # as a save killed before it wrote a byte leaves it
touch .Target.zph.backup              # a person's own file, which stays
"$cli" trend New.zph --save Target.zph > /dev/null || fail "the save after the kills"
cmp -s Target.zph new.ref || fail "the save after the kills did not write the new content"
remaining=$(compgen -G ".Target.zph.zephora-*")
[ -z "$remaining" ] || fail "temporary files stayed after the next save: $remaining"
[ -f .Target.zph.backup ] || fail "the next save removed a person's file"
exit $fails

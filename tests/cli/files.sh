#!/usr/bin/env bash
# zephora-cli and the user's files: it touches only the files it was asked to
# touch or made itself, refuses what the file system refuses, says so and
# ends with exit code 1; its output is a result only when it was written.
set -u
cli=$(realpath "$1")
fails=0
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; fails=1; }

cd "$work" || exit 1
printf '2,0,"Sample",10\r\n1,#1998-05-15#,125.5\r\n2,#1998-05-08#,123\r\n' > A.zph
printf '1,0,"Other",10\r\n1,#1999-01-01#,7\r\n' > B.zph
"$cli" trend A.zph --save a.ref > /dev/null || fail "saving A"
"$cli" trend B.zph --save b.ref > /dev/null || fail "saving B"

# What a save must refuse, and the cause it names: the target and the
# message's cause; the target stays as it was.
saves_refused() {  # label, target, expected cause
  local label=$1 target=$2 cause=$3 out rc
  out=$("$cli" trend A.zph --save "$target" 2>&1)
  rc=$?
  [ "$rc" == 1 ] || fail "$label: exit $rc, want 1"
  grep -qF "MESSAGE Saving Error: " <<<"$out" && grep -qF "was not saved. $cause" <<<"$out" ||
    fail "$label: no saving error naming '$cause' in: $out"
}

# A read-only file (the mark holds for root too) stays as it was.
cp b.ref Protected.zph
chmod 0444 Protected.zph
saves_refused "a read-only file" Protected.zph "The file is read-only."
cmp -s Protected.zph b.ref || fail "the read-only file was changed"
[ "$(stat -c %a Protected.zph)" == 444 ] || fail "the read-only file's mode changed"

# A FIFO, a folder and a device are never replaced.
mkfifo Pipe.zph
mkdir Folder.zph
saves_refused "a FIFO" Pipe.zph "That is a folder or a device, not a file."
saves_refused "a folder" Folder.zph "That is a folder or a device, not a file."
saves_refused "a device" /dev/null "That is a folder or a device, not a file."
[ -p Pipe.zph ] || fail "the FIFO was replaced"
[ -d Folder.zph ] || fail "the folder was replaced"
[ -c /dev/null ] || fail "/dev/null was replaced"
saves_refused "a missing folder" nowhere/X.zph "The folder does not exist."

# A link is followed: the linked file is saved, the link stays.
mkdir synced data
cp b.ref synced/Stocks.zph
chmod 0640 synced/Stocks.zph
ln -s ../synced/Stocks.zph data/Stocks.zph
"$cli" trend A.zph --save data/Stocks.zph > /dev/null || fail "saving through a link"
[ -L data/Stocks.zph ] || fail "the link was replaced by a file"
cmp -s synced/Stocks.zph a.ref || fail "the linked file was not saved"
[ "$(stat -c %a synced/Stocks.zph)" == 640 ] || fail "the linked file's mode changed"

# Two saves of one file at the same moment both succeed; the file is one of
# the two, whole, and no temporary file stays.
pairs=0 failed=0
for _ in $(seq 1 40); do
  "$cli" trend A.zph --save T.zph > /dev/null 2>&1 &
  first=$!
  "$cli" trend B.zph --save T.zph > /dev/null 2>&1 &
  second=$!
  wait "$first" || failed=$((failed + 1))
  wait "$second" || failed=$((failed + 1))
  cmp -s T.zph a.ref || cmp -s T.zph b.ref || fail "simultaneous saves left a file that is neither"
  pairs=$((pairs + 1))
done
[ "$failed" == 0 ] || fail "$failed of $((2 * pairs)) simultaneous saves failed"
leftovers=$(compgen -G ".T.zph.*")
[ -z "$leftovers" ] || fail "temporary files stayed: $leftovers"

# A person's files named like a temporary file are never removed.
touch .T.zph.backup .T.zph.abc123
"$cli" trend A.zph --save T.zph > /dev/null || fail "saving T"
[ -f .T.zph.backup ] && [ -f .T.zph.abc123 ] || fail "a save removed a person's file"

# As an ordinary user: a file of another user and a read-only folder.
if command -v setpriv > /dev/null && [ "$(id -u)" == 0 ]; then
  as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  mkdir user
  cp b.ref user/Root.zph
  cp "$cli" user/zephora-cli
  chmod 0755 user/zephora-cli
  chmod 0755 "$work"
  chown 65534:65534 user
  as_user user/zephora-cli trend A.zph --save user/Root.zph > user.out 2>&1
  rc=$?
  [ "$rc" == 1 ] && grep -qF "You may not change this file." user.out || fail "another user's file: exit $rc: $(cat user.out)"
  cmp -s user/Root.zph b.ref || fail "another user's file was changed"
  cp b.ref user/Mine.zph
  chown 65534:65534 user/Mine.zph
  chmod 0444 user/Mine.zph
  as_user user/zephora-cli trend A.zph --save user/Mine.zph > user.out 2>&1
  rc=$?
  [ "$rc" == 1 ] && grep -qF "The file is read-only." user.out || fail "a read-only file as a user: exit $rc: $(cat user.out)"
  chmod 0555 user
  as_user user/zephora-cli trend A.zph --save user/New.zph > user.out 2>&1
  rc=$?
  [ "$rc" == 1 ] && grep -qF "You may not write in this folder." user.out || fail "a read-only folder: exit $rc: $(cat user.out)"
  [ -e user/New.zph ] && fail "a file was made in a read-only folder"
  chmod 0755 user
else
  echo "skipped the ordinary user's cases (needs root and setpriv)"
fi

# Output that cannot be written is an error, with a word on standard error.
if [ -w /dev/full ]; then
  "$cli" mortgage --help > /dev/full 2> err.txt
  rc=$?
  [ "$rc" == 1 ] || fail "--help into /dev/full exited $rc, want 1"
  grep -qF "zephora-cli: the output could not be written" err.txt || fail "no word of the lost output: $(cat err.txt)"
  "$cli" trend A.zph > /dev/full 2> err.txt
  rc=$?
  [ "$rc" == 1 ] || fail "a listing into /dev/full exited $rc, want 1"
  "$cli" format 1 "###.00" > /dev/full 2> /dev/null
  rc=$?
  [ "$rc" == 1 ] || fail "a formatted number into /dev/full exited $rc, want 1"
  "$cli" nosuchcommand > /dev/full 2> /dev/null
  rc=$?
  [ "$rc" == 2 ] || fail "a usage error stays a usage error: exit $rc"
fi

# Every --help states the exit codes.
commands=$("$cli" --help | sed -n 's/^  commands: //p')
[ -n "$commands" ] || fail "no commands listed by --help"
for command in "" $commands; do
  # shellcheck disable=SC2086
  "$cli" $command --help | grep -qF "exit status: 0 done" || fail "zephora-cli $command --help states no exit codes"
done

# --force is taken by trend, and a save of the file read, unchanged since,
# needs no --force.
"$cli" trend A.zph --save A.zph > /dev/null || fail "saving the file read over itself"
"$cli" trend A.zph --save A.zph --force > /dev/null || fail "--force"
cmp -s A.zph a.ref || fail "saving A over itself changed it"
exit $fails

#!/bin/sh
# Usage: headless_startup.sh <quorvel binary>
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

run() {
    "$game" --headless --frames 120 --data-dir "$1" >"$1.out" 2>&1
}

log_file() {
    ls "$1"/*.html 2>/dev/null | head -n 1
}

# An empty folder: start-up reaches the menu, writes the migrated progression and the log.
empty="$work/empty"
mkdir "$empty"
run "$empty"
status=$?
[ "$status" -eq 0 ] || fail "empty folder: exit status $status: $(cat "$empty.out")"
[ -f "$empty/Progression.qv" ] || fail "empty folder: no Progression.qv"
[ -f "$empty/.legacyMigrationLock" ] || fail "empty folder: no migration marker"
[ -n "$(log_file "$empty")" ] || fail "empty folder: no HTML log"
grep -q '"GamesPlayed":"0"' "$empty/Progression.qv" || fail "empty folder: Progression.qv holds $(cat "$empty/Progression.qv")"

# A second start over the same folder still comes up.
run "$empty"
status=$?
[ "$status" -eq 0 ] || fail "second start: exit status $status: $(cat "$empty.out")"

# Garbage container files: each is reported, set aside, and start-up goes on.
garbage="$work/garbage"
mkdir "$garbage"
printf 'not a container \001\002' >"$garbage/GameSave.qv"
printf '{"GamesPlayed":3,"SuperpowerPlay' >"$garbage/Progression.qv"
run "$garbage"
status=$?
[ "$status" -eq 0 ] || fail "garbage files: exit status $status: $(cat "$garbage.out")"
log=$(log_file "$garbage")
if [ -z "$log" ]; then
    fail "garbage files: no HTML log"
else
    for container in Progression GameSave; do
        grep -q "Error occured while loading data from $container container" "$log" ||
            fail "garbage files: the log does not report $container"
    done
fi
[ -f "$garbage/GameSave.qv.corrupt" ] || fail "garbage files: the unreadable GameSave was not kept"
[ -f "$garbage/Progression.qv.corrupt" ] || fail "garbage files: the unreadable Progression was not kept"

# A FIFO under the name of a file read at start-up is refused without blocking the run.
for name in GameSave.qv preferences.json; do
    fifo="$work/fifo-$name"
    mkdir "$fifo"
    mkfifo "$fifo/$name"
    timeout -k 5 60 "$game" --headless --frames 120 --data-dir "$fifo" >"$fifo.out" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "FIFO $name: exit status $status: $(cat "$fifo.out")"
    [ -p "$fifo/$name" ] || fail "FIFO $name: the FIFO was moved or replaced"
done
grep -q "not a regular file.*GameSave.qv" "$work/fifo-GameSave.qv.out" ||
    fail "FIFO GameSave.qv: the console does not say why it was refused: $(cat "$work/fifo-GameSave.qv.out")"

# Failure exits: status 1 and a line that says why.
expect_failure() {
    what="$1"
    expected="$2"
    out="$3"
    status="$4"
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1: $(cat "$out")"
    grep -q "$expected" "$out" || fail "$what: the console does not say \"$expected\": $(cat "$out")"
}

: >"$work/a-file"
"$game" --headless --frames 120 --data-dir "$work/a-file" >"$work/a-file.out" 2>&1
expect_failure "data folder that is a file" "quorvel: cannot use the persistent data folder: .*not a folder" \
    "$work/a-file.out" $?

# A folder the game may read but not write, as a user other than its owner.
readonly_parent="$work/readonly"
mkdir -p "$readonly_parent/data"
chmod 755 "$work" "$readonly_parent" "$readonly_parent/data"
if [ "$(id -u)" -eq 0 ]; then
    as_other="setpriv --reuid=65534 --regid=65534 --clear-groups"
else
    chmod 555 "$readonly_parent/data"
    as_other=""
fi
timeout -k 5 60 $as_other "$game" --headless --frames 120 --data-dir "$readonly_parent/data" \
    >"$readonly_parent.out" 2>&1
expect_failure "unwritable data folder" "quorvel: cannot use the persistent data folder: .*not writable" \
    "$readonly_parent.out" $?
chmod 755 "$readonly_parent/data"

"$game" --headless --frames 1 --data-dir "$empty" >"$work/one-frame.out" 2>&1
expect_failure "one frame" "quorvel: start-up did not reach the main menu within 1 frames" "$work/one-frame.out" $?

# Unpaced: fixed frames back to back. A frame waits for the files it reads, so a few frames
# reach the menu however busy the machine is; a long run (over an hour of frames) keeps going.
# It needs --headless and says so in --help.
unpaced="$work/unpaced"
mkdir "$unpaced"
"$game" --headless --unpaced --frames 300 --data-dir "$unpaced" >"$unpaced.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "unpaced, 300 frames: exit status $status: $(cat "$unpaced.out")"
"$game" --headless --unpaced --frames 300000 --data-dir "$unpaced" >"$unpaced.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "unpaced: exit status $status: $(cat "$unpaced.out")"
"$game" --unpaced --frames 1 --data-dir "$unpaced" >"$unpaced.out" 2>&1 && fail "--unpaced without --headless was accepted"
"$game" --help | grep -q -- "--unpaced" || fail "--help does not list --unpaced"

exit $failed

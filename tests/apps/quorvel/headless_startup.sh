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

exit $failed

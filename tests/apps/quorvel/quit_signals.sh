#!/bin/sh
# Usage: quit_signals.sh <quorvel binary>
# SIGTERM, SIGINT and SIGHUP close the game as closing its window does: a running match is saved
# first and the exit status is 0; the saved match can be continued.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

saved_text() {
    sed -n 's/.*"Base64GameData":"\([^"]*\)".*/\1/p' "$1/GameSave.qv" 2>/dev/null
}

match="--headless --unpaced --new-match --seed 7 --superpower 1 --opponents 1"
paced="--headless --new-match --seed 7 --superpower 1 --opponents 1"

# How long this machine takes to reach a running match: 600 unpaced frames hold one (the run
# saves it when the frames run out).
mkdir "$work/measure"
start=$(date +%s)
"$game" $match --data-dir "$work/measure" --frames 600 >"$work/measure.out" 2>&1 || fail "measure: $(cat "$work/measure.out")"
[ -n "$(saved_text "$work/measure")" ] || fail "measure: 600 frames held no running match"
wait_for=$(($(date +%s) - start + 2))

for signal in TERM INT HUP; do
    data="$work/$signal"
    mkdir "$data"
    # Paced, as a player's match runs: unpaced, the bots would play the match to its end meanwhile.
    "$game" $paced --data-dir "$data" >"$data.out" 2>&1 &
    pid=$!
    sleep "$wait_for"
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status: $(cat "$data.out")"
    [ -n "$(saved_text "$data")" ] || fail "SIG$signal: the running match was not saved: $(ls -a "$data")"
done

# The match saved at SIGTERM continues and runs on.
data="$work/TERM"
before=$(saved_text "$data")
"$game" --headless --unpaced --continue --frames 120 --data-dir "$data" >"$data.continue.out" 2>&1 ||
    fail "continue: $(cat "$data.continue.out")"
after=$(saved_text "$data")
[ -n "$after" ] && [ "$after" != "$before" ] || fail "continue: the match saved at SIGTERM did not run on"
grep -q "could not be read" "$data"/*.html && fail "continue: the match saved at SIGTERM could not be read"

exit $failed

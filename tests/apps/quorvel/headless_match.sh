#!/bin/sh
# Usage: headless_match.sh <quorvel binary>
# Unpaced runs: fixed frames of 1/60 s back to back, as fast as the machine allows.
set -u
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

saved_text() {
    sed -n 's/.*"Base64GameData":"\([^"]*\)".*/\1/p' "$data/GameSave.qv"
}

newest_log() {
    ls -t "$data"/*.html 2>/dev/null | head -n 1
}

# A new match of three opponents, saved when the frames run out.
"$game" --headless --unpaced --new-match --seed 11 --superpower 1 --opponents 3 --frames 600 \
    --data-dir "$data" >"$data/new.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "new match: exit status $status: $(cat "$data/new.out")"
first=$(saved_text)
[ -n "$first" ] || fail "new match: GameSave.qv holds no saved match: $(cat "$data/GameSave.qv" 2>/dev/null)"

# Continued in the same folder: it runs on and saves again.
"$game" --headless --unpaced --continue --frames 600 --data-dir "$data" >"$data/continue.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "continue: exit status $status: $(cat "$data/continue.out")"
second=$(saved_text)
[ -n "$second" ] || fail "continue: GameSave.qv holds no saved match"
[ "$second" != "$first" ] || fail "continue: the saved match did not run on"
grep -q "could not be read" "$(newest_log)" && fail "continue: the saved match was not read"

# A saved text that is no match: kept aside, and the main menu opens.
printf '{"Base64GameData":"bm90IGEgbWF0Y2g="}' >"$data/GameSave.qv"
"$game" --headless --unpaced --continue --frames 600 --data-dir "$data" >"$data/garbage.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "garbage: exit status $status: $(cat "$data/garbage.out")"
grep -q "The saved match could not be read; it is kept aside and the main menu opens" "$(newest_log)" ||
    fail "garbage: the log does not report the unreadable save"
grep -q "bm90IGEgbWF0Y2g=" "$data/GameSave.qv.corrupt" 2>/dev/null || fail "garbage: the save was not kept aside"
grep -q "bm90IGEgbWF0Y2g=" "$data/GameSave.qv" 2>/dev/null && fail "garbage: the unreadable save is still the saved match"

# The options are listed in --help.
"$game" --headless --unpaced --continue --new-match --frames 1 --data-dir "$data" >/dev/null 2>&1 &&
    fail "--continue with --new-match was accepted"
"$game" --headless --unpaced --new-match --superpower 999 --frames 600 --data-dir "$data" >"$data/unknown.out" 2>&1 &&
    fail "an unknown superpower was accepted"
grep -q "WesternEurope" "$data/unknown.out" || fail "an unknown superpower does not list the catalogue: $(cat "$data/unknown.out")"
# More opponents than the menu allows: refused, and said so on the console.
"$game" --headless --new-match --opponents 20 --frames 600 --data-dir "$data" >"$data/many.out" 2>&1 &&
    fail "20 opponents were accepted"
grep -q "cannot have 20 opponents" "$data/many.out" || fail "20 opponents: $(cat "$data/many.out")"
for option in --new-match --continue --seed --superpower --opponents; do
    "$game" --help | grep -q -- "$option" || fail "--help does not list $option"
done

exit $failed

#!/bin/sh
# Usage: bots_match.sh <quorvel binary>
# A headless match of five computer opponents (the most a fresh progression unlocks) against an idle player, twice with the same seed
# and frames: both runs save the same bytes, and neither logs an error.
set -u
game="$1"
first=$(mktemp -d)
second=$(mktemp -d)
trap 'rm -rf "$first" "$second"' EXIT
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

for data in "$first" "$second"; do
    "$game" --headless --unpaced --new-match --seed 23 --superpower 1 --opponents 5 --frames 36000 \
        --data-dir "$data" >"$data/run.out" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$data/run.out")"
    [ -s "$data/GameSave.qv" ] || fail "no saved match in $data"
    log=$(ls -t "$data"/*.html 2>/dev/null | head -n 1)
    if grep -q '<td style="width: 5%;">\(Error\|Fatal\)</td>' "$log"; then
        fail "the match logged an error: $(sed 's/<[^>]*>/ /g' "$log" | grep -A2 -m3 'Error\|Fatal')"
    fi
done
cmp -s "$first/GameSave.qv" "$second/GameSave.qv" || fail "the same seed and frames saved different matches"

exit $failed

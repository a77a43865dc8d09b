#!/bin/sh
# The saved match of a seeded headless run, byte for byte against the committed one: a change of
# what a match saves, or of how it plays out, shows here even when saving and loading still agree.
#
# Usage: golden_save.sh <quorvel binary>               compare
#        golden_save.sh --regenerate <quorvel binary>  write the committed file anew
# Regenerate only when the change is meant (a saved format or the match's rules changed on
# purpose), and commit the new file with that change:
#        tests/apps/quorvel/golden_save.sh --regenerate build/check/apps/quorvel/quorvel
set -u
regenerate=0
if [ "${1:-}" = "--regenerate" ]; then
    regenerate=1
    shift
fi
game="$1"
golden="$(dirname "$0")/golden/GameSave.qv"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$game" --headless --unpaced --new-match --seed 7 --superpower 3 --opponents 4 --frames 3600 \
    --data-dir "$data" >"$data/run.out" 2>&1
status=$?
if [ "$status" -ne 0 ] || [ ! -s "$data/GameSave.qv" ]; then
    echo "FAIL: the seeded run saved no match (exit status $status): $(cat "$data/run.out")"
    exit 1
fi

if [ "$regenerate" -eq 1 ]; then
    cp "$data/GameSave.qv" "$golden"
    echo "wrote $golden"
    exit 0
fi

if ! cmp -s "$data/GameSave.qv" "$golden"; then
    # The first differing bytes of the saved match itself, not of its text form.
    saved_bytes() {
        sed -n 's/.*"Base64GameData":"\([^"]*\)".*/\1/p' "$1" | base64 -d >"$2" 2>/dev/null
    }
    saved_bytes "$golden" "$data/expected.bin"
    saved_bytes "$data/GameSave.qv" "$data/actual.bin"
    echo "FAIL: the saved match differs from $golden"
    echo "sizes: expected $(wc -c <"$data/expected.bin"), saved $(wc -c <"$data/actual.bin") bytes;" \
        "first differences (offset from 1, expected, saved, in octal):"
    cmp -l "$data/expected.bin" "$data/actual.bin" 2>&1 | head -n 8
    echo "If the change is meant, regenerate it: $0 --regenerate <quorvel binary>"
    exit 1
fi

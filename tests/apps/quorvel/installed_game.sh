#!/bin/sh
# Usage: installed_game.sh <cmake> <build folder>
# Installs the game into a temporary prefix and runs the installed copy headless, away from the
# checkout: it must find its content under the prefix, also once the prefix is moved, and take
# another folder from --assets.
set -u
cmake="$1"
build="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# Runs the game for $frames frames (120 unless set) with a fresh data folder $1 and the options
# after it; the output goes to $1.out.
run() {
    data="$1"
    shift
    mkdir "$data"
    "$game" --headless --frames "${frames:-120}" --data-dir "$data" "$@" >"$data.out" 2>&1
}

# Start-up reached the menu (and a match, when one was asked for) and logged no error: missing
# content shows as errors of the data tables, the scenes and the match's settings.
check_started() {
    [ "$2" -eq 0 ] || fail "$1: exit status $2: $(cat "$work/$1.out")"
    log=$(ls "$work/$1"/*.html 2>/dev/null | head -n 1)
    if [ -z "$log" ]; then
        fail "$1: no HTML log"
    elif grep -qE '>(Error|Fatal)</td>' "$log"; then
        fail "$1: the log reports errors, so the content was not all read: $(grep -A 3 -E '>(Error|Fatal)</td>' "$log" | grep -m 1 -o '85%;">[^<]*' | cut -c 6-)"
    fi
}

"$cmake" --install "$build" --prefix "$work/prefix" >install.out 2>&1 || {
    echo "FAIL: install: $(cat install.out)"
    exit 1
}
for file in bin/quorvel share/quorvel/Assets/Scenes/Bootstrap.json share/quorvel/Assets/Data/Globals.csv \
    share/quorvel/Assets/Globe/world.qvw; do
    [ -f "prefix/$file" ] || fail "the install has no $file"
done

game="$work/prefix/bin/quorvel"
run "$work/installed"
check_started installed $?

# A match reads content of its own when it starts.
frames=600 run "$work/installed-match" --new-match --seed 3
check_started installed-match $?
grep -q '"Base64GameData":"[^"]' "$work/installed-match/GameSave.qv" 2>/dev/null ||
    fail "installed match: no match was played and saved"

mv prefix moved
game="$work/moved/bin/quorvel"
run "$work/moved-prefix"
check_started moved-prefix $?

# Without its content the game stops with a clear message instead of running empty.
mv moved/share elsewhere
run "$work/no-content"
status=$?
[ "$status" -ne 0 ] || fail "no content: the game started without it"
grep -q "cannot find the game's content" no-content.out || fail "no content: $(cat no-content.out)"

run "$work/flag" --assets "$work/elsewhere/quorvel/Assets"
check_started flag $?

run "$work/bad-flag" --assets "$work/nowhere"
status=$?
[ "$status" -ne 0 ] || fail "--assets to a missing folder: the game started"
grep -q "nowhere is not a folder" bad-flag.out || fail "--assets to a missing folder: $(cat bad-flag.out)"

exit $failed

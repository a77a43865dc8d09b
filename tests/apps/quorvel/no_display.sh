#!/bin/sh
# Usage: no_display.sh <quorvel binary>
# Without a display the game says so, points at --headless and exits with status 1.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$(dirname "$0")/graphics-leaks.supp ${LSAN_OPTIONS:-}" \
    "$game" --frames 10 --data-dir "$work" >"$work/out" 2>&1
status=$?
if [ "$status" -ne 1 ]; then
    echo "FAIL: exit status $status, expected 1: $(cat "$work/out")"
    exit 1
fi
if ! grep -q "cannot open a window" "$work/out" || ! grep -q -- "--headless" "$work/out"; then
    echo "FAIL: the message does not explain: $(cat "$work/out")"
    exit 1
fi
exit 0

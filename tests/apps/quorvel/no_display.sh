#!/bin/sh
# Leak checking is off for the windowed game: the system graphics stack (SDL, X, Mesa and the
# drivers it loads and unloads) keeps allocations to the end, and the headless runs check ours.
# Usage: no_display.sh <quorvel binary>
# Without a display the game says so, points at --headless and exits with status 1.
set -u
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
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

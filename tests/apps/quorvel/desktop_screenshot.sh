#!/bin/sh
# Leak checking is off for the windowed game: the system graphics stack (SDL, X, Mesa and the
# drivers it loads and unloads) keeps allocations to the end, and the headless runs check ours.
# Usage: desktop_screenshot.sh <quorvel binary> <checker> [png to keep]
# Runs the windowed game for 180 frames under a virtual X server with Mesa's software OpenGL,
# captures the screen with xwd while the window is up, and checks the picture.
set -u
game="$1"
checker="$2"
keep="${3:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

cat >"$work/run.sh" <<'INNER'
#!/bin/sh
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$1" --frames 180 --data-dir "$2/data" >"$2/game.log" 2>&1 &
pid=$!
i=0
while kill -0 "$pid" 2>/dev/null; do
    sleep 0.2
    i=$((i + 1))
    xwd -root -silent >"$2/shot$i.xwd" 2>/dev/null || rm -f "$2/shot$i.xwd"
done
wait "$pid"
echo $? >"$2/status"
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh" "$game" "$work"
status=$(cat "$work/status" 2>/dev/null || echo none)
if [ "$status" != 0 ]; then
    echo "FAIL: the game exited with $status: $(cat "$work/game.log")"
    exit 1
fi
count=$(ls "$work"/shot*.xwd 2>/dev/null | wc -l)
if [ "$count" -lt 1 ]; then
    echo "FAIL: no screenshot was taken while the window was up"
    exit 1
fi
ppms=""
i=1
while [ "$i" -le "$count" ]; do
    if [ -s "$work/shot$i.xwd" ] && xwdtopnm <"$work/shot$i.xwd" >"$work/shot$i.ppm" 2>/dev/null; then
        ppms="$ppms $work/shot$i.ppm"
    fi
    i=$((i + 1))
done
if [ -z "$ppms" ]; then
    echo "FAIL: no capture is a picture"
    exit 1
fi
# The background is the palette's "States.Background" (0.012, 0.016, 0.035).
# shellcheck disable=SC2086
python3 "$checker" 3,4,9 $ppms >"$work/check.out"
status=$?
cat "$work/check.out"
if [ -n "$keep" ]; then
    pnmtopng <"$(head -n 1 "$work/check.out")" >"$keep" 2>/dev/null
fi
exit $status

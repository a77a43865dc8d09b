#!/usr/bin/env python3
"""Plays the first moves of a match in the game's window as a player would, under a virtual X
server: starts `quorvel --new-match` with the player on Western Europe (France is its capital),
waits until the match shows, clicks France through the X server's XTest extension, and checks
that the tile takes its selected look (a lighter shade that pulses) for as long as it stays
selected; a second click on it deselects it and gives its look back.
Screenshots are taken with xwd. Then the game is asked to stop and must exit cleanly, with the
match saved.
Usage: select_nation.py <quorvel binary> [png to keep]"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_globe_screenshot import read_ppm  # noqa: E402

# France seen by the menu camera, which the match camera starts from (window pixels from the
# top-left corner of the 1280 x 720 screen).
SPOT = (585, 265)


# How much longer every wait may take: the sanitize build's window tests run several times
# slower than the game (set by the tests' CMake).
SLOWDOWN = float(os.environ.get("QUORVEL_TEST_SLOWDOWN", "1"))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Pointer:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail("no X server to click on")

    def click(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XFlush(self.display)
        time.sleep(0.5)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XFlush(self.display)
        # Long enough for a few frames of the sanitizer build; a tap has no time limit.
        time.sleep(0.6)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.x11.XFlush(self.display)


def shot(work, name):
    """The screen as a PPM file and a pixel reader, or None while nothing can be captured."""
    path = os.path.join(work, name + ".ppm")
    with open(path, "wb") as out:
        capture = subprocess.run("xwd -root -silent | xwdtopnm", shell=True, stdout=out,
                                 stderr=subprocess.DEVNULL)
    if capture.returncode != 0 or os.path.getsize(path) == 0:
        return None
    width, _, pixels = read_ppm(path)

    def at(x, y):
        k = (y * width + x) * 3
        return tuple(pixels[k:k + 3])

    return path, at


def mean(at, spot):
    """The mean colour of the 5 x 5 pixels around the spot."""
    total = [0, 0, 0]
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            for c, v in enumerate(at(spot[0] + dx, spot[1] + dy)):
                total[c] += v
    return tuple(v / 25.0 for v in total)


def spot_colour(at):
    """The mean colour of a 5 x 5 square round the spot."""
    return mean(at, SPOT)


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


def settled(work, name, timeout, accept=lambda colour: True):
    """The spot's colour once two captures half a second apart agree (and `accept` it), with the
    later capture."""
    deadline = time.time() + timeout * SLOWDOWN
    previous = None
    while time.time() < deadline:
        time.sleep(0.5)
        taken = shot(work, name)
        if taken is None:
            continue
        colour = spot_colour(taken[1])
        if previous is not None and distance(colour, previous) < 3 and accept(colour):
            return colour, taken[0]
        previous = colour
    fail("the spot at %s never settled: last %s" % (SPOT, previous))


def main(play=None, keeps=1):
    """Runs `play(game, keep, ..., work)` (this script's own by default) in a fresh work folder, with
    the `keeps` pngs to keep that the command line names after the binary ("" for any it leaves out)."""
    game = sys.argv[1]
    kept = [sys.argv[i] if len(sys.argv) > i else "" for i in range(2, 2 + keeps)]
    work = tempfile.mkdtemp()
    try:
        (play or run)(game, *kept, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def start_game(game, arguments, work):
    """The windowed game with the software renderer and no sound, its data in `work`."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    env["SDL_AUDIODRIVER"] = "dummy"
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    with open(os.path.join(work, "game.log"), "w") as log:
        return subprocess.Popen([game] + arguments + ["--data-dir", os.path.join(work, "data")], stdout=log,
                                stderr=log, env=env)


def still_running(process, work):
    """Fails, with the game's log, when the game has exited already."""
    if process.poll() is not None:
        fail("the game exited with %s: %s" % (process.returncode, open(os.path.join(work, "game.log")).read()))


def stop_game(process, work):
    """Asks the game to stop; it must exit cleanly."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    try:
        status = process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the game did not stop when asked")
    if status != 0:
        fail("the game exited with %s: %s" % (status, open(os.path.join(work, "game.log")).read()))


def run(game, keep, work):
    process = start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = Pointer()
        # The window opens on the menu's globe, where France is a free country's earthy shade;
        # once the match is set up it shows in the player's blue.
        before, _ = settled(work, "before", 120, lambda colour: colour[2] - colour[0] > 60)
        still_running(process, work)
        selected_shot = None
        # Under the sanitizers on a loaded machine the match's first moments can take the
        # selection away again; a second try then must hold.
        for attempt in range(2):
            pointer.click(*SPOT)
            time.sleep(1)
            selected_shot, lost = None, None
            for i in range(4):
                taken = shot(work, "selected%d" % i)
                if taken is None:
                    continue
                selected = spot_colour(taken[1])
                print("France before the click %s, selected %s" % (before, selected))
                if distance(selected, before) < 30:
                    lost = selected
                    break
                selected_shot = taken[0]
                time.sleep(0.4)
            if lost is None:
                break
            if selected_shot is None or attempt == 1:
                fail("the click on France did not give it the selected look: %s, then %s" % (before, lost))
            print("the selection went at the match's start; France clicked again")
        if selected_shot is None:
            fail("no capture after the click")
        pointer.click(*SPOT)
        again, _ = settled(work, "deselected", 30)
        print("France clicked again %s" % (again,))
        if distance(again, before) > 10:
            fail("a second click did not give France its look back: %s, then %s" % (before, again))
        if keep:
            subprocess.run("pnmtopng <'%s' >'%s'" % (selected_shot, keep), shell=True)
    finally:
        stop_game(process, work)
    # Asked to stop as the desktop does at a logout: the match was saved as at the window's close.
    save = os.path.join(work, "data", "GameSave.qv")
    if not os.path.exists(save) or '"Base64GameData":"' not in open(save).read():
        fail("the running match was not saved when the game was asked to stop")
    print("PASS")


if __name__ == "__main__":
    main()

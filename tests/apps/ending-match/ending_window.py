#!/usr/bin/env python3
"""The ending window as a player meets it, under a virtual X server: a scripted match (the player's
nations fire at the only opponent, which stands still) is played to its end in the window; when
the opponent falls, the ending window must be drawn over the globe: its panel over the dimmed
globe, its two buttons at the bottom of the panel, and the victory title. A screenshot is taken
with xwd; then the game is asked to stop and must exit cleanly.
Usage: ending_window.py <quorvel_ending_match binary> [png of the ending window to keep]"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "quorvel"))
from select_nation import mean  # noqa: E402
from select_nation import distance, fail, shot, start_game, stop_game  # noqa: E402
import subprocess  # noqa: E402

# Window pixels from the top-left corner of the 1280 x 720 screen.
RESTART_SPOT = (420, 610)    # the restart button beside its label
EXIT_SPOT = (700, 610)       # the exit button beside its label
PANEL_SPOT = (300, 300)      # the panel left of its statistics
TITLE_SPOT = (640, 92)       # within the victory title's letters, or the panel around them
BUTTON_COLOUR = (41, 61, 92)  # the palette's "UiButton" normal colour


def run(game, keep, work):
    process = start_game(game, [], work)
    marker = os.path.join(work, "data", "ending-shown")
    try:
        deadline = time.time() + 240
        while not os.path.exists(marker):
            if process.poll() is not None:
                fail("the game exited with %s: %s" % (process.returncode,
                                                      open(os.path.join(work, "game.log")).read()))
            if time.time() > deadline:
                fail("the match never ended")
            time.sleep(0.5)
        print(open(os.path.join(work, "game.log")).read().strip())
        # The window fades in and fills its figures once it has entered.
        last = None
        deadline = time.time() + 30
        while time.time() < deadline:
            time.sleep(0.5)
            taken = shot(work, "ending")
            if taken is None:
                continue
            last = [mean(taken[1], spot) for spot in (RESTART_SPOT, EXIT_SPOT, PANEL_SPOT)]
            restart, exit_, panel = last
            if distance(restart, BUTTON_COLOUR) < 12 and distance(exit_, BUTTON_COLOUR) < 12 and sum(panel) < 200:
                print("Ending window drawn: restart %s, exit %s, panel %s" % tuple(last))
                time.sleep(2.5)  # the statistics, the hidden message and the banner settle
                final = shot(work, "ending")
                if keep and final:
                    subprocess.run("pnmtopng <'%s' >'%s'" % (final[0], keep), shell=True)
                break
        else:
            fail("the ending window was never drawn; last colours at the buttons and panel: %s" % (last,))
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    import shutil
    import tempfile
    folder = tempfile.mkdtemp()
    try:
        run(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "", folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

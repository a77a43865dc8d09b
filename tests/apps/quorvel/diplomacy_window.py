#!/usr/bin/env python3
"""Negotiates a pact as a player would, under a virtual X server: starts `quorvel --new-match`
(the player on Western Europe against one computer opponent), clicks the HUD's diplomacy button
through the X server's XTest extension and checks that the diplomacy window is drawn, clicks the
opponent's button on the circle and the negotiate button, and waits the talks' 15 seconds. The
pact's treaty line, in the player's pact colour, must then be drawn on the globe beside the window
(and nowhere before the talks), and stay there once the window is closed with its close button.
Screenshots are taken with xwd. Then the game is asked to stop and must exit cleanly.
Usage: diplomacy_window.py <quorvel binary> [png of the pact to keep] [png of the closed window to keep]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_pause import BUTTON_COLOUR, PAUSE_SPOT, watch  # noqa: E402
from select_nation import Pointer, distance, fail, main, mean, start_game, still_running, stop_game  # noqa: E402

# Window pixels from the top-left corner of the 1280 x 720 screen (the screens are authored at
# that size): the HUD's diplomacy button, and on the diplomacy window the circle's centre at
# (310, 340) with the buttons 190 pixels from it, the first opponent's at 300 degrees.
DIPLOMACY_BUTTON = (86, 38)
DIPLOMACY_SPOT = (26, 52)        # the diplomacy button beside its label
OPPONENT_BUTTON = (405, 505)
OPPONENT_FRAME = (378, 505)      # the opponent button's frame beside its emblem
NEGOTIATE_BUTTON = (310, 622)
CLOSE_BUTTON = (530, 44)
PANEL_SPOT = (560, 200)          # the window's panel over the globe, right of the circle
# Where the globe shows beside the window.
GLOBE_AREA = (640, 90, 1270, 650)


def line_pixels(at, area=GLOBE_AREA):
    """Pixels of the player's pact colour ("Diplomacy.Player", 0.35 1.0 0.85) in the area, every
    second pixel each way."""
    count = 0
    for y in range(area[1], area[3], 2):
        for x in range(area[0], area[2], 2):
            r, g, b = at(x, y)
            if g >= 215 and r <= 150 and 150 <= b <= 245 and g - r >= 90:
                count += 1
    return count


def run(game, keep_pact, keep_closed, work):
    process = start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = Pointer()
        _, before = watch(work, "hud", 120, lambda at: (
            distance(mean(at, PAUSE_SPOT), BUTTON_COLOUR) < 12 and distance(mean(at, DIPLOMACY_SPOT), BUTTON_COLOUR) < 12,
            (line_pixels(at), mean(at, PANEL_SPOT))))
        before, globe_at_panel = before
        print("HUD drawn; pact-coloured pixels on the globe before any pact: %d" % before)
        if before > 5:
            fail("the globe shows the pact colour before any pact (%d pixels)" % before)

        pointer.click(*DIPLOMACY_BUTTON)
        _, frame = watch(work, "window", 30, lambda at: (
            distance(mean(at, OPPONENT_FRAME), BUTTON_COLOUR) < 100 and distance(mean(at, OPPONENT_FRAME), mean(at, PANEL_SPOT)) > 60
            and distance(mean(at, PANEL_SPOT), globe_at_panel) > 40,
            (mean(at, OPPONENT_FRAME), mean(at, PANEL_SPOT))))
        print("Diplomacy window drawn: opponent button %s, panel %s" % frame)

        pointer.click(*OPPONENT_BUTTON)
        time.sleep(0.5)
        pointer.click(*NEGOTIATE_BUTTON)
        started = time.time()
        pact, drawn = watch(work, "pact", 90, lambda at: (line_pixels(at) > 40, line_pixels(at)))
        print("Treaty line drawn after %.1f s: %d pact-coloured pixels on the globe" % (time.time() - started, drawn))
        if time.time() - started < 12:
            fail("the line came before the talks' 15 seconds were over")
        if keep_pact:
            subprocess.run("pnmtopng <'%s' >'%s'" % (pact, keep_pact), shell=True)

        # Closed, the HUD's diplomacy button is no longer dimmed under the window's panel.
        pointer.click(*CLOSE_BUTTON)
        closed, drawn = watch(work, "closed", 30, lambda at: (
            distance(mean(at, DIPLOMACY_SPOT), BUTTON_COLOUR) < 12 and line_pixels(at) > 40, line_pixels(at)))
        print("Window closed; the line stays: %d pixels" % drawn)
        if keep_closed:
            subprocess.run("pnmtopng <'%s' >'%s'" % (closed, keep_closed), shell=True)
        still_running(process, work)
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run, keeps=2)

#!/usr/bin/env python3
"""The game's first screen as a player meets it, under a virtual X server: starts `quorvel`, waits
until the Intro window is drawn over the globe (its panel and its Continue button in their palette
colours), clicks the button through the X server's XTest extension and checks that the window
closes (the globe shows where the button was) and the main menu follows (its New game button). Then the game is asked to stop and must exit
cleanly. Screenshots are taken with xwd.
Usage: intro_window.py <quorvel binary> [png of the Intro window to keep]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from select_nation import (  # noqa: E402
    Pointer, SLOWDOWN, distance, fail, main, mean, shot, start_game, still_running, stop_game)

# Window pixels from the top-left corner of the 1280 x 720 screen: a point of the Continue
# button beside its label (over the globe), and a point of the panel beside the globe.
BUTTON = (548, 628)
PANEL = (360, 600)
# The main menu's New game button, beside its label.
NEW_GAME = (76, 160)
# The palette's "UiButton" normal colour, and the background ("States.Background") that the
# panel ("Ui.Panel", 86 % opaque) darkens less than it covers.
BUTTON_COLOUR = (41, 61, 92)
BACKGROUND = (3, 4, 9)


def wait_for(work, name, timeout, condition):
    deadline = time.time() + timeout * SLOWDOWN
    last = None
    while time.time() < deadline:
        time.sleep(0.4)
        taken = shot(work, name)
        if taken is None:
            continue
        last = (mean(taken[1], BUTTON), mean(taken[1], PANEL))
        if condition(*last):
            return taken[0], last
    fail("%s: never seen; last button and panel colours %s" % (name, last))


def run(game, keep, work):
    process = start_game(game, [], work)
    try:
        pointer = Pointer()
        # The Intro fades in over the globe: the button in its colour, the panel dark.
        intro, colours = wait_for(work, "intro", 120,
                                  lambda button, panel: distance(button, BUTTON_COLOUR) < 15 and distance(panel, BACKGROUND) > 15)
        print("Intro drawn: button %s, panel %s" % colours)
        still_running(process, work)
        if keep:
            subprocess.run("pnmtopng <'%s' >'%s'" % (intro, keep), shell=True)
        pointer.click(*BUTTON)
        _, after = wait_for(work, "closed", 30, lambda button, panel: distance(button, BUTTON_COLOUR) > 12)
        print("After the click: button spot %s, panel spot %s" % after)
        deadline = time.time() + 30 * SLOWDOWN
        menu = None
        while time.time() < deadline:
            time.sleep(0.4)
            taken = shot(work, "menu")
            if taken is not None:
                menu = mean(taken[1], NEW_GAME)
                if distance(menu, BUTTON_COLOUR) < 15:
                    break
        else:
            fail("the main menu did not follow the intro: %s" % (menu,))
        print("The main menu follows: New game button %s" % (menu,))
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run)

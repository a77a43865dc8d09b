#!/usr/bin/env python3
"""The main menu's hub as a player meets it, under a virtual X server, with real pointer events
(the X server's XTest extension): past the intro, the mouse wheel over the menu scrolls down to
the hub (its choose-your-faction button shows), the back-to-top button scrolls back up to the
menu, the Credits button opens the credits, whose lines turn by themselves, and Back returns to
the menu. No link is clicked: nothing here reaches the network.
Usage: menu_hub.py <quorvel binary> [folder to keep the pictures in]"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_to_match import BUTTON, INTRO_CONTINUE, NEW_GAME_FACE, click, keep_png, mean, wait_for  # noqa: E402
from select_nation import Pointer, distance, fail, main, shot, start_game, stop_game  # noqa: E402

# Window pixels (from the top-left corner of the 1280 x 720 screen).
MENU_PANEL = (200, 400)
SELECT_FACTION_FACE = (100, 210)
BACK_TO_TOP = (1140, 40)
CREDITS = (200, 472)
CREDITS_BACK, CREDITS_BACK_FACE = (140, 658), (62, 658)
# Where the credits' lines roll past.
CREDITS_BAND = (380, 60, 900, 660)


def wheel(pointer, spot, notches, down=True):
    """Turns the mouse wheel over the spot (X buttons 4 up, 5 down)."""
    pointer.xtst.XTestFakeMotionEvent(pointer.display, -1, spot[0], spot[1], 0)
    pointer.x11.XFlush(pointer.display)
    time.sleep(0.3)
    for _ in range(notches):
        for press in (1, 0):
            pointer.xtst.XTestFakeButtonEvent(pointer.display, 5 if down else 4, press, 0)
            pointer.x11.XFlush(pointer.display)
            time.sleep(0.08)


def band_changed(first, second):
    """How many sampled pixels of the credits' band differ between two captures."""
    changed = 0
    for y in range(CREDITS_BAND[1], CREDITS_BAND[3], 8):
        for x in range(CREDITS_BAND[0], CREDITS_BAND[2], 8):
            if distance(first(x, y), second(x, y)) > 60:
                changed += 1
    return changed


def run(game, keep, work):
    process = start_game(game, ["--frames", "20000"], work)
    try:
        pointer = Pointer()
        wait_for(process, work, "intro", INTRO_CONTINUE)
        click(pointer, INTRO_CONTINUE)
        keep_png(wait_for(process, work, "main menu", NEW_GAME_FACE), keep, "main-menu.png")
        # A new player has no faction: the hub shows the button to choose one.
        wheel(pointer, MENU_PANEL, 16)
        keep_png(wait_for(process, work, "the hub", SELECT_FACTION_FACE), keep, "main-menu-hub.png")
        taken = shot(work, "hub")
        if taken is None or distance(mean(taken[1], NEW_GAME_FACE), BUTTON) < 15:
            fail("the menu's New game button is still where it was after scrolling to the hub")
        click(pointer, BACK_TO_TOP)
        wait_for(process, work, "back at the menu", NEW_GAME_FACE)
        click(pointer, CREDITS)
        keep_png(wait_for(process, work, "the credits", CREDITS_BACK_FACE), keep, "credits.png")
        first = shot(work, "credits-a")
        # The credits turn by themselves once nobody touches anything.
        time.sleep(6)
        second = shot(work, "credits-b")
        if first is None or second is None:
            fail("no capture of the credits")
        moved = band_changed(first[1], second[1])
        print("credits: %d sampled pixels changed while they turned" % moved)
        if moved < 20:
            fail("the credits did not turn by themselves")
        keep_png(second[0], keep, "credits-turning.png")
        click(pointer, CREDITS_BACK)
        wait_for(process, work, "the menu after the credits", NEW_GAME_FACE)
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run)

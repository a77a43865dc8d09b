#!/usr/bin/env python3
"""The developer build's main-menu actions as a developer meets them, under a virtual X server, with
real pointer and key events (the X server's XTest extension): past the intro, Tab shows the panel of
developer actions right of the globe; Unlock all stores every superpower as played and won; a
garbled saved match typed into its field and loaded is refused (the log says so) and the main menu
stands again, telling the player the saved match could not be read.
Usage: developer_menu.py <quorvel binary> [png of the panel to keep]"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_to_match import INTRO_CONTINUE, NEW_GAME_FACE, click, mean, wait_for  # noqa: E402
from newsletter_signup import Typist  # noqa: E402
from select_nation import Pointer, distance, fail, main, shot, start_game, stop_game  # noqa: E402

# Window pixels (from the top-left corner of the 1280 x 720 screen), in the panel right of the globe.
UNLOCK_ALL = (1100, 66)
SAVE_FIELD = (1100, 144)
LOAD_SAVE = (1100, 178)
PANEL_SPOTS = [UNLOCK_ALL, (1100, 110), LOAD_SAVE]


def panel_drawn(taken, before):
    return all(distance(mean(taken[1], spot), mean(before[1], spot)) > 20 for spot in PANEL_SPOTS)


def run(game, keep, work):
    process = start_game(game, ["--frames", "30000"], work)
    try:
        pointer = Pointer()
        keyboard = Typist(pointer)
        wait_for(process, work, "intro", INTRO_CONTINUE)
        click(pointer, INTRO_CONTINUE)
        wait_for(process, work, "main menu", NEW_GAME_FACE)
        before = shot(work, "menu")
        keyboard.press("Tab")
        time.sleep(1.0)
        shown = shot(work, "panel")
        if keep and shown:
            subprocess.run("pnmtopng <'%s' >'%s'" % (shown[0], keep), shell=True)
        if shown is None or not panel_drawn(shown, before):
            fail("Tab drew no panel of developer actions")
        click(pointer, UNLOCK_ALL)
        click(pointer, SAVE_FIELD)
        keyboard.type("garbled")
        click(pointer, LOAD_SAVE)
        log = os.path.join(work, "game.log")
        deadline = time.time() + 60
        while "The saved match could not be read" not in open(log).read():
            if time.time() > deadline or process.poll() is not None:
                fail("the garbled saved match was not refused: " + open(log).read())
            time.sleep(0.5)
        again = wait_for(process, work, "main menu again", NEW_GAME_FACE)
        if keep:
            subprocess.run("pnmtopng <'%s' >'%s'" % (again, keep.replace(".png", "-refused.png")), shell=True)
        if process.poll() is not None:
            fail("the game did not stand the garbled saved match")
    finally:
        stop_game(process, work)
    with open(os.path.join(work, "data", "Progression.qv")) as stored:
        plays = json.load(stored).get("SuperpowerPlayStats", [])
    if not plays or any(int(p.get("WinCount", 0)) != 5 for p in plays):
        fail("Unlock all stored no wins: %s" % plays)
    print("Panel drawn; %d superpowers stored as won; the garbled saved match refused" % len(plays))
    print("PASS")


if __name__ == "__main__":
    main(run)

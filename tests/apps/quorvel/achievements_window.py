#!/usr/bin/env python3
"""The achievements window as a player meets it, under a virtual X server: starts `quorvel` over a
stored progression (three matches played, one won as the USA against three opponents, the USA's
conquest, the hidden message read), clicks through the Intro to the main menu, whose line shows
the share of unlocked achievements, and clicks its Achievements button through the X server's
XTest extension. The window must show its panel over the globe, its progress bar filled to the
unlocked share and the list under its headings; its Back button leads to the main menu again.
Then the game is asked to stop and must exit cleanly. Screenshots are taken with xwd.
Usage: achievements_window.py <quorvel binary> [png of the achievements window to keep]"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_pause import wait_for  # noqa: E402
from intro_window import BUTTON as INTRO_BUTTON, BUTTON_COLOUR, NEW_GAME  # noqa: E402
from select_nation import Pointer, distance, fail, main, start_game, still_running, stop_game  # noqa: E402

# Window pixels from the top-left corner of the 1280 x 720 screen.
ACHIEVEMENTS_BUTTON = (200, 420)
ACHIEVEMENTS_SPOT = (90, 420)      # the main menu's Achievements button beside its label
BAR_FILLED = (320, 113)            # the start of the progress bar, filled
BAR_EMPTY = (760, 113)             # its end, past the unlocked share
BACK_BUTTON = (640, 658)
BACK_SPOT = (560, 658)             # the Back button beside its label
# The palette's "Ui.Title", the bar's fill.
TITLE_COLOUR = (250, 189, 51)

PROGRESSION = {
    "GamesPlayed": "3", "WorldPeaceAchieved": "false", "MaxOpponentsBeaten": "3", "CharactersUnlocked": "16",
    "SuperpowerPlayStats": [{"SuperpowerName": "USA", "PlayCount": "3", "WinCount": "1", "WonHardcore": "false"}],
    "ConqueringAchievementsUnlocked": ["USA"], "MailSubmitted": "false", "Faction": {},
}


def run(game, keep, work):
    data = os.path.join(work, "data")
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "Progression.qv"), "w") as stored:
        json.dump(PROGRESSION, stored)
    process = start_game(game, [], work)
    try:
        pointer = Pointer()
        wait_for(work, "intro", 120, [INTRO_BUTTON], lambda button: distance(button, BUTTON_COLOUR) < 15)
        pointer.click(*INTRO_BUTTON)
        _, colours = wait_for(work, "menu", 30, [NEW_GAME, ACHIEVEMENTS_SPOT],
                              lambda new, achievements: distance(new, BUTTON_COLOUR) < 15
                              and distance(achievements, BUTTON_COLOUR) < 15)
        print("Main menu drawn: New game %s, Achievements %s" % tuple(colours))
        still_running(process, work)

        pointer.click(*ACHIEVEMENTS_BUTTON)
        window, colours = wait_for(
            work, "achievements", 30, [BAR_FILLED, BAR_EMPTY, BACK_SPOT, NEW_GAME],
            lambda filled, empty, back, menu: distance(filled, TITLE_COLOUR) < 40 and distance(empty, TITLE_COLOUR) > 80
            and distance(back, BUTTON_COLOUR) < 15 and distance(menu, BUTTON_COLOUR) > 12)
        print("Achievements window drawn: bar %s filled, %s empty, Back %s" % tuple(colours[:3]))
        if keep:
            subprocess.run("pnmtopng <'%s' >'%s'" % (window, keep), shell=True)

        pointer.click(*BACK_BUTTON)
        _, colours = wait_for(work, "back", 30, [NEW_GAME], lambda new: distance(new, BUTTON_COLOUR) < 15)
        print("Back at the main menu: New game %s" % colours)
        log = open(os.path.join(work, "game.log")).read()
        if "Achievements" in log and "cannot be read" in log:
            fail("an achievements file could not be read: %s" % log)
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run)

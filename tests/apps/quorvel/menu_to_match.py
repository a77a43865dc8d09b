#!/usr/bin/env python3
"""The menus as a player meets them, under a virtual X server, with real pointer events (the X
server's XTest extension): the intro, the main menu's New game, the superpower selection (the
next superpower, one opponent fewer), the superweapon selection (a locked superweapon that takes
no click, then two that do) and its Start match button; the game runs until its --frames are
over and the saved match it leaves must name the chosen superpower and superweapons. Then the game
starts again over the same data folder: the tutorial page about continuing is closed, the main
menu's Continue button continues the match, and the match saved at the stop is that one, played on.
Screenshots are taken with xwd.
Usage: menu_to_match.py <quorvel binary> [folder to keep the menus' pictures in]"""
import base64
import json
import os
import re
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from select_nation import Pointer, distance, fail, main, mean, shot, start_game, stop_game  # noqa: E402

# The palette's "UiButton" normal colour.
BUTTON = (41, 61, 92)
# Window pixels (from the top-left corner of the 1280 x 720 screen) of the buttons a player
# clicks, and of a spot of a button's face beside its label that shows which window is up.
INTRO_CONTINUE = (548, 628)
NEW_GAME, NEW_GAME_FACE = (200, 160), (76, 160)
CONTINUE, CONTINUE_FACE = (200, 212), (76, 212)
NEXT_SUPERPOWER = (1199, 145)
FEWER_OPPONENTS = (1049, 470)
SELECTION_BACK_FACE = (856, 637)
SELECTION_CONTINUE = (1130, 637)
TRIDENT, TSAR, IRON_DOME = (540, 138), (360, 208), (550, 208)
TSAR_FACE = (254, 184)
START_MATCH = (1130, 637)
TUTORIAL_CLOSE, TUTORIAL_CLOSE_FACE = (530, 511), (446, 511)

# The catalogue's superpowers and the superweapons' numbers, as the saved bytes hold them.
SUPERWEAPONS = {200: "Trident", 204: "IronDome", 206: "Tsar"}


def click(pointer, spot):
    """A click, and a moment after it: a busy frame (the camera swinging to a homeland) may take the
    release late, and a release that arrives after the pointer moved on is no click."""
    pointer.click(*spot)
    time.sleep(1.0)


def wait_for(process, work, name, spot, shown=True, timeout=60):
    """Waits until the spot shows a button's face (or, with `shown` False, no longer does)."""
    deadline = time.time() + timeout
    last = None
    while time.time() < deadline:
        if process.poll() is not None:
            fail("%s: the game exited with %s: %s" % (name, process.returncode,
                                                      open(os.path.join(work, "game.log")).read()))
        time.sleep(0.4)
        taken = shot(work, name)
        if taken is None:
            continue
        last = mean(taken[1], spot)
        # Shown in full (a fading window takes no clicks), or gone.
        if (distance(last, BUTTON) < 6 if shown else distance(last, BUTTON) > 15):
            # A moment more, as a player's eye takes: the window's fade has surely ended.
            time.sleep(1.0)
            return taken[0]
    fail("%s: never seen; the spot %s was %s at last" % (name, spot, last))


def play_until_exit(process, work, pointer, timeout=240):
    """Lets the match run until the game's frames are over, closing the tutorial pages that pause
    it as they come up, as a player reading them does; the game must exit cleanly."""
    deadline = time.time() + timeout
    while process.poll() is None and time.time() < deadline:
        time.sleep(1.0)
        taken = shot(work, "playing")
        if taken is not None and distance(mean(taken[1], TUTORIAL_CLOSE_FACE), BUTTON) < 6:
            click(pointer, TUTORIAL_CLOSE)
    if process.poll() is None:
        process.kill()
        fail("the game did not stop after its frames")
    if process.returncode != 0:
        fail("the game exited with %s: %s" % (process.returncode, open(os.path.join(work, "game.log")).read()))


def keep_png(ppm, keep, name):
    if keep:
        subprocess.run("pnmtopng <'%s' >'%s'" % (ppm, os.path.join(keep, name)), shell=True)


def saved_match(work):
    """The saved match's superpower name and superweapons, and its bytes."""
    path = os.path.join(work, "data", "GameSave.qv")
    if not os.path.exists(path):
        fail("no saved match was written: %s; %s" % (os.listdir(os.path.join(work, "data")), open(os.path.join(work, "game.log")).read()[-1500:]))
    found = re.search(r'"Base64GameData":"([^"]+)"', open(path).read())
    if not found:
        fail("the saved match is empty: %s" % open(path).read())
    data = base64.b64decode(found.group(1))
    superpower, first, second = struct.unpack("<iii", data[:12])
    here = os.path.dirname(os.path.abspath(__file__))
    catalogue = json.load(open(os.path.join(here, "..", "..", "..", "Assets", "Scenes", "Bootstrap.json")))
    names = {entry["id"]: entry["name"] for entry in catalogue["superpowers"]}
    return names.get(superpower), [SUPERWEAPONS.get(first), SUPERWEAPONS.get(second)], data


def new_match(game, keep, work, pointer):
    process = start_game(game, ["--frames", "3000"], work)
    wait_for(process, work, "intro", INTRO_CONTINUE)
    click(pointer, INTRO_CONTINUE)
    keep_png(wait_for(process, work, "main menu", NEW_GAME_FACE), keep, "desktop-main-menu.png")
    click(pointer, NEW_GAME)
    wait_for(process, work, "superpower selection", SELECTION_BACK_FACE)
    click(pointer, NEXT_SUPERPOWER)
    click(pointer, FEWER_OPPONENTS)
    time.sleep(1.5)
    taken = shot(work, "chosen")
    keep_png(taken[0] if taken else None, keep, "desktop-superpower-selection.png")
    click(pointer, SELECTION_CONTINUE)
    wait_for(process, work, "superweapon selection", TSAR_FACE)
    for spot in (TRIDENT, TSAR, IRON_DOME):
        click(pointer, spot)
    time.sleep(1)
    taken = shot(work, "weapons")
    keep_png(taken[0] if taken else None, keep, "desktop-superweapon-selection.png")
    click(pointer, START_MATCH)
    # The menus close and the match runs until the frames are over; the match saves itself.
    wait_for(process, work, "the match", TSAR_FACE, shown=False)
    play_until_exit(process, work, pointer)
    name, weapons, data = saved_match(work)
    print("Saved after --frames: %s with %s" % (name, weapons))
    if name != "Russia" or weapons != ["Tsar", "IronDome"]:
        fail("the saved match is not the one chosen in the menus: %s with %s" % (name, weapons))
    return data


def continued_match(game, work, pointer, first):
    process = start_game(game, ["--frames", "1800"], work)
    try:
        wait_for(process, work, "intro again", INTRO_CONTINUE)
        click(pointer, INTRO_CONTINUE)
        # A saved match brings up the tutorial page about continuing over the main menu, once.
        wait_for(process, work, "tutorial", TUTORIAL_CLOSE_FACE)
        click(pointer, TUTORIAL_CLOSE)
        wait_for(process, work, "continue button", CONTINUE_FACE)
        click(pointer, CONTINUE)
        wait_for(process, work, "the continued match", NEW_GAME_FACE, shown=False)
        # The match plays on until the frames are over, and saves itself.
        play_until_exit(process, work, pointer)
    finally:
        stop_game(process, work)
    name, weapons, data = saved_match(work)
    print("Saved after the continue: %s with %s" % (name, weapons))
    if name != "Russia" or weapons != ["Tsar", "IronDome"]:
        fail("the continued match is not the saved one: %s with %s" % (name, weapons))
    if data == first:
        fail("the saved match did not change: the continue did not play it on")


def run(game, keep, work):
    pointer = Pointer()
    first = new_match(game, keep, work, pointer)
    continued_match(game, work, pointer, first)
    print("PASS")


if __name__ == "__main__":
    main(run)

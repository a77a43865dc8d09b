#!/usr/bin/env python3
"""The match's screens as a player meets them, under a virtual X server: starts `quorvel --new-match`,
waits until the HUD is drawn over the globe (the pause and fast-forward buttons at the top right,
the row of ability buttons at the bottom), clicks the pause button through the X server's XTest
extension and checks that the pause window is drawn over the dimmed HUD (its panel and its resume
button); a click on the resume button takes it away again. Then the game is asked to stop and
must exit cleanly. Screenshots are taken with xwd.
Usage: hud_pause.py <quorvel binary> [png of the HUD to keep] [png of the pause window to keep]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from select_nation import (  # noqa: E402
    Pointer, SLOWDOWN, distance, fail, main, mean, shot, start_game, still_running, stop_game)

# Window pixels from the top-left corner of the 1280 x 720 screen.
PAUSE_BUTTON = (1208, 38)
PAUSE_SPOT = (1160, 22)          # the pause button beside its label
FAST_FORWARD_SPOT = (1040, 22)   # the fast-forward toggle beside its label
ABILITY_SPOT = (455, 695)        # the Dravel strike button beside its texts
RESUME_BUTTON = (640, 345)
RESUME_SPOT = (500, 330)         # the resume button beside its label
PANEL_SPOT = (450, 120)          # the pause panel above its title, over the globe
# The palette's "UiButton" normal colour; the shade and panel darken what lies below them.
BUTTON_COLOUR = (41, 61, 92)


def watch(work, name, timeout, look, describe=lambda seen: "last %s" % (seen,)):
    """The first capture of which `look(at)` gives (True, what it saw), as (its ppm, what it saw);
    fails with `describe` of the last that it saw when none comes in time."""
    deadline = time.time() + timeout * SLOWDOWN
    last = None
    while time.time() < deadline:
        time.sleep(0.4)
        taken = shot(work, name)
        if taken is None:
            continue
        last = look(taken[1])
        if last[0]:
            return taken[0], last[1]
    fail("%s: never seen; %s" % (name, describe(last[1] if last else None)))


def wait_for(work, name, timeout, spots, condition):
    """The first capture whose colours at `spots` meet `condition`, as (its ppm, the colours)."""
    def look(at):
        colours = [mean(at, spot) for spot in spots]
        return condition(*colours), colours
    return watch(work, name, timeout, look, lambda colours: "last colours at %s: %s" % (spots, colours))


def run(game, keep_hud, keep_pause, work):
    process = start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = Pointer()
        hud_spots = [PAUSE_SPOT, FAST_FORWARD_SPOT, ABILITY_SPOT, PANEL_SPOT]
        hud, colours = wait_for(
            work, "hud", 120, hud_spots,
            lambda pause, fast, ability, panel: all(distance(c, BUTTON_COLOUR) < 12 for c in (pause, fast, ability)))
        print("HUD drawn: pause %s, fast forward %s, ability %s" % tuple(colours[:3]))
        still_running(process, work)
        # The fog of war fades in over the match's first seconds: the globe's colour there once it has.
        time.sleep(4)
        _, settled = wait_for(work, "globe", 30, [PANEL_SPOT], lambda panel: True)
        globe_at_panel = settled[0]
        if keep_hud:
            subprocess.run("pnmtopng <'%s' >'%s'" % (hud, keep_hud), shell=True)

        pointer.click(*PAUSE_BUTTON)
        pause_spots = [RESUME_SPOT, PANEL_SPOT, ABILITY_SPOT]
        paused, colours = wait_for(
            work, "paused", 30, pause_spots,
            lambda resume, panel, ability: distance(resume, BUTTON_COLOUR) < 12 and distance(panel, globe_at_panel) > 60
            and distance(ability, BUTTON_COLOUR) > 20 and sum(ability) > 30)
        print("Pause window drawn: resume %s, panel %s (the globe was %s), dimmed ability %s"
              % (colours[0], colours[1], globe_at_panel, colours[2]))
        if keep_pause:
            subprocess.run("pnmtopng <'%s' >'%s'" % (paused, keep_pause), shell=True)

        # Resumed, the spot shows the globe again, not the pause panel (the fog of war may have
        # darkened the globe meanwhile, so it is not compared with the globe before the pause).
        panel_colour = colours[1]
        pointer.click(*RESUME_BUTTON)
        _, colours = wait_for(work, "resumed", 30, [ABILITY_SPOT, PANEL_SPOT],
                              lambda ability, panel: distance(ability, BUTTON_COLOUR) < 12 and distance(panel, panel_colour) > 40)
        print("After resume: ability %s, panel spot %s" % tuple(colours))
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run, keeps=2)

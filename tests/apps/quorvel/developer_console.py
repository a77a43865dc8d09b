#!/usr/bin/env python3
"""The developer build's console as a developer meets it, under a virtual X server, with real key
events (the X server's XTest extension): in a match, Tab shows the console, "freeze maybe" and
Return print the reply "Invalid argument" and "immortal" turns immortality on; the console's lines
are drawn over the match. Screenshots are taken with xwd.
Usage: developer_console.py <quorvel binary> [png of the console to keep]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from newsletter_signup import Typist  # noqa: E402
from select_nation import Pointer, distance, fail, main, shot, start_game, stop_game  # noqa: E402
from intro_window import mean  # noqa: E402

# A spot of the console's backdrop below its buttons.
BACKDROP = (640, 600)


def run(game, keep, work):
    process = start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = Pointer()
        keyboard = Typist(pointer)
        time.sleep(25)
        before = shot(work, "match")
        if before is None or process.poll() is not None:
            fail("no match to open the console over")
        keyboard.press("Tab")
        time.sleep(1.0)
        pointer.click(640, 17)  # the entry
        keyboard.type("freeze maybe")
        keyboard.press("Return")
        keyboard.type("immortal")
        keyboard.press("Return")
        time.sleep(1.5)
        shown = shot(work, "console")
        if keep and shown:
            subprocess.run("pnmtopng <'%s' >'%s'" % (shown[0], keep), shell=True)
        if distance(mean(shown[1], BACKDROP), mean(before[1], BACKDROP)) < 20:
            fail("the console's backdrop is not drawn")
        yellow = 0
        for y in range(80, 300, 2):
            for x in range(0, 400, 2):
                r, g, b = shown[1](x, y)
                if r > 200 and g > 190 and b < 80:
                    yellow += 1
        if yellow < 20:
            fail("no reply printed in yellow (%d pixels)" % yellow)
        print("Console drawn with %d yellow reply pixels" % yellow)
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run)

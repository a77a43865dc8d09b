#!/usr/bin/env python3
"""The developer build's console as a developer meets it, under a virtual X server, with real key
events (the X server's XTest extension): in a match, Tab shows the console, "freeze maybe" and
Return print the reply "Invalid argument" and "immortal" turns immortality on; the console's lines
are drawn over the match. The send-logs button in the bottom left corner hands the log on (the log
has the desktop show the log's folder) and goes with "stealth". Screenshots are taken with xwd.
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
# The send-logs button's face, and a spot of the match beside it.
SEND_LOGS = (100, 680)
BESIDE_SEND_LOGS = (100, 600)


def file_manager(work):
    """A stand-in for the desktop's file manager opener: it notes the folder it was asked to show."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder)
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as script:
        script.write('#!/bin/sh\nprintf "%%s\\n" "$1" > "%s"\n' % os.path.join(work, "opened.txt"))
    os.chmod(opener, 0o755)
    os.environ["PATH"] = folder + os.pathsep + os.environ.get("PATH", "")


def run(game, keep, work):
    file_manager(work)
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
        # Both replies: one alone (the entry losing the keyboard after the first) leaves about 50.
        if yellow < 90:
            fail("not both replies printed in yellow (%d pixels)" % yellow)
        print("Console drawn with %d yellow reply pixels" % yellow)

        keyboard.press("Tab")  # the console away, the match and the send-logs button stay
        time.sleep(1.0)
        with_button = shot(work, "send-logs")
        if distance(mean(with_button[1], SEND_LOGS), mean(with_button[1], BESIDE_SEND_LOGS)) < 20:
            fail("no send-logs button drawn")
        pointer.click(*SEND_LOGS)
        opened = os.path.join(work, "opened.txt")
        deadline = time.time() + 20
        while not os.path.exists(opened):
            if time.time() > deadline:
                fail("the send-logs button handed no log on")
            time.sleep(0.5)
        time.sleep(0.5)
        if os.path.realpath(open(opened).read().strip()) != os.path.realpath(os.path.join(work, "data")):
            fail("the send-logs button showed another folder than the log's: " + open(opened).read())
        keyboard.press("Tab")
        time.sleep(0.5)
        pointer.click(640, 17)
        keyboard.type("stealth")
        keyboard.press("Return")
        keyboard.press("Tab")
        time.sleep(1.0)
        stealthy = shot(work, "stealth")
        if distance(mean(stealthy[1], SEND_LOGS), mean(with_button[1], SEND_LOGS)) < 20:
            fail("the send-logs button is still drawn while the console is stealthy")
        print("Send-logs button drawn, used and gone with stealth")
    finally:
        stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    main(run)

#!/usr/bin/env python3
"""Plays an attack in the game's window as a player would, under a virtual X server, in two
matches: with the mouse (a click on France opens its ring of actions, a click on its Attack
button aims, a press held on Algeria launches) and with the keys (LeftShift+A selects every idle
nation and opens the ring, the Attack key aims, the held press launches). Each match is then asked
to stop, which saves it: the saved match must hold a rocket in flight, and none before the
attack. A third match expands: France's ring, its Expand key, a click on Italy; its saved match
holds the expansion. The ring is captured after it opens.
Usage: launch_attack.py <quorvel binary> [png of the open ring to keep]"""
import base64
import json
import ctypes
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import select_nation as play  # noqa: E402

# Algeria, a free country within the reach of France's and Spain's rockets (window pixels).
TARGET = (560, 420)
# The colour of a ring button's disc.
DISC = (41, 61, 92)
# Italy's west coast, a free neighbour of France.
NEIGHBOUR = (628, 294)
# The tutorial window's close button and a spot of its face beside its label.
TUTORIAL_CLOSE, TUTORIAL_CLOSE_FACE = (530, 511), (446, 511)
# The type indices of the offenders' and the expansions' blocks in a saved match.
OFFENDERS = 6
EXPANSIONS = 17


class Keyboard:
    def __init__(self, pointer):
        self.x11 = pointer.x11
        self.xtst = pointer.xtst
        self.display = pointer.display
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)
        self.x11.XFlush(self.display)
        time.sleep(0.25)

    def press(self, name):
        self.key(name, True)
        self.key(name, False)


def hold(pointer, x, y, seconds):
    """A press held still: the attack's confirmation."""
    pointer.xtst.XTestFakeMotionEvent(pointer.display, -1, x, y, 0)
    pointer.x11.XFlush(pointer.display)
    time.sleep(0.4)
    pointer.xtst.XTestFakeButtonEvent(pointer.display, 1, 1, 0)
    pointer.x11.XFlush(pointer.display)
    time.sleep(seconds)
    pointer.xtst.XTestFakeButtonEvent(pointer.display, 1, 0, 0)
    pointer.x11.XFlush(pointer.display)


def attack_button(work, name, centre):
    """The Attack button, the ring's first option, straight above the ring's centre: the middle
    of the disc-coloured pixels found there, with the capture; None while the ring is not shown."""
    taken = play.shot(work, name)
    if taken is None:
        return None
    at = taken[1]
    found = []
    for y in range(max(centre[1] - 170, 0), centre[1] - 20):
        for x in range(centre[0] - 20, centre[0] + 21):
            if play.distance(at(x, y), DISC) < 12:
                found.append((x, y))
    if len(found) < 40:
        return None
    # The topmost disc only: the pixels within a button's height of the first one found.
    top = found[0][1]
    disc = [p for p in found if p[1] < top + 50]
    xs = sorted(p[0] for p in disc)
    ys = sorted(p[1] for p in disc)
    return (xs[len(xs) // 2], ys[len(ys) // 2]), taken[0]


def wait_for_button(work, name, centre, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        time.sleep(0.4)
        found = attack_button(work, name, centre)
        if found:
            return found
    play.fail("the ring did not open with its Attack button above %s" % (centre,))


def saved_count(work, kind):
    """The models of a kind in the saved match of `work`: the frame is the match description, then one
    block per saved kind (type index, count, then per model its id, patch length and patch); the
    description's length is found as the one after which the blocks fill the frame exactly."""
    save = os.path.join(work, "data", "GameSave.qv")
    if not os.path.exists(save):
        play.fail("the match was not saved")
    frame = base64.b64decode(json.load(open(save))["Base64GameData"])

    def blocks(start):
        found, at = {}, start
        while at + 8 <= len(frame):
            kind, count = (int.from_bytes(frame[at + i:at + i + 4], "little", signed=True) for i in (0, 4))
            if not 0 <= kind < 64 or not 0 <= count < 1000000 or kind in found:
                return None
            at += 8
            for _ in range(count):
                if at + 8 > len(frame):
                    return None
                length = int.from_bytes(frame[at + 4:at + 8], "little", signed=True)
                if length < 0:
                    return None
                at += 8 + length
            found[kind] = count
        return found if at == len(frame) else None

    for start in range(0, min(len(frame), 512)):
        found = blocks(start)
        if found is not None and OFFENDERS in found:
            return found.get(kind, 0)
    play.fail("the saved match could not be read")


def match(game, work, attack, kind=OFFENDERS):
    os.makedirs(work, exist_ok=True)
    process = play.start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = play.Pointer()
        play.settled(work, "before", 120, lambda colour: colour[2] - colour[0] > 60)
        # Past the round's start countdown.
        time.sleep(5)
        attack(pointer, Keyboard(pointer))
        time.sleep(1)
        if process.poll() is not None:
            play.fail("the game exited with %s" % process.returncode)
    finally:
        play.stop_game(process, work)
    return saved_count(work, kind)


def run(game, keep, work):
    def with_the_mouse(pointer, keys):
        pointer.click(*play.SPOT)
        button, ring_shot = wait_for_button(work, "ring", play.SPOT)
        print("the Attack button at %s" % (button,))
        if keep:
            subprocess.run("pnmtopng <'%s' >'%s'" % (ring_shot, keep), shell=True)
        pointer.click(*button)
        time.sleep(0.8)
        if attack_button(work, "aiming", play.SPOT):
            play.fail("the ring's buttons stayed after Attack was chosen")
        hold(pointer, TARGET[0], TARGET[1], 1.5)

    def with_the_keys(pointer, keys):
        keys.key("Shift_L", True)
        keys.press("a")
        keys.key("Shift_L", False)
        time.sleep(1)
        keys.press("t")
        time.sleep(0.5)
        hold(pointer, TARGET[0], TARGET[1], 1.5)

    def expand(pointer, keys):
        pointer.click(*play.SPOT)
        wait_for_button(work, "expand ring", play.SPOT)
        keys.press("e")
        time.sleep(0.8)
        # The first expansion brings up its tutorial page, which pauses the match: a player reads
        # and closes it, then picks the neighbour.
        for _ in range(4):
            taken = play.shot(work, "tutorial")
            if taken is None or play.distance(play.mean(taken[1], TUTORIAL_CLOSE_FACE), DISC) >= 6:
                break
            pointer.click(*TUTORIAL_CLOSE)
            time.sleep(1.0)
        pointer.click(*NEIGHBOUR)

    def nothing(pointer, keys):
        pass

    if match(game, os.path.join(work, "idle"), nothing) != 0:
        play.fail("a rocket flew without an attack")
    if saved_count(os.path.join(work, "idle"), EXPANSIONS) != 0:
        play.fail("an expansion started without one being chosen")
    for name, attack in (("mouse", with_the_mouse), ("keys", with_the_keys)):
        flying = match(game, os.path.join(work, name), attack)
        print("with the %s: %d rocket(s) in flight" % (name, flying))
        if flying < 1:
            play.fail("the attack with the %s launched nothing" % name)
    # The ring's Expand key, then a click on a free neighbour: France expands.
    expanding = match(game, os.path.join(work, "expand"), expand, EXPANSIONS)
    print("expansions under way: %d" % expanding)
    if expanding < 1:
        play.fail("France did not expand into Italy")
    print("PASS")


if __name__ == "__main__":
    play.main(run)

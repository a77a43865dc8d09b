#!/usr/bin/env python3
"""The globe as a battlefield, played in the window under a virtual X server: France's nations
fire at Algeria with the keys (LeftShift+A selects every idle nation and opens the ring, the
Attack key aims, a held press launches), and once the rockets have come down the ground where
they hit is charred: darker than before the attack, and no longer the fogged land's shade.
Usage: globe_war.py <quorvel binary> [png of the charred globe to keep]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launch_attack as attack  # noqa: E402
import select_nation as play  # noqa: E402

TARGET = attack.TARGET
# Land of the same fog and light nearby that nothing aims at: Niger's north.
ELSEWHERE = (650, 470)


def brightness(colour):
    return sum(colour) / 3.0


def run(game, keep, work):
    os.makedirs(work, exist_ok=True)
    process = play.start_game(game, ["--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5"], work)
    try:
        pointer = play.Pointer()
        keys = attack.Keyboard(pointer)
        play.settled(work, "before", 120, lambda colour: colour[2] - colour[0] > 60)
        time.sleep(5)
        taken = play.shot(work, "before")[1]
        # How much darker the target is than the land beside it.
        contrast = brightness(play.mean(taken, ELSEWHERE)) - brightness(play.mean(taken, TARGET))
        print("Algeria before the attack: %s, %.1f darker than the land beside it"
              % (play.mean(taken, TARGET), contrast))
        keys.key("Shift_L", True)
        keys.press("a")
        keys.key("Shift_L", False)
        time.sleep(1)
        keys.press("t")
        time.sleep(0.5)
        attack.hold(pointer, TARGET[0], TARGET[1], 1.5)
        # The rockets' flight, then the charring.
        deadline = time.time() + 90 * play.SLOWDOWN
        after = contrast
        while time.time() < deadline:
            time.sleep(2)
            taken = play.shot(work, "after")
            if taken is None:
                continue
            # A tutorial page that comes up meanwhile pauses the match: a player reads and closes it.
            if play.distance(play.mean(taken[1], attack.TUTORIAL_CLOSE_FACE), attack.DISC) < 6:
                pointer.click(*attack.TUTORIAL_CLOSE)
                time.sleep(1.0)
                continue
            after = brightness(play.mean(taken[1], ELSEWHERE)) - brightness(play.mean(taken[1], TARGET))
            if after > contrast + 15:
                break
        print("Algeria after the impacts: %s, %.1f darker than the land beside it"
              % (play.mean(taken[1], TARGET), after))
        if after <= contrast + 15:
            play.fail("the ground where the rockets fell is not charred")
        time.sleep(1)
        if keep:
            final = play.shot(work, "charred")
            subprocess.run("pnmtopng <'%s' >'%s'" % (final[0], keep), shell=True)
        if process.poll() is not None:
            play.fail("the game exited with %s" % process.returncode)
    finally:
        play.stop_game(process, work)
    print("PASS")


if __name__ == "__main__":
    play.main(run)

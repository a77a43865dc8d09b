#!/usr/bin/env python3
"""The game's sound as a player hears it in the window, under a virtual X server with SDL's disk
audio driver (what the game plays is written to a file): a match started with `--new-match` is
heard (the countdown ticks, then the match's music) with the player's stored volumes up, and
nothing at all is heard with the stored master volume at 0. Each run is asked to stop and must
exit cleanly.
Usage: window_sound.py <quorvel binary>"""
import json
import os
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from select_nation import SLOWDOWN, fail, main, still_running, stop_game  # noqa: E402

# What the disk driver writes: 16-bit stereo at 44.1 kHz.
SECOND = 44100 * 4


def peak(path):
    with open(path, "rb") as f:
        data = f.read()
    count = len(data) // 2
    return max((abs(s) for s in struct.unpack("<%dh" % count, data[:count * 2])), default=0), len(data)


def play(game, work, name, volumes, seconds):
    """Runs a match for `seconds` of written sound with these stored volumes; the file's peak."""
    data = os.path.join(work, name)
    os.makedirs(data)
    with open(os.path.join(data, "preferences.json"), "w") as f:
        json.dump(volumes, f)
    speakers = os.path.join(work, name + ".raw")
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    env["SDL_AUDIODRIVER"] = "disk"
    env["SDL_DISKAUDIOFILE"] = speakers
    env["LIBGL_ALWAYS_SOFTWARE"] = "1"
    with open(os.path.join(work, "game.log"), "w") as log:
        process = subprocess.Popen([game, "--new-match", "--superpower", "3", "--opponents", "1", "--seed", "5",
                                    "--data-dir", data], stdout=log, stderr=log, env=env)
    try:
        deadline = time.time() + 120 * SLOWDOWN
        while time.time() < deadline and (not os.path.exists(speakers) or os.path.getsize(speakers) < seconds * SECOND):
            still_running(process, work)
            time.sleep(0.25)
    finally:
        stop_game(process, work)
    loudest, size = peak(speakers)
    print("%s: peak %d over %.1f s" % (name, loudest, size / SECOND))
    if size < seconds * SECOND:
        fail("%s: the game wrote %.1f s of sound, not %d" % (name, size / SECOND, seconds))
    return loudest


def run(game, keep, work):
    heard = play(game, work, "heard", {"MASTER_VOLUME": 1.0, "MUSIC_VOLUME": 1.0}, 10)
    if heard < 2000:
        fail("the match was not heard: peak %d" % heard)
    silent = play(game, work, "silent", {"MASTER_VOLUME": 0.0, "MUSIC_VOLUME": 1.0}, 10)
    if silent != 0:
        fail("something was heard at master volume 0: peak %d" % silent)
    print("PASS")


if __name__ == "__main__":
    main(run)

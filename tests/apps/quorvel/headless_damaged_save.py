#!/usr/bin/env python3
"""Saved matches whose records read but do not hold together, continued by the built game.

Usage: headless_damaged_save.py <quorvel binary>

A seeded headless match is saved; each case damages a copy of that save (a nation record
dropped, an empty slot in a superpower's nations, a player without a superpower) and
continues it. The game must not crash: it keeps the save aside as GameSave.qv.corrupt,
forgets it, logs why and leaves the player's progression as it was.
"""

import base64
import glob
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

# Type indices of the saved kinds the cases damage (pinned by the match kinds' test).
PLAYERS, SUPERPOWERS, NATIONS = 2, 3, 16


def parse(frame):
    """The description bytes and the blocks: [type, [[id, patch], ...]]."""
    at = 17 + 20 * struct.unpack_from("<i", frame, 13)[0]
    description, blocks = frame[:at], []
    while at < len(frame):
        kind, count = struct.unpack_from("<ii", frame, at)
        at += 8
        records = []
        for _ in range(count):
            model, length = struct.unpack_from("<ii", frame, at)
            records.append([model, bytearray(frame[at + 8:at + 8 + length])])
            at += 8 + length
        blocks.append([kind, records])
    return description, blocks


def join(description, blocks):
    out = bytearray(description)
    for kind, records in blocks:
        out += struct.pack("<ii", kind, len(records))
        for model, patch in records:
            out += struct.pack("<ii", model, len(patch)) + patch
    return base64.b64encode(bytes(out)).decode("ascii")


def records_of(blocks, kind):
    return next(records for k, records in blocks if k == kind)


def drop_a_nation(blocks):
    del records_of(blocks, NATIONS)[0]


def empty_nation_slot(blocks):
    patch = next(p for _, p in records_of(blocks, SUPERPOWERS) if struct.unpack_from("<i", p, 4)[0] > 0)
    struct.pack_into("<i", patch, 8, -1)


def player_without_superpower(blocks):
    struct.pack_into("<i", records_of(blocks, PLAYERS)[0][1], 0, -1)


CASES = {
    "a nation record dropped": drop_a_nation,
    "an empty slot in a superpower's nations": empty_nation_slot,
    "a player without a superpower": player_without_superpower,
}


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def main():
    game = sys.argv[1]
    data = tempfile.mkdtemp()
    failed = False

    def fail(message):
        nonlocal failed
        print("FAIL: " + message)
        failed = True

    def run(*options):
        return subprocess.run([game, "--headless", *options, "--data-dir", data],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    try:
        made = run("--new-match", "--seed", "11", "--superpower", "1", "--opponents", "3", "--frames", "600")
        save = json.loads(read(os.path.join(data, "GameSave.qv")) or b"{}").get("Base64GameData")
        if made.returncode != 0 or not save:
            fail("the new match left no saved match: " + made.stdout)
            return 1
        progression = read(os.path.join(data, "Progression.qv"))
        for name, damage in CASES.items():
            description, blocks = parse(base64.b64decode(save))
            damage(blocks)
            damaged = join(description, blocks)
            with open(os.path.join(data, "GameSave.qv"), "w") as f:
                json.dump({"Base64GameData": damaged}, f)
            continued = run("--continue", "--frames", "300")
            if continued.returncode != 0:
                fail(f"{name}: exit status {continued.returncode}: {continued.stdout[-2000:]}")
                continue
            if damaged.encode() not in (read(os.path.join(data, "GameSave.qv.corrupt")) or b""):
                fail(f"{name}: the save was not kept aside")
            if damaged.encode() in (read(os.path.join(data, "GameSave.qv")) or b""):
                fail(f"{name}: the damaged save is still the saved match")
            if read(os.path.join(data, "Progression.qv")) != progression:
                fail(f"{name}: the progression changed")
            logs = sorted(glob.glob(os.path.join(data, "*.html")), key=os.path.getmtime)
            if not logs or "The saved match could not be read" not in read(logs[-1]).decode("utf-8", "replace"):
                fail(f"{name}: the log does not report the unreadable save")
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

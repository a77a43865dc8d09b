#!/usr/bin/env python3
"""Checks screenshots (binary PPM, in the order taken) of the game's window showing the globe:
the background at the corners, the ocean, and several distinct country colours. The latest
capture with something drawn at the centre is checked (a slow start shows the empty screen
first); when none has, the latest one is, and fails. Prints the file it checked."""
import sys
from collections import Counter


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    i = 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            while data[i:i + 1] not in (b"\n", b""):
                i += 1
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[i + 1:]


def main():
    background = tuple(int(v) for v in sys.argv[1].split(","))
    files = sys.argv[2:]
    chosen = files[-1]
    for path in reversed(files):
        w, h, p = read_ppm(path)
        k = ((h // 2) * w + w // 2) * 3
        centre = tuple(p[k:k + 3])
        if max(centre) > 12 and any(abs(a - b) > 10 for a, b in zip(centre, background)):
            chosen = path
            break
    print(chosen)
    width, height, pixels = read_ppm(chosen)

    def at(x, y):
        k = (y * width + x) * 3
        return tuple(pixels[k:k + 3])

    def near(a, b, tolerance):
        return all(abs(p - q) <= tolerance for p, q in zip(a, b))

    failures = []
    for x, y in ((4, 4), (width - 5, 4), (4, height - 5), (width - 5, height - 5)):
        if not near(at(x, y), background, 6):
            failures.append(f"corner {x},{y} is {at(x, y)}, not the background {background}")

    ocean = 0
    land = Counter()
    globe = 0
    for y in range(0, height, 2):
        for x in range(0, width, 2):
            r, g, b = at(x, y)
            if near((r, g, b), background, 10):
                continue
            globe += 1
            if b > r + 40 and b > g + 15:
                ocean += 1
            elif abs(r - g) < 60 and b < max(r, g) + 10:
                land[(r // 12, g // 12, b // 12)] += 1
    if globe < width * height // 4 // 8:
        failures.append(f"the globe covers only {globe} sampled pixels")
    if ocean < globe // 10:
        failures.append(f"only {ocean} of {globe} globe pixels are ocean blue")
    distinct = [c for c, n in land.items() if n >= 150]
    if len(distinct) < 8:
        failures.append(f"only {len(distinct)} distinct land colours cover the land")
    for f in failures:
        print("FAIL:", f)
    print(f"globe {globe}, ocean {ocean}, distinct land colours {len(distinct)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the program's 16 x 16 icons of the "silk" theme as PNG files: the progress window's
wait, continue and stop, the line edit's clear button, help, and the arrows of collapsible sections
(plain and in the changed-values colour)."""
import math
import os
import struct
import sys
import zlib

SIZE = 16
SUB = 4  # samples per pixel and axis, for soft edges


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(shade):
    """shade(x, y) -> (r, g, b, a) or None for a point in icon coordinates 0..16."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = shade(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SUB * SUB
            alpha = acc[3] / n
            if acc[3] > 0:
                rgb = [int(round(acc[i] / acc[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row.append((*rgb, int(round(alpha * 255))))
        rows.append(row)
    return rows


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def wait(x, y):
    # A clock face: dark rim, light dial, two hands.
    if not disc(x, y, 8, 8, 7.5):
        return None
    if not disc(x, y, 8, 8, 6.2):
        return (70, 96, 140, 255)
    if (7.3 <= x <= 8.7 and 3.2 <= y <= 8.7) or (7.3 <= y <= 8.7 and 7.3 <= x <= 12.0):
        return (40, 40, 48, 255)
    return (236, 240, 246, 255)


def cont(x, y):
    # A green disc with a white right-pointing triangle.
    if not disc(x, y, 8, 8, 7.5):
        return None
    if x >= 5.5 and abs(y - 8) <= (11.8 - x) * 0.75 and x <= 11.8:
        return (255, 255, 255, 255)
    return (52, 160, 64, 255)


def stop(x, y):
    # A red octagon with a white bar.
    cx, cy = x - 8, y - 8
    if max(abs(cx), abs(cy)) > 7.5 or abs(cx) + abs(cy) > 10.6:
        return None
    if abs(cy) <= 1.3 and abs(cx) <= 4.8:
        return (255, 255, 255, 255)
    return (204, 48, 40, 255)


def clear(x, y):
    # A grey disc with a white diagonal cross.
    if not disc(x, y, 8, 8, 7.0):
        return None
    cx, cy = x - 8, y - 8
    if max(abs(cx), abs(cy)) <= 3.6 and (abs(cx - cy) <= 1.1 or abs(cx + cy) <= 1.1):
        return (255, 255, 255, 255)
    return (128, 128, 128, 255)


def help_icon(x, y):
    # A blue disc with a white question mark: an open ring, a stem and a dot.
    if not disc(x, y, 8, 8, 7.5):
        return None
    white = (255, 255, 255, 255)
    d2 = (x - 8) ** 2 + (y - 5.8) ** 2
    if 1.3 ** 2 <= d2 <= 3.2 ** 2 and not (x < 8 and y > 5.8):
        return white
    if 7.0 <= x <= 9.0 and 8.0 <= y <= 10.5:
        return white
    if disc(x, y, 8, 12.4, 1.1):
        return white
    return (48, 104, 184, 255)


def arrow(up, colour):
    # A filled triangle, tip up (section open) or down (section folded).
    def shade(x, y):
        t = (y - 4.5) if up else (11.5 - y)  # distance from the tip, 0..7
        if 0 <= t <= 7 and abs(x - 8) <= t * 0.86:
            return colour
        return None
    return shade


PLAIN = (200, 200, 200, 255)
CHANGED = (232, 140, 40, 255)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icons/silk/16x16"
    os.makedirs(out, exist_ok=True)
    icons = (
        ("ProgressWait", wait),
        ("ProgressContinue", cont),
        ("ProgressStop", stop),
        ("LineeditClear", clear),
        ("help", help_icon),
        ("CollapsableArrowUp", arrow(True, PLAIN)),
        ("CollapsableArrowDown", arrow(False, PLAIN)),
        ("CollapsableArrowUp_Changed", arrow(True, CHANGED)),
        ("CollapsableArrowDown_Changed", arrow(False, CHANGED)),
    )
    for name, shade in icons:
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

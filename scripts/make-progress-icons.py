#!/usr/bin/env python3
"""Draws the three 16 x 16 icons of the progress window (wait, continue, stop) as PNG files."""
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


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icons/silk/16x16"
    os.makedirs(out, exist_ok=True)
    for name, shade in (("ProgressWait", wait), ("ProgressContinue", cont), ("ProgressStop", stop)):
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the program's fourteen 32 x 32 mouse cursors as PNG files: black shapes with a white
outline so they show on dark and light pictures. The hot spot of each lies on its drawn tip or
centre (see HDRMainWindow::loadCursors)."""
import math
import os
import struct
import sys
import zlib

SIZE = 32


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


def seg(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside(px, py, poly):
    c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            c = not c
    return c


def render(dist):
    """dist(x, y): distance to the shape's core (<= 0 inside). Core black, a white rim of 1.5 px."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = dist(x + 0.5, y + 0.5)
            if d <= 0.5:
                row.append((0, 0, 0, 255))
            elif d <= 2.0:
                row.append((255, 255, 255, 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def lines(*segments, width=1.0):
    return lambda x, y: min(seg(x, y, *s) for s in segments) - width


def polygon(poly):
    return lambda x, y: -1.0 if inside(x, y, poly) else min(seg(x, y, *poly[i - 1], *poly[i]) for i in range(len(poly)))


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def circle(cx, cy, r, ring=False):
    return (lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - 0.8) if ring else (lambda x, y: math.hypot(x - cx, y - cy) - r)


ARROW = polygon([(1, 0), (1, 20), (6, 15), (10, 23), (13, 22), (9, 14), (16, 14)])
HAND_OPEN = union(circle(9.5, 12, 6), lines((5, 6, 5, 11), (8, 3, 8, 10), (11, 3, 11, 10), (14, 5, 14, 11), width=1.5))
HAND_CLOSED = union(circle(9.5, 12, 6), lines((5, 8, 14, 8), width=1.5))
CURSORS = {
    "Cursor_Arrow.png": ARROW,
    "Cursor_Pipette.png": union(lines((1, 30, 12, 19), width=1.2), lines((12, 19, 22, 9), width=2.5), circle(25, 6, 4)),
    "Cursor_ClosedHand.png": HAND_CLOSED,
    "Cursor_OpenHand.png": HAND_OPEN,
    "Cursor_Cross.png": lines((16, 4, 16, 12), (16, 19, 16, 27), (4, 15, 12, 15), (20, 15, 28, 15), width=0.6),
    "Cursor_Paint.png": union(circle(2.5, 2.5, 1.5), lines((3, 3, 14, 14), width=1.5)),
    "Cursor_PaintStamp.png": union(circle(2.5, 2.5, 1.5), lines((3, 3, 14, 14), width=1.5), circle(20, 20, 6, True)),
    "Cursor_Smooth.png": union(circle(6.5, 3.5, 2), lines((7, 4, 7, 18), width=1.0)),
    "Cursor_SmoothStamp.png": union(circle(6.5, 3.5, 2), lines((7, 4, 7, 18), width=1.0), circle(20, 22, 6, True)),
    "Cursor_DeGhost.png": union(circle(3.5, 3.5, 2), circle(12, 12, 6, True)),
    "Cursor_Clear.png": union(circle(6.5, 5.5, 2), lines((3, 2, 10, 9), (10, 2, 3, 9), width=0.8)),
    "Cursor_ClearStamp.png": union(circle(6.5, 5.5, 2), lines((3, 2, 10, 9), (10, 2, 3, 9), width=0.8), circle(20, 22, 6, True)),
    "Cursor_DragDirection.png": lines((12, 2, 12, 22), (2, 12, 22, 12), (12, 2, 9, 5), (12, 2, 15, 5), (12, 22, 9, 19),
                                      (12, 22, 15, 19), (2, 12, 5, 9), (2, 12, 5, 15), (22, 12, 19, 9), (22, 12, 19, 15), width=0.7),
    "Cursor_Fill.png": union(polygon([(4, 8), (14, 2), (22, 14), (12, 20)]), lines((10, 21, 10, 28), width=1.0)),
}

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "cursors")
    os.makedirs(out, exist_ok=True)
    for name, shape in CURSORS.items():
        png(os.path.join(out, name), render(shape))

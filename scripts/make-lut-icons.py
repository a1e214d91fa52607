#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the post-processing dock's LUT area as PNG files, with the
drawing helpers of make-progress-icons.py."""
import importlib.util
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "progress_icons", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-progress-icons.py"))
_icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_icons)
png, draw, disc = _icons.png, _icons.draw, _icons.disc

WHITE = (255, 255, 255, 255)
DARK = (48, 48, 56, 255)
BLUE = (48, 104, 184, 255)
GREEN = (52, 160, 64, 255)
RED = (204, 48, 40, 255)
GREY = (150, 150, 150, 255)


def cube(x, y):
    # A small colour cube: three faces in red, green and blue.
    if 3 <= x <= 10 and 6 <= y <= 13:
        return (200, 60, 50, 255)
    if 3 <= x <= 13 and 3 <= y <= 6 and x - 3 >= 6 - y:
        return (60, 170, 70, 255)
    if 10 <= x <= 13 and 3 <= y <= 13 and y - 3 >= 13 - x - 3:
        return (60, 90, 200, 255)
    return None


def with_badge(base, badge):
    def shade(x, y):
        b = badge(x, y)
        return b if b else base(x, y)
    return shade


def plus(colour):
    def shade(x, y):
        if not disc(x, y, 12, 12, 4):
            return None
        if (abs(x - 12) <= 0.9 and abs(y - 12) <= 2.8) or (abs(y - 12) <= 0.9 and abs(x - 12) <= 2.8):
            return WHITE
        return colour
    return shade


def minus(colour):
    def shade(x, y):
        if not disc(x, y, 12, 12, 4):
            return None
        if abs(y - 12) <= 0.9 and abs(x - 12) <= 2.8:
            return WHITE
        return colour
    return shade


def reset(colour):
    # An open ring with an arrow head: "back to the start".
    def shade(x, y):
        d2 = (x - 8) ** 2 + (y - 8) ** 2
        if 3.6 ** 2 <= d2 <= 5.8 ** 2 and not (x > 8 and y < 8):
            return colour
        if 8 <= x <= 13 and 1 <= y <= 6 and (x - 8) + (6 - y) <= 5:
            return colour
        return None
    return shade


def arrow(left):
    def shade(x, y):
        t = (x - 4) if left else (12 - x)
        if 0 <= t <= 8 and abs(y - 8) <= t * 0.8:
            return GREY
        return None
    return shade


def bars(n):
    # n vertical bars: the LUT sizes, more bars for a finer table.
    def shade(x, y):
        if not (2 <= y <= 14 and 1 <= x <= 15):
            return None
        cell = 14.0 / n
        return DARK if ((x - 1) % cell) < cell * 0.55 else None
    return shade


def eye(open_):
    def shade(x, y):
        inside = ((x - 8) / 7.0) ** 2 + ((y - 8) / 4.0) ** 2 <= 1
        if not inside:
            return None
        if open_ and disc(x, y, 8, 8, 2.4):
            return DARK
        return WHITE if open_ else GREY
    return shade


def picture(x, y):
    if not (1 <= x <= 15 and 3 <= y <= 13):
        return None
    if y >= 13 - (x % 8) * 0.9 and y > 8:
        return GREEN
    if disc(x, y, 11, 6, 1.6):
        return (240, 200, 60, 255)
    return (150, 190, 230, 255)


def grid(x, y):
    if not (1 <= x <= 15 and 1 <= y <= 15):
        return None
    return DARK if (int(x) % 5 == 0 or int(y) % 5 == 0) else (200, 200, 210, 255)


def folder(x, y):
    if 1 <= x <= 7 and 3 <= y <= 5:
        return (220, 180, 70, 255)
    if 1 <= x <= 15 and 5 <= y <= 13:
        return (235, 200, 90, 255)
    return None


def export(x, y):
    if 2 <= x <= 11 and 3 <= y <= 14 and not (4 <= x <= 9 and 5 <= y <= 12):
        return GREY
    if 8 <= x <= 15 and abs(y - 8) <= 1 or (12 <= x <= 15 and abs(y - 8) <= 15 - x):
        return GREEN
    return None


def type_icon(n):
    def shade(x, y):
        if not disc(x, y, 8, 8, 7.5):
            return None
        if n == 1 and 7 <= x <= 9 and 4 <= y <= 12:
            return WHITE
        if n == 2 and ((5 <= x <= 7 or 9 <= x <= 11) and 4 <= y <= 12):
            return WHITE
        return BLUE
    return shade


ICONS = {
    "LUTReset": reset(RED),
    "LUTCreateFromImage": with_badge(picture, plus(GREEN)),
    "LUTView": eye(True),
    "LUTCreateNew": with_badge(cube, plus(GREEN)),
    "LUTLoadFromFile": folder,
    "LUTPrevImage": arrow(True),
    "LUTNextImage": arrow(False),
    "LUTSize17": bars(2),
    "LUTSize25": bars(3),
    "LUTSize32": bars(4),
    "LUTSize64": bars(6),
    "LUTType1": type_icon(1),
    "LUTType2": type_icon(2),
    "HDRBrowser": grid,
    "LUTAddToDatabase": with_badge(cube, plus(GREEN)),
    "LUTDelFromDatabase": with_badge(cube, minus(RED)),
    "LUTExport": export,
    "LUTResetParameter": reset(BLUE),
    "LUTResetBalance": reset(GREEN),
    "LUTResetProtect": reset(GREY),
    "LUTShowValuesOn": eye(True),
    "LUTShowValuesOff": eye(False),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icons/silk/16x16"
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the post-processing dock's structure-detection and optimizer
areas: the ten structure types, the detection display, the strength buttons, the optimizer reset
and the five optimizer items. Writes the PNG files and the resource list
postprocessing/StructureIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, RED, ORANGE, GREY = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.ORANGE, _mw.GREY
PURPLE, TEAL, BROWN = _mw.PURPLE, _mw.TEAL, _mw.BROWN


def sign_meadow(x, y):
    # Grass blades under a low sun.
    return disc(x, y, 11, 5, 2) or any(seg(x, y, bx, 13, bx + 1, 8, 1.2) for bx in (3, 6, 9, 12))


def sign_town(x, y):
    # Two gabled houses.
    return box(x, y, 3, 8, 7, 13) or box(x, y, 9, 6, 13, 13) or seg(x, y, 3, 8, 5, 5, 1.3) or \
        seg(x, y, 5, 5, 7, 8, 1.3)


def sign_beach(x, y):
    # Sun over waves.
    return disc(x, y, 8, 5, 2.4) or (y >= 10 and abs((x % 4) - 2) + abs(y - 11) < 1.6)


def sign_flower(x, y):
    return any(disc(x, y, 8 + dx, 7 + dy, 1.8) for dx, dy in ((0, -2.5), (2.5, 0), (0, 2.5), (-2.5, 0))) or \
        seg(x, y, 8, 9, 8, 14, 1.2)


def sign_tree(x, y):
    return (y >= 3 and y <= 11 and abs(x - 8) <= (y - 2) * 0.55) or box(x, y, 7.3, 11, 8.7, 14)


def sign_desert(x, y):
    # Dunes under the sun.
    return disc(x, y, 11, 4.5, 2) or (y >= 9 + 2 * abs(((x - 4) / 6.0) % 2 - 1) and y <= 14)


def sign_mountain(x, y):
    return y >= 4 and y <= 13 and abs(x - 8) <= (y - 3) * 0.7


def sign_sharp(x, y):
    # A triangle of focus marks.
    return seg(x, y, 3, 13, 8, 3, 1.4) or seg(x, y, 8, 3, 13, 13, 1.4) or seg(x, y, 3, 13, 13, 13, 1.4)


def sign_sun(x, y):
    return disc(x, y, 8, 8, 2.6) or ring(x, y, 8, 8, 4.2, 5.6) and (int(x) + int(y)) % 2 == 0


def sign_drop(x, y):
    return disc(x, y, 8, 10, 3.5) or (y >= 3 and y <= 9 and abs(x - 8) <= (y - 3) * 0.55)


def sign_eye(x, y):
    return ring(x, y, 8, 8, 4.4, 5.6) and abs(y - 8) < 4 or disc(x, y, 8, 8, 1.8)


def sign_level(x, y):
    return box(x, y, 3, 7, 13, 9)


def sign_reset(x, y):
    return ring(x, y, 8, 8, 3.6, 5.0) and not (x > 8 and y < 8) or seg(x, y, 8, 3, 11, 5, 1.4)


def sign_denoise(x, y):
    return any(disc(x, y, cx, cy, 1.1) for cx, cy in ((4, 4), (9, 3), (12, 8), (5, 10), (10, 12), (7, 7)))


def sign_tone(x, y):
    return seg(x, y, 3, 13, 13, 3, 1.4) or box(x, y, 3, 12, 13, 13)


def sign_clarity(x, y):
    return ring(x, y, 8, 8, 4.0, 5.4) or seg(x, y, 8, 5, 8, 11, 1.4)


def sign_colour(x, y):
    return disc(x, y, 6, 6, 2.8) or disc(x, y, 10, 6, 2.2) or disc(x, y, 8, 10, 2.6)


ICONS = [
    ("StrukturTyp_01_Wiese", tile(GREEN, sign_meadow)),
    ("StrukturTyp_02_Altstadt", tile(BROWN, sign_town)),
    ("StrukturTyp_03_Strand", tile(ORANGE, sign_beach)),
    ("StrukturTyp_04_Blume", tile(RED, sign_flower)),
    ("StrukturTyp_05_Wald", tile(GREEN, sign_tree)),
    ("StrukturTyp_06_Wuste", tile(ORANGE, sign_desert)),
    ("StrukturTyp_07_Schneeberg", tile(BLUE, sign_mountain)),
    ("StrukturTyp_08_Sharpness", tile(GREY, sign_sharp)),
    ("StrukturTyp_09_Luminanz", tile(GREY, sign_sun)),
    ("StrukturTyp_10_Saturation", tile(PURPLE, sign_drop)),
    ("StructureShowDetection", tile(TEAL, sign_eye)),
    ("StrukturSetValue", tile(GREY, sign_level)),
    ("ResetOptimizer", tile(RED, sign_reset)),
    ("OptimizerEntrauschen", tile(TEAL, sign_denoise)),
    ("OptimizerTonwert", tile(GREY, sign_tone)),
    ("OptimizerKlarheity", tile(BLUE, sign_clarity)),
    ("OptimizerColor", tile(PURPLE, sign_colour)),
    ("OptimizerScharf", tile(GREEN, sign_sharp)),
]


def main():
    _mw.write_icons(ICONS, "postprocessing/StructureIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the batch window in the "silk" theme: the window's own icon, the
rename mask's default button and the seven commands of a series row's context menu. Writes the PNG
files and the resource list batch/BatchIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, RED, ORANGE, GREY, TEAL = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.ORANGE, _mw.GREY, _mw.TEAL


def sign_batch(x, y):
    # Three frames stacked behind each other with a gear-like dot: many pictures, one process.
    frames = any(box(x, y, 2 + 2 * i, 2 + 2 * i, 9 + 2 * i, 8 + 2 * i) and
                 not box(x, y, 3.2 + 2 * i, 3.2 + 2 * i, 7.8 + 2 * i, 6.8 + 2 * i) for i in range(3))
    return frames or disc(x, y, 10.5, 10, 1.4)


def sign_hashes(x, y):
    # "#": the number fields of the rename mask.
    return (seg(x, y, 6.5, 3, 5, 13, 1.3) or seg(x, y, 11, 3, 9.5, 13, 1.3) or
            seg(x, y, 3, 6.5, 13, 6.5, 1.3) or seg(x, y, 3, 10, 13, 10, 1.3))


def sign_series(x, y):
    # A row of three small pictures.
    return any(box(x, y, 1.8 + 4.4 * i, 5, 5.2 + 4.4 * i, 11) for i in range(3))


def with_mark(mark):
    def shade(x, y):
        return (sign_series(x, y) and not box(x, y, 8, 8, 15, 15)) or mark(x, y)
    return shade


def mark_open(x, y):
    return seg(x, y, 9, 13, 13.5, 13, 1.6) or seg(x, y, 11.5, 10.5, 14, 13, 1.4) or seg(x, y, 11.5, 15.5, 14, 13, 1.4)


def mark_off(x, y):
    return ring(x, y, 12, 12, 2.2, 3.3) or seg(x, y, 10, 14, 14, 10, 1.1)


def mark_cross(x, y):
    return seg(x, y, 9.5, 9.5, 14, 14, 1.5) or seg(x, y, 9.5, 14, 14, 9.5, 1.5)


def mark_plus(x, y):
    return seg(x, y, 11.8, 9, 11.8, 14.6, 1.6) or seg(x, y, 9, 11.8, 14.6, 11.8, 1.6)


def sign_picture(x, y):
    return box(x, y, 3, 4, 13, 12) and not box(x, y, 4.2, 5.2, 11.8, 10.8) or seg(x, y, 5, 10, 8, 7, 1.2)


def sign_scissors(x, y):
    return (ring(x, y, 5, 11.5, 1.2, 2.4) or ring(x, y, 11, 11.5, 1.2, 2.4) or
            seg(x, y, 6, 9.8, 11.5, 2.5, 1.3) or seg(x, y, 10, 9.8, 4.5, 2.5, 1.3))


def sign_paste(x, y):
    board = box(x, y, 3, 3.5, 11, 14) and not box(x, y, 4.2, 5, 9.8, 12.8)
    clip = box(x, y, 5.5, 2, 8.5, 4.5)
    sheet = box(x, y, 8, 7.5, 14, 14.5) and not box(x, y, 9.2, 8.7, 12.8, 13.3)
    return board or clip or sheet


def sign_picture_cross(x, y):
    return (sign_picture(x, y) and not box(x, y, 8, 8, 15, 15)) or mark_cross(x, y)


ICONS = [
    ("batch", tile(TEAL, sign_batch)),
    ("BatchMaskDefault", tile(BLUE, sign_hashes)),
    ("BatchSeriesLoad", tile(GREEN, with_mark(mark_open))),
    ("BatchSeriesDeactivate", tile(GREY, with_mark(mark_off))),
    ("BatchSeriesDelete", tile(RED, with_mark(mark_cross))),
    ("BatchSeriesNew", tile(BLUE, with_mark(mark_plus))),
    ("BatchImageCut", tile(ORANGE, sign_scissors)),
    ("BatchImagePaste", tile(ORANGE, sign_paste)),
    ("BatchImageDelete", tile(RED, sign_picture_cross)),
]


def main():
    _mw.write_icons(ICONS, "batch/BatchIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the video dock's 16 x 16 icons of the "silk" theme: play buttons, the output toggles, the
timeline expansion, the save button and the seven position buttons with their disabled variants.
Writes the PNG files and the resource list video/VideoIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
png, draw, tile, seg, box, disc = _mw.png, _mw.draw, _mw.tile, _mw.seg, _mw.box, _mw.disc
BLUE, GREEN, RED, ORANGE, GREY, PURPLE, TEAL = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.ORANGE, _mw.GREY, _mw.PURPLE, _mw.TEAL
DISABLED = (150, 154, 160, 255)


def tri_right(x, y, x0, x1, half):
    # Triangle pointing right: base at x0, tip at x1.
    return x0 <= x <= x1 and abs(y - 8) <= (x1 - x) * half / (x1 - x0)


def tri_left(x, y, x0, x1, half):
    return x0 <= x <= x1 and abs(y - 8) <= (x - x0) * half / (x1 - x0)


def sign_play(x, y):
    return tri_right(x, y, 5, 12, 4.5)


def sign_speaker(x, y):
    body = box(x, y, 3, 6, 5.5, 10) or (5.5 <= x <= 8.5 and abs(y - 8) <= 2 + (x - 5.5) * 1.2)
    waves = x > 9.5 and (_mw.ring(x, y, 8, 8, 3.0, 4.0) or _mw.ring(x, y, 8, 8, 4.8, 5.8))
    return body or waves


def sign_tag(x, y):
    return (box(x, y, 3, 4, 10, 12) or (10 <= x <= 13.5 and abs(y - 8) <= 13.5 - x + 0.5)) and not disc(x, y, 5.5, 8, 1.1)


def sign_mirror(x, y):
    return tri_left(x, y, 2.5, 7, 4) or tri_right(x, y, 9, 13.5, 4) or box(x, y, 7.6, 2.5, 8.4, 13.5)


def sign_flip(x, y):
    return sign_mirror(y, x)


def sign_expand(x, y):
    frames = any(box(x, y, x0, 4.5, x0 + 2.8, 11.5) for x0 in (2.5, 6.6, 10.7))
    return frames


def sign_save(x, y):
    return _mw.sign_disk(x, y)


def sign_bar(x, y, x0):
    return box(x, y, x0, 4, x0 + 1.6, 12)


def sign_to_start(x, y):
    return sign_bar(x, y, 3) or tri_left(x, y, 4.6, 12.5, 4)


def sign_to_end(x, y):
    return sign_bar(x, y, 11.4) or tri_right(x, y, 3.5, 11.4, 4)


def sign_left_sec(x, y):
    return tri_left(x, y, 2.5, 8, 4) or tri_left(x, y, 7.5, 13, 4)


def sign_right_sec(x, y):
    return tri_right(x, y, 3, 8.5, 4) or tri_right(x, y, 8, 13.5, 4)


def sign_left_frame(x, y):
    return tri_left(x, y, 4, 10, 4) or sign_bar(x, y, 10.8)


def sign_right_frame(x, y):
    return sign_bar(x, y, 3.6) or tri_right(x, y, 6, 12, 4)


def sign_centre(x, y):
    return box(x, y, 7.2, 3, 8.8, 13) or tri_right(x, y, 2.5, 6.4, 3) or tri_left(x, y, 9.6, 13.5, 3)


ICONS = [
    ("VideoUI_Play", tile(GREEN, sign_play)),
    ("VideoUI_PlayResult", tile(ORANGE, sign_play, GREEN)),
    ("VideoUI_Audio", tile(TEAL, sign_speaker)),
    ("VideoUI_Meta", tile(PURPLE, sign_tag)),
    ("VideoUI_Mirror", tile(BLUE, sign_mirror)),
    ("VideoUI_Flip", tile(BLUE, sign_flip)),
    ("VideoExpandTimeline", tile(GREY, sign_expand, GREEN)),
    ("VideoUI_Save", tile(BLUE, sign_save)),
]
POSITIONS = [
    ("VideoUI_toStart", sign_to_start),
    ("VideoUI_toLeft1sec", sign_left_sec),
    ("VideoUI_toLeft1fps", sign_left_frame),
    ("VideoUI_toCenter", sign_centre),
    ("VideoUI_toRight1fps", sign_right_frame),
    ("VideoUI_toRight1sec", sign_right_sec),
    ("VideoUI_toEnd", sign_to_end),
]
for name, sign in POSITIONS:
    ICONS.append((name, tile(BLUE, sign)))
    ICONS.append((name + "_disabled", tile(DISABLED, sign)))


def main():
    _mw.write_icons(ICONS, "video/VideoIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

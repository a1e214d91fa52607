#!/usr/bin/env python3
"""Draws the RAW module's 16 x 16 icons of the "silk" theme: the main window's RAW module command,
the colour reset, the horizon pick, the rotation circle and the grid switch. Writes the PNG files
and the resource list raw/RawModuleIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, GREY, ORANGE, TEAL = _mw.BLUE, _mw.GREEN, _mw.GREY, _mw.ORANGE, _mw.TEAL


def sign_module(x, y):
    # Three slider handles on their rails: the RAW values.
    rails = any(abs(y - r) < 0.6 and 3 <= x <= 13 for r in (4.5, 8, 11.5))
    return rails or disc(x, y, 6, 4.5, 1.6) or disc(x, y, 10.5, 8, 1.6) or disc(x, y, 5, 11.5, 1.6)


def sign_reset(x, y):
    # A circular arrow.
    return (ring(x, y, 8, 8.5, 3.2, 4.6) and not (x > 8 and y < 8.5)) or seg(x, y, 8.5, 4, 11.5, 4, 1.6) or \
        seg(x, y, 11.5, 4, 11.5, 7, 1.6)


def sign_horizon(x, y):
    # A tilted line over a level one.
    return seg(x, y, 2.5, 11, 13.5, 6, 1.6) or seg(x, y, 2.5, 12.5, 13.5, 12.5, 1.2)


def sign_angle(x, y):
    # A circle with its centre mark.
    return ring(x, y, 8, 8, 4.2, 5.4) or disc(x, y, 8, 8, 1.2)


def sign_grid(x, y):
    lines = any(abs(x - c) < 0.6 for c in (5.5, 10.5)) or any(abs(y - c) < 0.6 for c in (5.5, 10.5))
    return 2.5 <= x <= 13.5 and 2.5 <= y <= 13.5 and (lines or not box(x, y, 3.5, 3.5, 12.5, 12.5))


ICONS = [
    ("RawModule", tile(ORANGE, sign_module)),
    ("Reset", tile(GREY, sign_reset)),
    ("RAWhorizon", tile(BLUE, sign_horizon)),
    ("RAWShowAngle", tile(TEAL, sign_angle)),
    ("RAWadjust_grid", tile(GREEN, sign_grid)),
]


def main():
    _mw.write_icons(ICONS, "raw/RawModuleIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the RAW module's 16 x 16 icons of the "silk" theme: the main window's RAW module command,
the colour reset, the horizon pick, the rotation circle, the grid switch, the group-defaults button,
the twelve category buttons, the profile bar and the profile menu. Writes the PNG files and the
resource list raw/RawModuleIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, GREY, ORANGE, TEAL, RED = _mw.BLUE, _mw.GREEN, _mw.GREY, _mw.ORANGE, _mw.TEAL, _mw.RED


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


def sign_to_default(x, y):
    # A slider whose handle sits back at the middle.
    return (abs(y - 8) < 0.7 and 2.5 <= x <= 13.5) or box(x, y, 6.5, 4.5, 9.5, 11.5)


def sign_all(x, y):
    # Four squares: every category.
    return any(box(x, y, a, b, a + 4, b + 4) for a in (3, 9) for b in (3, 9))


def sign_sun(x, y):
    return disc(x, y, 8, 8, 2.6) or (ring(x, y, 8, 8, 4.2, 5.6) and (int(x) + int(y)) % 3 == 0)


def sign_dots(x, y):
    return any(disc(x, y, a, b, 1.2) for a, b in ((4, 5), (9, 3.5), (12, 8), (6, 10), (10, 12.5), (4, 13)))


def sign_scales(x, y):
    return seg(x, y, 8, 3, 8, 13, 1.2) or seg(x, y, 3, 6, 13, 6, 1.2) or disc(x, y, 4, 10, 1.8) or \
        disc(x, y, 12, 10, 1.8)


def sign_half(x, y):
    # Half a disc filled: exposure.
    return ring(x, y, 8, 8, 4, 5.4) or (disc(x, y, 8, 8, 4) and x < 8)


def sign_detail(x, y):
    # A magnifier.
    return ring(x, y, 7, 7, 3, 4.4) or seg(x, y, 10, 10, 13.5, 13.5, 1.8)


def sign_filter(x, y):
    # A funnel.
    return seg(x, y, 3, 4, 13, 4, 1.4) or seg(x, y, 3, 4, 7.5, 9, 1.2) or seg(x, y, 13, 4, 8.5, 9, 1.2) or \
        box(x, y, 7.3, 9, 8.7, 13)


def sign_drop(x, y):
    return disc(x, y, 8, 10, 3.4) or seg(x, y, 8, 3, 5.2, 9, 1.4) or seg(x, y, 8, 3, 10.8, 9, 1.4)


def sign_palette(x, y):
    return ring(x, y, 8, 8, 4.4, 5.8) or disc(x, y, 6, 6.5, 1.1) or disc(x, y, 10, 6.5, 1.1) or \
        disc(x, y, 10, 10.5, 1.1)


def sign_distortion(x, y):
    # A frame with bowed sides.
    return seg(x, y, 3, 3, 13, 3, 1.2) or seg(x, y, 3, 13, 13, 13, 1.2) or ring(x, y, -3, 8, 7.2, 8.4) or \
        ring(x, y, 19, 8, 7.2, 8.4)


def sign_sparkle(x, y):
    return seg(x, y, 8, 2.5, 8, 13.5, 1.3) or seg(x, y, 2.5, 8, 13.5, 8, 1.3) or seg(x, y, 4.5, 4.5, 11.5, 11.5, 1) or \
        seg(x, y, 11.5, 4.5, 4.5, 11.5, 1)


def sign_general(x, y):
    return any(abs(y - r) < 0.7 and 3 <= x <= 13 for r in (4.5, 8, 11.5))


def sign_new(x, y):
    return seg(x, y, 8, 3.5, 8, 12.5, 2) or seg(x, y, 3.5, 8, 12.5, 8, 2)


def sign_untouched(x, y):
    # An empty frame: no adjustment.
    return 3 <= x <= 13 and 3 <= y <= 13 and not box(x, y, 4.5, 4.5, 11.5, 11.5)


def sign_save(x, y):
    return (3 <= x <= 13 and 3 <= y <= 13 and not box(x, y, 4.5, 8.5, 11.5, 11.5)) and not box(x, y, 5.5, 3, 10.5, 6)


def sign_auto(x, y):
    # The letter A.
    return seg(x, y, 4, 13, 8, 3, 1.6) or seg(x, y, 12, 13, 8, 3, 1.6) or seg(x, y, 5.8, 9.5, 10.2, 9.5, 1.3)


def sign_check(x, y):
    return seg(x, y, 3.5, 8.5, 6.8, 11.8, 1.8) or seg(x, y, 6.8, 11.8, 12.5, 4.5, 1.8)


def sign_pen(x, y):
    return seg(x, y, 4, 12, 12, 4, 2.2) or seg(x, y, 3, 13.5, 13, 13.5, 1)


def sign_cross(x, y):
    return seg(x, y, 4, 4, 12, 12, 2) or seg(x, y, 12, 4, 4, 12, 2)


ICONS = [
    ("RawModule", tile(ORANGE, sign_module)),
    ("Reset", tile(GREY, sign_reset)),
    ("RAWhorizon", tile(BLUE, sign_horizon)),
    ("RAWShowAngle", tile(TEAL, sign_angle)),
    ("RAWadjust_grid", tile(GREEN, sign_grid)),
    ("RAWToDefault", tile(GREY, sign_to_default)),
    ("Raw_Cat00_All", tile(GREY, sign_all)),
    ("Raw_Cat01_WhiteBalance", tile(ORANGE, sign_sun)),
    ("Raw_Cat02_DeNoise", tile(BLUE, sign_dots)),
    ("Raw_Cat03_ColorBalance", tile(TEAL, sign_scales)),
    ("Raw_Cat04_Luminance", tile(ORANGE, sign_half)),
    ("Raw_Cat05_Detail", tile(BLUE, sign_detail)),
    ("Raw_Cat06_Color", tile(RED, sign_drop)),
    ("Raw_Cat07_Palette", tile(GREEN, sign_palette)),
    ("Raw_Cat08_Verzeichnung", tile(TEAL, sign_distortion)),
    ("Raw_Cat09_General", tile(GREY, sign_general)),
    ("Raw_Cat10_FX", tile(RED, sign_sparkle)),
    ("Raw_Cat11_Colorfilter", tile(GREEN, sign_filter)),
    ("RawProfileNew", tile(GREEN, sign_new)),
    ("RAWunbearbeitet", tile(GREY, sign_untouched)),
    ("RAWreset", tile(ORANGE, sign_reset)),
    ("RAWsave", tile(BLUE, sign_save)),
    ("AutoProfile", tile(TEAL, sign_auto)),
    ("RAWProfileActivate", tile(GREEN, sign_check)),
    ("RAWProfileRename", tile(BLUE, sign_pen)),
    ("RAWProfileDelete", tile(RED, sign_cross)),
]


def main():
    _mw.write_icons(ICONS, "raw/RawModuleIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

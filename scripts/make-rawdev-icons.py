#!/usr/bin/env python3
"""Draws the RAW development window's 16 x 16 icons of the "silk" theme: the window's own icon, the
Continue button and the nine image-type buttons. Writes the PNG files and the resource list
gui/RAWDevelopmentIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, GREY, ORANGE, TEAL, PURPLE, BROWN = (_mw.BLUE, _mw.GREEN, _mw.GREY, _mw.ORANGE, _mw.TEAL, _mw.PURPLE,
                                                  _mw.BROWN)


def sign_aperture(x, y):
    # A lens ring with a bright centre: developing the raw sensor data.
    return ring(x, y, 8, 8, 3.2, 5.2) or disc(x, y, 8, 8, 1.4)


def sign_continue(x, y):
    # A tick.
    return seg(x, y, 3.5, 8.5, 6.8, 11.8, 2.0) or seg(x, y, 6.8, 11.8, 12.8, 4.5, 2.0)


def sign_landscape(x, y):
    return y >= 12 - abs(x - 6) * 0.9 and y <= 13 and 2.5 <= x <= 13.5 or disc(x, y, 11, 5, 1.5)


def sign_architecture(x, y):
    return box(x, y, 3, 6, 5, 13) or box(x, y, 7, 3, 9, 13) or box(x, y, 11, 8, 13, 13)


def sign_night(x, y):
    return disc(x, y, 8, 8, 4.5) and not disc(x, y, 10, 6.5, 4.0)


def sign_portrait(x, y):
    return disc(x, y, 8, 5.5, 2.5) or (y >= 9.5 and y <= 13 and abs(x - 8) <= 2 + (y - 9.5) * 0.8)


def sign_vault(x, y):
    return ring(x, y, 8, 11, 4, 5.5) and y <= 11 or box(x, y, 2.5, 11, 4, 13) or box(x, y, 12, 11, 13.5, 13)


def sign_interior(x, y):
    frame = box(x, y, 3, 3, 13, 13) and not box(x, y, 4.5, 4.5, 11.5, 13)
    return frame or box(x, y, 6, 9, 10, 10.5)


def sign_plant(x, y):
    return box(x, y, 7.4, 6, 8.6, 13) or disc(x, y, 5.5, 7, 2) or disc(x, y, 10.5, 5.5, 2)


def sign_water(x, y):
    return any(seg(x, y, 2.5 + 3 * i, r + (0 if i % 2 else 1.5), 5.5 + 3 * i, r + (1.5 if i % 2 else 0), 1.3)
               for r in (5, 10) for i in range(4))


def sign_macro(x, y):
    return ring(x, y, 7, 7, 2.8, 4.2) or seg(x, y, 10, 10, 13, 13, 2.2)


ICONS = [
    ("rawdevelopment", tile(ORANGE, sign_aperture)),
    ("Continue", tile(GREEN, sign_continue)),
    ("ImageType_01_Landschaft", tile(GREEN, sign_landscape)),
    ("ImageType_02_Architektur", tile(GREY, sign_architecture)),
    ("ImageType_03_Nachtaufnahme", tile((40, 44, 84, 255), sign_night)),
    ("ImageType_04_Portrait", tile(ORANGE, sign_portrait)),
    ("ImageType_05_Gewoelbe", tile(BROWN, sign_vault)),
    ("ImageType_06_Innenraum", tile(PURPLE, sign_interior)),
    ("ImageType_07_Botanik", tile(GREEN, sign_plant)),
    ("ImageType_08_Gewaesser", tile(BLUE, sign_water)),
    ("ImageType_09_Makroaufnahme", tile(TEAL, sign_macro)),
]


def main():
    _mw.write_icons(ICONS, "gui/RAWDevelopmentIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

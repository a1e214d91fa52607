#!/usr/bin/env python3
"""Draws the options dialog's 16 x 16 icons of the "silk" theme: the reset-to-defaults button, the
rename buttons of the external programs (usable and locked) and the arrow between the luminance
pictures. Writes the PNG files and the resource list gui/OptionsIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box = _mw.tile, _mw.seg, _mw.box
BLUE, GREEN, GREY = _mw.BLUE, _mw.GREEN, _mw.GREY
DISABLED = (150, 154, 160, 255)


def sign_pen(x, y):
    # A pencil from the lower left to the upper right, over a base line.
    return seg(x, y, 4, 12, 11.5, 4.5, 1.3) or box(x, y, 3, 13, 13, 13.8)


def sign_arrow(x, y):
    shaft = box(x, y, 2.5, 7, 10, 9)
    head = 9 <= x <= 13.5 and abs(y - 8) <= (13.5 - x) * 0.9 + 0.3
    return shaft or head


ICONS = [
    ("SetDefault", tile(BLUE, _mw.sign_reset)),
    ("RenameExternalEditor", tile(GREEN, sign_pen)),
    ("RenameExternalEditorNo", tile(DISABLED, sign_pen)),
    ("PfeilRechts", tile(GREY, sign_arrow)),
]


def main():
    _mw.write_icons(ICONS, "gui/OptionsIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the selective painter in the "silk" theme: the mask panel's item
and context-menu icons, the paint and kind buttons, and the texture selector's buttons. Writes the
PNG files and the resource list dormant/PainterIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box = _mw.tile, _mw.seg, _mw.box
BLUE, GREEN, GREY, TEAL = _mw.BLUE, _mw.GREEN, _mw.GREY, _mw.TEAL
ORANGE = _mw.ORANGE

# The mask panel's icons.
MASK_ICONS = [
    # Active: an eye open over the mask; inactive: the eye struck through.
    ("SP_MaskActive", tile(GREEN, lambda x, y: (
        (abs(y - 8) <= 3.2 - 0.12 * (x - 8) ** 2 and not abs(y - 8) <= 2.2 - 0.12 * (x - 8) ** 2)
        or _mw.disc(x, y, 8, 8, 1.6)))),
    ("SP_MaskInActive", tile(GREY, lambda x, y: (
        (abs(y - 8) <= 3.2 - 0.12 * (x - 8) ** 2 and not abs(y - 8) <= 2.2 - 0.12 * (x - 8) ** 2)
        or seg(x, y, 3, 13, 13, 3, 1.3)))),
    # Context menu: bar and arrow to the first place, one up, one down, bar and arrow to the last.
    ("SP_KontextMenu_First", tile(BLUE, lambda x, y: (
        seg(x, y, 3.5, 3.5, 12.5, 3.5, 1.4) or seg(x, y, 8, 6, 8, 13, 1.4)
        or seg(x, y, 8, 6, 5, 9, 1.4) or seg(x, y, 8, 6, 11, 9, 1.4)))),
    ("SP_KontextMenu_Up", tile(BLUE, lambda x, y: (
        seg(x, y, 8, 3.5, 8, 12.5, 1.4) or seg(x, y, 8, 3.5, 4.5, 7, 1.4) or seg(x, y, 8, 3.5, 11.5, 7, 1.4)))),
    ("SP_KontextMenu_Down", tile(BLUE, lambda x, y: (
        seg(x, y, 8, 3.5, 8, 12.5, 1.4) or seg(x, y, 8, 12.5, 4.5, 9, 1.4) or seg(x, y, 8, 12.5, 11.5, 9, 1.4)))),
    ("SP_KontextMenu_Last", tile(BLUE, lambda x, y: (
        seg(x, y, 3.5, 12.5, 12.5, 12.5, 1.4) or seg(x, y, 8, 3, 8, 10, 1.4)
        or seg(x, y, 8, 10, 5, 7, 1.4) or seg(x, y, 8, 10, 11, 7, 1.4)))),
    # Rename: a pen over a text line.
    ("SP_KontextMenu_Rename", tile(ORANGE, lambda x, y: (
        seg(x, y, 4.5, 11.5, 11.5, 4.5, 1.8) or seg(x, y, 3, 13.5, 13, 13.5, 1.0)))),
    # Sub-type items: a filled dot while the mask takes part in the result, a ring otherwise.
    ("SP_MaskItemActive", tile(GREEN, lambda x, y: _mw.disc(x, y, 8, 8, 3.5))),
    ("SP_MaskItemInActive", tile(GREY, lambda x, y: _mw.ring(x, y, 8, 8, 2.4, 3.6))),
]

# The paint and kind buttons.
PAINT_ICONS = [
]

# The texture selector's buttons.
SELECTOR_ICONS = [
]


def write_own_icons(icons, qrc):
    root = os.path.dirname(HERE)
    out = os.path.join(root, "resources/icons/silk/16x16")
    os.makedirs(out, exist_ok=True)
    lines = ['<RCC>', '  <qresource prefix="/icons/silk">']
    for name, shade in icons:
        _mw.png(os.path.join(out, name + ".png"), _mw.draw(shade))
        lines.append('    <file alias="16x16/%s.png">../resources/icons/silk/16x16/%s.png</file>' % (name, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(root, qrc), "w") as f:
        f.write("\n".join(lines))
    print("wrote %d icons" % len(icons))


def main():
    write_own_icons(MASK_ICONS + PAINT_ICONS + SELECTOR_ICONS, "dormant/PainterIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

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
# The tool windows' script writes icons with their own resource list; the painter's use it too.
_tspec = importlib.util.spec_from_file_location("toolwindow_icons", os.path.join(HERE, "make-toolwindow-icons.py"))
_tw = importlib.util.module_from_spec(_tspec)
_tspec.loader.exec_module(_tw)
write_own_icons = _tw.write_own_icons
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
    # add, add to a value (the bar above is the value), erase, erase to a value
    ("SP_PaintAdd", tile(GREEN, lambda x, y: box(x, y, 7, 3.5, 9, 12.5) or box(x, y, 3.5, 7, 12.5, 9))),
    ("SP_PaintAddToValue", tile(GREEN, lambda x, y: box(x, y, 3, 2.5, 13, 3.8) or box(x, y, 7, 5.5, 9, 13)
                                or box(x, y, 3.5, 8.2, 12.5, 10.2))),
    ("SP_PaintErase", tile(_mw.RED, lambda x, y: box(x, y, 3.5, 7, 12.5, 9))),
    ("SP_PaintEraseToValue", tile(_mw.RED, lambda x, y: box(x, y, 3.5, 5.5, 12.5, 7.5)
                                  or box(x, y, 3, 11.5, 13, 12.8))),
    # soften: a soft dot in a dotted ring
    ("SP_PaintBlur", tile(BLUE, lambda x, y: _mw.disc(x, y, 8, 8, 2.2) or (
        _mw.ring(x, y, 8, 8, 4.2, 5.4) and int((x + y) * 0.9) % 2 == 0))),
    # grow a mask at a point: a wand with a spark
    ("SP_PaintPick", tile(TEAL, lambda x, y: seg(x, y, 3.5, 12.5, 9.5, 6.5, 1.8) or seg(x, y, 11.5, 2.5, 11.5, 6.5, 1.1)
                          or seg(x, y, 9.5, 4.5, 13.5, 4.5, 1.1))),
    # fill: a tilted bucket with a drop
    ("SP_PaintFill", tile(ORANGE, lambda x, y: (box(x, y, 3.5, 5.5, 10.5, 12) and not box(x, y, 5, 5.5, 9, 7))
                          or _mw.disc(x, y, 12.5, 11, 1.4))),
    # brush kinds: a region (filled disc) or rays
    ("SP_KindRegion", tile(GREY, lambda x, y: _mw.disc(x, y, 8, 8, 4.6))),
    ("SP_KindRays", tile(GREY, lambda x, y: seg(x, y, 3, 8, 13, 8, 1.3) or seg(x, y, 8, 3, 8, 13, 1.3)
                         or seg(x, y, 4.5, 4.5, 11.5, 11.5, 1.3) or seg(x, y, 4.5, 11.5, 11.5, 4.5, 1.3))),
    # pick kinds: by colour (three dots) or by luminance (half-lit disc)
    ("SP_KindColour", tile(GREY, lambda x, y: _mw.disc(x, y, 8, 4.8, 2.2) or _mw.disc(x, y, 4.8, 10.5, 2.2)
                           or _mw.disc(x, y, 11.2, 10.5, 2.2))),
    ("SP_KindLuminance", tile(GREY, lambda x, y: _mw.ring(x, y, 8, 8, 4, 5.2) or (_mw.disc(x, y, 8, 8, 4) and x <= 8))),
]

# The texture selector's buttons.
SELECTOR_ICONS = [
    ("SP_tdb", tile(TEAL, _mw.sign_stack)),
    ("SP_tdb_disabled", tile(GREY, _mw.sign_stack)),
    ("SP_tdb_load", tile(TEAL, _mw.sign_folder)),
    ("SP_tdb_load_disabled", tile(GREY, _mw.sign_folder)),
    ("SP_tdb_save", tile(TEAL, _mw.sign_disk)),
    ("SP_tdb_save_disabled", tile(GREY, _mw.sign_disk)),
    ("SP_tdb_default", tile(_mw.RED, _mw.sign_reset)),
    ("SP_tdb_default_disabled", tile(GREY, _mw.sign_reset)),
    ("SP_tdb_create", tile(TEAL, _mw.sign_plus)),
    ("SP_tdb_create_disabled", tile(GREY, _mw.sign_plus)),
    ("SP_texture_Load", tile(GREEN, _mw.sign_picture)),
    ("SP_texture_Save", tile(BLUE, _mw.sign_disk)),
    ("SP_texture_Delete", tile(_mw.RED, lambda x, y: seg(x, y, 4.5, 4.5, 11.5, 11.5, 2.2) or seg(x, y, 11.5, 4.5, 4.5, 11.5, 2.2))),
    ("SP_texture_additional", tile(GREY, _mw.sign_dots(3))),
    ("SP_texture_hide", tile(GREY, _mw.sign_minus)),
]


def main():
    write_own_icons(MASK_ICONS + PAINT_ICONS + SELECTOR_ICONS, "dormant/PainterIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

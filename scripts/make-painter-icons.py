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
]

# The paint and kind buttons.
PAINT_ICONS = [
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

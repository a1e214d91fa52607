#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the "silk" theme that the presets dock asks for: the tag box's whole
tags and tag words, and the preset commands (copy, reset, save, rename, delete), and the combination window's
title and plus sign. Writes the PNG
files and the resource list presets/PresetsIcons.qrc with the main window's writer."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, RED, ORANGE, GREY, PURPLE, TEAL = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.ORANGE, _mw.GREY, _mw.PURPLE, _mw.TEAL


def sign_tag(x, y):
    # A price tag with its hole: a whole search tag.
    body = (3 <= x <= 10 and 4 <= y <= 12) or (10 <= x <= 13.5 and abs(y - 8) <= (13.5 - x) * 1.15)
    return body and not disc(x, y, 5.5, 8, 1.2)


def sign_tag_word(x, y):
    # Three short lines of which one stands out: one word of a tag.
    return seg(x, y, 3.5, 5, 12.5, 5, 1.2) or seg(x, y, 3.5, 8, 8, 8, 2.4) or seg(x, y, 3.5, 11, 12.5, 11, 1.2)


def sign_copy(x, y):
    back = box(x, y, 2.5, 2.5, 9.5, 9.5) and not box(x, y, 4, 4, 8, 8)
    front = box(x, y, 6.5, 6.5, 13.5, 13.5) and not box(x, y, 8, 8, 12, 12)
    return back or front


def sign_reset(x, y):
    # A turning arrow back to the start.
    arc = ring(x, y, 8.5, 8.5, 3.2, 4.8) and not (x < 8.5 and y < 8.5)
    head = 2.5 <= x <= 7.5 and 3 <= y <= 9 and abs(y - 6) <= (x - 2.5) * 0.7 + 0.4 and x <= 5.5 + (9 - y) * 0.3
    return arc or head


def sign_save(x, y):
    # A disk with its shutter and label.
    body = box(x, y, 3, 3, 13, 13) and not box(x, y, 5, 9, 11, 13)
    return body and not box(x, y, 5.5, 3, 10.5, 6.5) or box(x, y, 8.5, 3.6, 9.8, 5.9)


def sign_edit(x, y):
    # A pencil.
    return seg(x, y, 4.5, 11.5, 11.5, 4.5, 2.6) or (3 <= x <= 5 and 11 <= y <= 13)


def sign_delete(x, y):
    return seg(x, y, 4.5, 4.5, 11.5, 11.5, 2.2) or seg(x, y, 11.5, 4.5, 4.5, 11.5, 2.2)


def sign_combine(x, y):
    # Two presets, one ring each, flowing into one another.
    return ring(x, y, 6, 8, 2.2, 3.8) or ring(x, y, 10, 8, 2.2, 3.8)


def sign_plus(x, y):
    return seg(x, y, 8, 3.5, 8, 12.5, 2.6) or seg(x, y, 3.5, 8, 12.5, 8, 2.6)


ICONS = [
    ("AddonItem", tile(TEAL, sign_tag)),
    ("AddonItemPart", tile(GREY, sign_tag_word)),
    ("PresetCopy", tile(BLUE, sign_copy)),
    ("PresetToDefault", tile(ORANGE, sign_reset)),
    ("PresetSave", tile(GREEN, sign_save)),
    ("PresetEdit", tile(PURPLE, sign_edit)),
    ("PresetDelete", tile(RED, sign_delete)),
    ("PresetCombine", tile(BLUE, sign_combine)),
    ("PresetCombineAdd", tile(GREEN, sign_plus)),
]


def main():
    _mw.write_icons(ICONS, "presets/PresetsIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

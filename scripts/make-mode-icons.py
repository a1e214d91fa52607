#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the post-processing dock's hand-off, web animation and stencil
controls: send to the host application, cancel the hand-off, save a web animation, and the stencil
on/off switch. Writes the PNG files and the resource list postprocessing/ModeIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, RED, GREY = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.GREY
# The hand-off buttons look the same on both docks: one drawing, in the dock script.
_spec = importlib.util.spec_from_file_location("dock_icons", os.path.join(HERE, "make-dock-icons.py"))
_docks = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_docks)
sign_send, sign_cancel = _docks.sign_send, _docks.sign_cancel


def sign_anim_web(x, y):
    # A globe outline with a play mark inside.
    if ring(x, y, 8, 8, 5.0, 6.2):
        return True
    return 6.5 <= x <= 11 and abs(y - 8) <= (11 - x) * 0.65


def sign_stencil(x, y):
    # A loupe over a speck of dirt.
    if ring(x, y, 7, 7, 3.4, 4.8):
        return True
    if seg(x, y, 10.5, 10.5, 13.5, 13.5, 2.2):
        return True
    return disc(x, y, 7, 7, 1.3)


ICONS = [
    ("PluginSendTo", tile(GREEN, sign_send)),
    ("PluginCancel", tile(RED, sign_cancel)),
    ("AnimWeb", tile(BLUE, sign_anim_web)),
    ("StencilView", tile(GREY, sign_stencil)),
]


def main():
    _mw.write_icons(ICONS, "postprocessing/ModeIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

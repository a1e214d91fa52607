#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the "silk" theme that the HDR docks ask for: the exposure dock's
delete button, the HDR operator dock's mode, fusion-sum, depth-map and export buttons. Writes the
PNG files and the resource list docks/DockIcons.qrc with the main window's writer."""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, disc = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.disc
BLUE, GREEN, RED, ORANGE, GREY, PURPLE, TEAL = _mw.BLUE, _mw.GREEN, _mw.RED, _mw.ORANGE, _mw.GREY, _mw.PURPLE, _mw.TEAL


def sign_cross(x, y):
    return seg(x, y, 4.5, 4.5, 11.5, 11.5, 2.2) or seg(x, y, 11.5, 4.5, 4.5, 11.5, 2.2)


def sign_layers(count):
    # Stacked exposures: more sheets for the deeper merge.
    def sign(x, y):
        for i in range(count):
            off = (i - (count - 1) / 2.0) * 3.0
            top, left = 6 + off - 2, 4 - off * 0.5
            if box(x, y, left, top, left + 8, top + 4.5) and not box(x, y, left + 1.2, top + 1.2, left + 6.8, top + 3.3):
                return True
        return False
    return sign


def sign_power_sum(exponent):
    # A sigma with small bars for the power of the focus measure.
    def sign(x, y):
        sigma = (seg(x, y, 3, 3.5, 9, 3.5, 1.6) or seg(x, y, 3, 3.5, 6.5, 8, 1.6) or
                 seg(x, y, 6.5, 8, 3, 12.5, 1.6) or seg(x, y, 3, 12.5, 9, 12.5, 1.6))
        if exponent == 0:  # infinity: a small lying eight
            mark = ring(x, y, 11, 4.5, 0.8, 1.8) or ring(x, y, 13.6, 4.5, 0.8, 1.8)
        else:
            mark = any(box(x, y, 10.5 + 1.6 * i, 2.5, 11.5 + 1.6 * i, 6.5) for i in range(exponent))
        return sigma or mark
    return sign


def sign_razor(x, y):
    # A blade: a sharp wedge with an edge line.
    return (3 <= x <= 13 and 7 <= y <= 7 + (13 - x) * 0.45 + 0.6) or seg(x, y, 3, 6, 13, 6, 1.2)


def sign_invert(x, y):
    up = seg(x, y, 5, 4, 5, 12.5, 1.8) or (3 <= y <= 7 and abs(x - 5) <= (y - 3) * 0.75 + 0.3)
    down = seg(x, y, 11, 3.5, 11, 12, 1.8) or (9 <= y <= 13 and abs(x - 11) <= (13 - y) * 0.75 + 0.3)
    return up or down


def sign_depth_save(x, y):
    # A disk whose label fades from near to far.
    body = box(x, y, 3.5, 3.5, 12.5, 12.5) and not box(x, y, 5.5, 3.5, 10.5, 7)
    return body and not (box(x, y, 5, 8.5, 11, 11.5) and (x - 5) > 6 * ((y - 8.5) / 3.0))


def sign_send(x, y):
    return seg(x, y, 3.5, 8, 10, 8, 2.2) or (9 <= x <= 13 and abs(y - 8) <= (13 - x) * 1.1) or box(x, y, 2.5, 4, 3.8, 12)


def sign_cancel(x, y):
    return (ring(x, y, 8, 8, 3.6, 5.2) or seg(x, y, 4.6, 11.4, 11.4, 4.6, 1.6))


ICONS = [
    ("ExposureDelete", tile(RED, sign_cross)),
    ("HDRMode1", tile(BLUE, sign_layers(2))),
    ("HDRMode2", tile(PURPLE, sign_layers(3))),
    ("FusionSum", tile(TEAL, sign_power_sum(2))),
    ("FusionSum2", tile(TEAL, sign_power_sum(3))),
    ("FusionSum3", tile(TEAL, sign_power_sum(0))),
    ("FusionSharp", tile(ORANGE, sign_razor)),
    ("ExposureSeriesInvertOrder", tile(BLUE, sign_invert)),
    ("TiefenkarteSpeichern", tile(GREY, sign_depth_save)),
    ("PluginSendTo", tile(GREEN, sign_send)),
    ("PluginCancel", tile(RED, sign_cancel)),
]


def main():
    _mw.write_icons(ICONS, "docks/DockIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

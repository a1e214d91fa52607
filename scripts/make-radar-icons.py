#!/usr/bin/env python3
"""Draws the radar's 16 x 16 icon of the "silk" theme: the compare window button, a split picture
under a magnifying glass. Writes the PNG file and the resource list postprocessing/RadarIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, TEAL = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.TEAL


def sign_radar_compare(x, y):
    # Left half of the frame filled, right half outlined, a lens with its handle over the seam.
    frame = box(x, y, 2.5, 3, 13.5, 11.5)
    inner_right = box(x, y, 9, 4.2, 12.3, 10.3)
    lens = ring(x, y, 8, 7.2, 2.2, 3.4)
    handle = seg(x, y, 10.4, 9.6, 13.2, 12.6, 2.0)
    return (frame and not inner_right and not ring(x, y, 8, 7.2, 0, 3.4)) or lens or handle


ICONS = [
    ("RadarCompareWindow", tile(TEAL, sign_radar_compare)),
]


def main():
    _mw.write_icons(ICONS, "postprocessing/RadarIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the history browser's 16 x 16 icons of the "silk" theme: the history itself (a clock with
a turning-back arrow) and the six age filters (a calendar leaf with as many day rows filled as the
filter reaches back). Writes the PNG files and the resource list dormant/history/HistoryIcons.qrc."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("mainwindow_icons", os.path.join(HERE, "make-mainwindow-icons.py"))
_mw = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_mw)
tile, seg, box, ring, png, draw = _mw.tile, _mw.seg, _mw.box, _mw.ring, _mw.png, _mw.draw
BLUE, GREEN, TEAL, ORANGE, PURPLE, GREY = _mw.BLUE, _mw.GREEN, _mw.TEAL, _mw.ORANGE, _mw.PURPLE, _mw.GREY


def sign_history(x, y):
    # A clock whose rim turns back: an arc with an arrow head at its upper left.
    import math
    a = math.degrees(math.atan2(y - 8.5, x - 8.5)) % 360.0
    arc = ring(x, y, 8.5, 8.5, 4.2, 5.5) and not (190.0 < a < 250.0)
    head = box(x, y, 2, 3, 6.5, 7.5) and (x - 2) + (y - 3) <= 4.5 and x >= 2 and y >= 3
    hands = seg(x, y, 8.5, 8.5, 8.5, 5.6, 1.3) or seg(x, y, 8.5, 8.5, 11, 8.5, 1.3)
    return arc or head or hands


def sign_days(rows, cells_in_last_row):
    # A calendar leaf: a frame with a bar on top and a grid of day cells, filled row by row.
    def shade(x, y):
        frame = box(x, y, 2.5, 3, 13.5, 13.5) and not box(x, y, 3.7, 5.6, 12.3, 12.3)
        for r in range(rows):
            cells = 4 if r < rows - 1 else cells_in_last_row
            for c in range(cells):
                x0, y0 = 4.5 + c * 2, 6.4 + r * 1.5
                if box(x, y, x0, y0, x0 + 1, y0 + 0.8):
                    return True
        return frame
    return shade


ICONS = [
    ("History", tile(BLUE, sign_history)),
    ("HistoryDays_1", tile(GREEN, sign_days(1, 1))),
    ("HistoryDays_7", tile(GREEN, sign_days(1, 4))),
    ("HistoryDays_30", tile(TEAL, sign_days(2, 4))),
    ("HistoryDays_90", tile(TEAL, sign_days(3, 4))),
    ("HistoryDays_365", tile(ORANGE, sign_days(4, 4))),
    ("HistoryDays_all", tile(PURPLE, sign_days(4, 4))),
]


def main():
    root = os.path.dirname(HERE)
    out = os.path.join(root, "resources/icons/silk/16x16")
    os.makedirs(out, exist_ok=True)
    lines = ['<RCC>', '  <qresource prefix="/icons/silk">']
    for name, shade in ICONS:
        png(os.path.join(out, name + ".png"), draw(shade))
        lines.append('    <file alias="16x16/%s.png">../../resources/icons/silk/16x16/%s.png</file>' % (name, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(root, "dormant/history/HistoryIcons.qrc"), "w") as f:
        f.write("\n".join(lines))
    print("wrote %d icons" % len(ICONS))


if __name__ == "__main__":
    sys.exit(main())

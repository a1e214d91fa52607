#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the position picker: the pipette and the position pick of
the pick buttons, and the six spline buttons (clipboard in and out, both mirrors, save and load),
with the drawing helpers of make-progress-icons.py."""
import importlib.util
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "progress_icons", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-progress-icons.py"))
_icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_icons)
png, draw, disc = _icons.png, _icons.draw, _icons.disc

DARK = (48, 48, 56, 255)
GREY = (150, 150, 150, 255)
PAPER = (236, 240, 246, 255)
GREEN = (52, 160, 64, 255)
BLUE = (48, 104, 184, 255)
RED = (204, 48, 40, 255)


def near_segment(x, y, x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    px, py = x0 + t * dx, y0 + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= w * w


def pipette(x, y):
    # A dropper held diagonally: dark bulb top right, grey glass tube, a blue drop at the tip.
    if disc(x, y, 12, 4, 2.6):
        return DARK
    if near_segment(x, y, 10.5, 5.5, 3.5, 12.5, 1.3):
        return GREY
    if disc(x, y, 2.6, 13.4, 1.3):
        return BLUE
    return None


def position_pick(x, y):
    # Cross hairs over a ring.
    if abs(x - 8) <= 0.6 and (y <= 6 or y >= 10):
        return DARK
    if abs(y - 8) <= 0.6 and (x <= 6 or x >= 10):
        return DARK
    d2 = (x - 8) ** 2 + (y - 8) ** 2
    if 4.0 ** 2 <= d2 <= 5.2 ** 2:
        return RED
    return None


def curve_box(x, y):
    # A small S curve in a frame, the common part of the spline icons.
    if not (1 <= x <= 11 and 1 <= y <= 11):
        return None
    if x <= 1.8 or x >= 10.2 or y <= 1.8 or y >= 10.2:
        return DARK
    fx = (x - 1.8) / 8.4
    fy = 10.2 - 8.4 * (3 * fx * fx - 2 * fx ** 3)
    if abs(y - fy) <= 0.9:
        return BLUE
    return PAPER


def with_arrow(base, direction):
    # Base icon with a green arrow in the lower right: pointing out (right) or in (left).
    def shade(x, y):
        if 9 <= y <= 15 and 8 <= x <= 15.5:
            t = (x - 8) if direction == "in" else (15.5 - x)
            if abs(y - 12) <= t * 0.8 and t <= 3.8:
                return GREEN
            if abs(y - 12) <= 0.9 and t > 3.8:
                return GREEN
        return base(x, y)
    return shade


def mirror(horizontal):
    # Two triangles facing each other across a dashed axis.
    def shade(x, y):
        u, v = (x, y) if horizontal else (y, x)
        if abs(u - 8) <= 0.5 and int(v) % 3 != 2:
            return DARK
        if 2 <= v <= 14:
            w = 6 - abs(v - 8) * 0.9
            if 1.5 <= u <= 1.5 + w:
                return BLUE
            if 14.5 - w <= u <= 14.5:
                return GREY
        return None
    return shade


def disk(x, y):
    # A floppy disk.
    if not (2 <= x <= 14 and 2 <= y <= 14) or (x >= 12.5 and y <= 3.5):
        return None
    if 4.5 <= x <= 11 and 2 <= y <= 6.5:
        return PAPER if not (9 <= x <= 10.2 and 3 <= y <= 5.5) else DARK
    if 4 <= x <= 12 and 9 <= y <= 14:
        return PAPER
    return BLUE


def folder(x, y):
    # An open folder.
    if 1.5 <= x <= 7 and 3 <= y <= 5:
        return (200, 150, 40, 255)
    if 1.5 <= x <= 14.5 and 4.5 <= y <= 13.5:
        return (232, 184, 64, 255)
    return None


ICONS = {
    "Pipette": pipette,
    "PositionPicker": position_pick,
    "Spline_toClipboard": with_arrow(curve_box, "out"),
    "Spline_fromClipboard": with_arrow(curve_box, "in"),
    "Spline_MirrorHir": mirror(True),
    "Spline_MirrorVer": mirror(False),
    "Spline_save": disk,
    "Spline_load": folder,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons", "silk", "16x16")
    for name, shade in ICONS.items():
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

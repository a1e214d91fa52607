#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the post-processing dock's operator lists (menus, category
filters, stack commands, search field and radius display) as PNG files, with the drawing helpers
of make-progress-icons.py."""
import importlib.util
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "progress_icons", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-progress-icons.py"))
_icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_icons)
png, draw, disc = _icons.png, _icons.draw, _icons.disc

WHITE = (255, 255, 255, 255)
DARK = (48, 48, 56, 255)
GREY = (150, 150, 150, 255)
GREEN = (52, 160, 64, 255)
RED = (204, 48, 40, 255)
BLUE = (48, 104, 184, 255)

# Category colours of the operator types, fully opaque.
CATEGORY = {
    "Enhance": (220, 200, 30, 255),
    "Geometry": (90, 200, 40, 255),
    "Luminance": (40, 190, 160, 255),
    "Color": (57, 99, 255, 255),
    "Smooth": (160, 60, 220, 255),
    "Artistic": (230, 57, 160, 255),
    "Mask": (110, 110, 110, 255),
}


def layers(*shades):
    def shade(x, y):
        for s in shades:
            c = s(x, y)
            if c:
                return c
        return None
    return shade


def ring(colour, r_in=4.5, r_out=6.5):
    def shade(x, y):
        d2 = (x - 8) ** 2 + (y - 8) ** 2
        return colour if r_in ** 2 <= d2 <= r_out ** 2 else None
    return shade


def dot(colour, r=6.5):
    return lambda x, y: colour if disc(x, y, 8, 8, r) else None


def plus(colour, cx=12, cy=12):
    def shade(x, y):
        if not disc(x, y, cx, cy, 4):
            return None
        if (abs(x - cx) <= 0.9 and abs(y - cy) <= 2.8) or (abs(y - cy) <= 0.9 and abs(x - cx) <= 2.8):
            return WHITE
        return colour
    return shade


def cross(colour, cx=8, cy=8, r=5):
    def shade(x, y):
        u, v = x - cx, y - cy
        if abs(u) <= r and abs(v) <= r and (abs(u - v) <= 1.3 or abs(u + v) <= 1.3):
            return colour
        return None
    return shade


def rows(marks):
    # Three list rows; each mark: True checked, False empty, None plain row.
    def shade(x, y):
        for i, m in enumerate(marks):
            top = 1.5 + i * 5
            if top <= y <= top + 3.5:
                if 1 <= x <= 4.5:
                    if m is None:
                        return None
                    inner = 1.8 <= x <= 3.7 and top + 0.8 <= y <= top + 2.7
                    return (GREEN if m else WHITE) if inner else DARK
                if 6 <= x <= 15 and top + 1 <= y <= top + 2.5:
                    return GREY
        return None
    return shade


def segment(x, y, x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= width * width


def box(checked):
    # A check box, ticked for an active operator.
    def shade(x, y):
        if checked and (segment(x, y, 5, 8, 7.5, 10.8, 1.1) or segment(x, y, 7.5, 10.8, 12.5, 4, 1.1)):
            return GREEN
        if not (3 <= x <= 13 and 3 <= y <= 13):
            return None
        return WHITE if 4.2 <= x <= 11.8 and 4.2 <= y <= 11.8 else DARK
    return shade


def arrow(up, bar):
    def shade(x, y):
        yy = y if up else 16 - y
        if bar and 1.5 <= yy <= 3:
            return BLUE if 2 <= x <= 14 else None
        if 4 <= yy <= 9 and abs(x - 8) <= (yy - 4) * 1.0 + 0.5:
            return BLUE
        if 9 <= yy <= 14.5 and abs(x - 8) <= 1.5:
            return BLUE
        return None
    return shade


def reset(colour):
    def shade(x, y):
        d2 = (x - 8) ** 2 + (y - 8) ** 2
        if 3.6 ** 2 <= d2 <= 5.8 ** 2 and not (x > 8 and y < 8):
            return colour
        if 8 <= x <= 13 and 1 <= y <= 6 and (x - 8) + (6 - y) <= 5:
            return colour
        return None
    return shade


def sheets(x, y):
    for ox, oy, c in ((5, 5, (200, 210, 230, 255)), (1, 1, WHITE)):
        if ox <= x <= ox + 9 and oy <= y <= oy + 10:
            edge = x <= ox + 1 or x >= ox + 8 or y <= oy + 1 or y >= oy + 9
            return DARK if edge else c
    return None


def magnifier(x, y):
    d2 = (x - 6.5) ** 2 + (y - 6.5) ** 2
    if d2 <= 3.4 ** 2:
        return (220, 235, 250, 255)
    if d2 <= 5 ** 2:
        return DARK
    if x >= 9.5 and y >= 9.5 and abs((x - y)) <= 1.6 and x <= 15 and y <= 15:
        return DARK
    return None


def radius(x, y):
    d2 = (x - 8) ** 2 + (y - 8) ** 2
    if 5.8 ** 2 <= d2 <= 7.2 ** 2:
        return DARK
    if 8 <= x <= 13.5 and abs(y - 8) <= 0.8:
        return RED
    if disc(x, y, 8, 8, 1.4):
        return RED
    return None


def all_squares(active):
    colours = list(CATEGORY.values())
    def shade(x, y):
        i, j = int(x // 5.34), int(y // 5.34)
        fx, fy = x - i * 5.34, y - j * 5.34
        if not (0.6 <= fx <= 4.6 and 0.6 <= fy <= 4.6):
            return None
        c = colours[(i + 3 * j) % len(colours)]
        return c if active else (GREY if fx < 1.4 or fx > 3.8 or fy < 1.4 or fy > 3.8 else None)
    return shade


ICONS = {
    "KontextMenuTMadd": layers(plus(GREEN), rows([None, None, None])),
    "FilterListAllActive": all_squares(True),
    "FilterListAllInActive": all_squares(False),
    "KontextMenuInactive": box(False),
    "KontextMenuActive": box(True),
    "StacklistAllActive": rows([True, True, True]),
    "StacklistUptothis": rows([True, True, False]),
    "StacklistOnlythis": rows([False, True, False]),
    "StacklistAllInActive": rows([False, False, False]),
    "KontextMenuDuplicate": sheets,
    "KontextMenuToDefault": reset(BLUE),
    "KontextMenuTop": arrow(True, True),
    "KontextMenuBottom": arrow(False, True),
    "KontextMenuDelete": cross(RED),
    "KontextMenuDeleteAll": layers(cross(RED, 11, 11, 4), rows([None, None, None])),
    "LineeditSearch": magnifier,
    "RadiusDisplay": radius,
}
for name, colour in CATEGORY.items():
    ICONS["FilterList%sActive" % name] = dot(colour)
    ICONS["FilterList%sInActive" % name] = ring(GREY)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icons/silk/16x16"
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

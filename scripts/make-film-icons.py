#!/usr/bin/env python3
"""Draws the 16 x 16 "silk" icons of the post-processing dock's film-type, grey-conversion and
colour-tone areas as PNG files, with the drawing helpers of make-progress-icons.py."""
import colorsys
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


def lens(colour):
    """A filter glass: a dark rim around a disc of the colour with a small highlight."""
    def shade(x, y):
        if disc(x, y, 6, 6, 1.6):
            return WHITE
        if disc(x, y, 8, 8, 5.5):
            return colour
        if disc(x, y, 8, 8, 7):
            return DARK
        return None
    return shade


def reset(x, y):
    """A grey ring with a gap and an arrow head: back to the start."""
    d2 = (x - 8) ** 2 + (y - 8) ** 2
    if 3.8 ** 2 <= d2 <= 6 ** 2 and not (x > 8 and y < 7):
        return GREY
    if 8 <= x <= 13 and 1.5 <= y <= 7.5 and (x - 8) >= (y - 1.5) * 0.8 and x - 8 <= 5:
        return DARK if x - 8 >= abs(y - 4.5) * 1.6 else None
    return None


def film_strip(arrow_left):
    """A film strip with perforations and an arrow for before or after the operators."""
    def shade(x, y):
        if 1 <= y <= 7 and 1 <= x <= 15:
            if (y <= 2.5 or y >= 5.5) and int(x) % 3 == 1:
                return WHITE
            return DARK
        ax = 4 if arrow_left else 12
        direction = -1 if arrow_left else 1
        if 10 <= y <= 14 and abs(y - 12) <= (x - ax) * direction + 2 and 2 <= x <= 14:
            return (52, 160, 64, 255)
        return None
    return shade


def tone(hue):
    r, g, b = colorsys.hsv_to_rgb(hue, 0.55, 0.9)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


ICONS = {
    "FilmTypeToDefault": reset,
    "FarbfilterToDefault": reset,
    "FilmTypPre": film_strip(True),
    "FilmTypPost": film_strip(False),
    "Farbfilter_weiss": lens((240, 240, 240, 255)),
    "Farbfilter_rot": lens((220, 40, 40, 255)),
    "Farbfilter_orange": lens((240, 140, 30, 255)),
    "Farbfilter_gelb": lens((240, 220, 40, 255)),
    "Farbfilter_grun": lens((50, 180, 60, 255)),
    "Farbfilter_cyan": lens((40, 200, 220, 255)),
    "Farbfilter_blau": lens((50, 90, 220, 255)),
    "Farbfilter_violett": lens((160, 60, 210, 255)),
}
# The tinting presets, each in its own hue.
for k, hue in enumerate([1 / 15, 37 / 60, 0.25, 0.5, 0.4, 0.75, 19 / 120, 1 / 36], start=1):
    ICONS["Farbtonung%d" % k] = lens(tone(hue))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icons/silk/16x16"
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        png(os.path.join(out, name + ".png"), draw(shade))


if __name__ == "__main__":
    main()

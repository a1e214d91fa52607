#!/usr/bin/env python3
"""Draws the 16 x 16 icons of the tool windows in the "silk" theme: the crop window's own icon and
the six buttons of its subtitle row (grey box, three text sizes, bottom and top position). Writes
the PNG files and the resource list tools/ToolWindowIcons.qrc. The compare dock's buttons follow:
the split line in four orientations (the before side white, swapped in the "Flipped" forms), the
side swap and the luminance marking with its three types."""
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


def sign_crop(x, y):
    # Two crop marks crossing: the classic crop tool.
    first = box(x, y, 4, 1.5, 5.5, 11.5) or box(x, y, 4, 10, 14.5, 11.5)
    second = box(x, y, 1.5, 4, 12, 5.5) or box(x, y, 10.5, 4, 12, 14.5)
    return first or second


def letter_a(scale):
    # An "A" standing on the tile's base line, its height scale x 10 pixels.
    def shade(x, y):
        top, base = 13 - 10 * scale, 13
        half = 4.2 * scale
        bar = top + (base - top) * 0.62
        return (seg(x, y, 8 - half, base, 8, top, 1.7) or seg(x, y, 8 + half, base, 8, top, 1.7) or
                seg(x, y, 8 - half * 0.55, bar, 8 + half * 0.55, bar, 1.4))
    return shade


def sign_text_background(x, y):
    # A white box behind a dark line of text is the tile's sign: a bar with a gap row inside.
    return box(x, y, 2.5, 5, 13.5, 11) and not box(x, y, 4.5, 7.3, 11.5, 8.7)


def sign_position(bottom):
    def shade(x, y):
        frame = box(x, y, 2.5, 2.5, 13.5, 13.5) and not box(x, y, 3.8, 3.8, 12.2, 12.2)
        line = box(x, y, 5, 10, 11, 11.3) if bottom else box(x, y, 5, 4.7, 11, 6)
        return frame or line
    return shade


ICONS = [
    ("CropWindow", tile(GREEN, sign_crop)),
    ("CropTextBackground", tile(GREY, sign_text_background)),
    ("CropTextSmall", tile(BLUE, letter_a(0.5))),
    ("CropTextMedium", tile(BLUE, letter_a(0.75))),
    ("CropTextLarge", tile(BLUE, letter_a(1.0))),
    ("CropTextBottom", tile(TEAL, sign_position(True))),
    ("CropTextTop", tile(TEAL, sign_position(False))),
]


# The compare window's view buttons: the split and the side-by-side modes (the filled half is the
# processed picture), the radar, the loupe and the loupe's two placements.
ring = _mw.ring


def sign_halves(processed_left, gap):
    def shade(x, y):
        inner = 0.0 if gap == 0 else gap / 2
        left = box(x, y, 2, 3.5, 8 - inner - 0.5, 12.5)
        right = box(x, y, 8 + inner + 0.5, 3.5, 14, 12.5)
        hollow_left = box(x, y, 3.3, 4.8, 8 - inner - 1.8, 11.2)
        hollow_right = box(x, y, 8 + inner + 1.8, 4.8, 12.7, 11.2)
        if processed_left:
            return left or (right and not hollow_right)
        return (left and not hollow_left) or right
    return shade


def sign_radar(x, y):
    frame = box(x, y, 2.5, 3.5, 13.5, 12.5) and not box(x, y, 3.7, 4.7, 12.3, 11.3)
    return frame or box(x, y, 6, 6.5, 9.5, 9.5)


def sign_loupe(x, y):
    return ring(x, y, 6.8, 6.8, 3.0, 4.4) or seg(x, y, 9.8, 9.8, 13.5, 13.5, 2.4)


def sign_loupe_centred(x, y):
    return ring(x, y, 8, 8, 4.2, 5.6) or seg(x, y, 8, 5.5, 8, 10.5, 1.2) or seg(x, y, 5.5, 8, 10.5, 8, 1.2)


def sign_loupe_beside(x, y):
    pointer = x >= 2.5 and y >= 2.5 and y <= 8.5 and (x - 2.5) <= (y - 2.5) * 0.8
    return pointer or ring(x, y, 10.5, 10.5, 2.4, 3.6)


ICONS += [
    ("SRCompare_DisplayType_0", tile(BLUE, sign_halves(True, 0))),
    ("SRCompare_DisplayType_1", tile(BLUE, sign_halves(False, 0))),
    ("SRCompare_DisplayType_2", tile(TEAL, sign_halves(True, 2))),
    ("SRCompare_DisplayType_3", tile(TEAL, sign_halves(False, 2))),
    ("SRCompare_Radar", tile(GREEN, sign_radar)),
    ("SRCompare_Zoom", tile(GREEN, sign_loupe)),
    ("SRCompare_ZoomMode1", tile(GREY, sign_loupe_centred)),
    ("SRCompare_ZoomMode2", tile(GREY, sign_loupe_beside)),
]


def sign_split(orientation, flipped):
    # A frame with the before side filled white and a gap along the split line.
    def shade(x, y):
        if box(x, y, 2.5, 2.5, 13.5, 13.5) and not box(x, y, 3.7, 3.7, 12.3, 12.3):
            return True
        if not box(x, y, 4.6, 4.6, 11.4, 11.4):
            return False
        side = {"v": (x - 8, 1.0), "h": (y - 8, 1.0), "d1": (x + y - 16, 1.414), "d2": (x - y, 1.414)}[orientation]
        s = side[0] / side[1]
        if abs(s) < 0.9:
            return False
        return (s > 0) if flipped else (s < 0)
    return shade


def sign_swap(x, y):
    # Two arrows, the upper to the right and the lower to the left.
    upper = seg(x, y, 3, 5.5, 11, 5.5, 1.6) or (10 <= x <= 13.5 and abs(y - 5.5) <= (13.5 - x) * 0.9)
    lower = seg(x, y, 5, 10.5, 13, 10.5, 1.6) or (2.5 <= x <= 6 and abs(y - 10.5) <= (x - 2.5) * 0.9)
    return upper or lower


def sign_ramp(x, y):
    # The grey ramp: a wedge rising to the right over a base bar.
    return box(x, y, 2.5, 11.5, 13.5, 13) or (2.5 <= x <= 13.5 and 10 - (x - 2.5) * 7 / 11 <= y <= 10.4)


def sign_marking(bands):
    # The base bar with hatched bands where the tones are marked.
    def shade(x, y):
        if box(x, y, 2.5, 11.5, 13.5, 13):
            return True
        if not 3 <= y <= 10:
            return False
        return any(a <= x <= b for a, b in bands) and (x + y) % 3 < 1.6
    return shade


ICONS += [
    ("CompareVertikal", tile(ORANGE, sign_split("v", False))),
    ("CompareHorizontal", tile(ORANGE, sign_split("h", False))),
    ("CompareDiagonal1", tile(ORANGE, sign_split("d1", False))),
    ("CompareDiagonal2", tile(ORANGE, sign_split("d2", False))),
    ("CompareVertikalFlipped", tile(ORANGE, sign_split("v", True))),
    ("CompareHorizontalFlipped", tile(ORANGE, sign_split("h", True))),
    ("CompareDiagonal1Flipped", tile(ORANGE, sign_split("d1", True))),
    ("CompareDiagonal2Flipped", tile(ORANGE, sign_split("d2", True))),
    ("CompareBufferFlip", tile(BLUE, sign_swap)),
    ("CompareLuminanceSelectOnOff", tile(GREY, sign_ramp)),
    ("CompareLuminanceSelect1", tile(TEAL, sign_marking([(3.5, 6), (10, 12.5)]))),
    ("CompareLuminanceSelect2", tile(TEAL, sign_marking([(5, 11)]))),
    ("CompareLuminanceSelect3", tile(TEAL, sign_marking([(2.5, 5), (11, 13.5)]))),
]


# ---- The geometry painter's eleven buttons: adding, inverting, duplicating and deleting shapes,
# the three display modes and the two selection steps.

def ellipse(x, y, cx, cy, rx, ry, width):
    # The outline of an axis-parallel ellipse, width pixels thick.
    d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    return abs(d ** 0.5 - 1.0) * min(rx, ry) <= width / 2


def sign_shape(plus):
    # A selective area with its sign in the middle: plus adds, minus takes away.
    def shade(x, y):
        outline = ellipse(x, y, 8, 8, 6, 5, 1.3)
        bar = box(x, y, 5.5, 7.3, 10.5, 8.7)
        stem = plus and box(x, y, 7.3, 5.5, 8.7, 10.5)
        return outline or bar or stem
    return shade


def sign_plus_minus(x, y):
    # Plus over minus: the kind of the shape swaps.
    return box(x, y, 4, 5.3, 12, 6.7) or box(x, y, 7.3, 2, 8.7, 10) or box(x, y, 4, 11.3, 12, 12.7)


def sign_invert_all(x, y):
    # Plus and minus side by side inside a frame: every shape swaps.
    frame = box(x, y, 2, 2, 14, 14) and not box(x, y, 3.2, 3.2, 12.8, 12.8)
    plus = box(x, y, 4.5, 7.4, 8.5, 8.6) or box(x, y, 5.9, 6, 7.1, 10)
    minus = box(x, y, 9.5, 7.4, 11.5, 8.6)
    return frame or plus or minus


def sign_duplicate(x, y):
    back = box(x, y, 2.5, 2.5, 9.5, 9.5) and not box(x, y, 3.7, 3.7, 8.3, 8.3)
    front = box(x, y, 6.5, 6.5, 13.5, 13.5) and not box(x, y, 7.7, 7.7, 12.3, 12.3)
    return back or front


def sign_delete(x, y):
    return seg(x, y, 4, 4, 12, 12, 2.2) or seg(x, y, 12, 4, 4, 12, 2.2)


def sign_show(count):
    # Empty ring for none, one marker for the active shape, three for all.
    def shade(x, y):
        if count == 0:
            return ring(x, y, 8, 8, 3.6, 5.2)
        spots = [(8, 8)] if count == 1 else [(4.5, 8), (8, 8), (11.5, 8)]
        return any(ring(x, y, cx, cy, 0, 2.3 if count == 1 else 1.7) for cx, cy in spots)
    return shade


def sign_step(forward):
    def shade(x, y):
        mx = x if forward else 16 - x
        return seg(mx, y, 3.5, 8, 10, 8, 2.2) or (mx >= 9 and mx <= 13 and abs(y - 8) <= (13 - mx) * 1.1)
    return shade


RED, PURPLE = _mw.RED, _mw.PURPLE

ICONS += [
    ("GeometryAddPositive", tile(GREEN, sign_shape(True))),
    ("GeometryAddNegative", tile(RED, sign_shape(False))),
    ("GeometryInvert", tile(ORANGE, sign_plus_minus)),
    ("GeometryDuplicate", tile(BLUE, sign_duplicate)),
    ("GeometrySingleDelete", tile(RED, sign_delete)),
    ("GeometryInvertAll", tile(PURPLE, sign_invert_all)),
    ("GeometryShowNone", tile(GREY, sign_show(0))),
    ("GeometryShowSingle", tile(TEAL, sign_show(1))),
    ("GeometryShowAll", tile(TEAL, sign_show(3))),
    ("GeometrySelectNext", tile(BLUE, sign_step(True))),
    ("GeometrySelectPrevious", tile(BLUE, sign_step(False))),
]

# ---- The panorama viewer's two mouse inversion switches: a mouse beside a double arrow along the
# inverted axis.

def sign_mouse_invert(vertical):
    def shade(x, y):
        if vertical:
            # The mouse on the left, the arrow up and down on the right.
            outline = ((x - 4.5) / 2.6) ** 2 + ((y - 8) / 4.2) ** 2
            shaft = box(x, y, 10.8, 4.5, 12.2, 11.5)
            heads = (y <= 6 and abs(x - 11.5) <= (y - 1.8) * 0.95) or (y >= 10 and abs(x - 11.5) <= (14.2 - y) * 0.95)
        else:
            # The mouse on top, the arrow left and right below.
            outline = ((x - 8) / 4.2) ** 2 + ((y - 5.5) / 3.2) ** 2
            shaft = box(x, y, 4.5, 11.3, 11.5, 12.7)
            heads = (x <= 6 and abs(y - 12) <= (x - 1.8) * 0.95) or (x >= 10 and abs(y - 12) <= (14.2 - x) * 0.95)
        body = 0.55 <= outline <= 1.0
        return body or shaft or heads
    return shade


ICONS += [
    ("MouseInvertVertikal", tile(BLUE, sign_mouse_invert(True))),
    ("MouseInvertHorizontal", tile(BLUE, sign_mouse_invert(False))),
]


# ---- The preset pictures of the gradient and grain pickers, in folders of their own size: 56
# colour ramps of two or three stops across hue, saturation and direction (64 x 64, the buttons'
# icon size), and the two grain styles over one neutral photo-like scene (504 x 384) from a fixed
# seed: fine monochrome grain and coarse coloured grain.

import colorsys
import math
import random
import struct
import zlib


def png_rgb(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


GRADIENT_SIDE = 64
SATURATIONS = [1.0, 0.8, 0.6, 0.9, 0.45, 0.7, 0.3]


def gradient_stops(i):
    # Hue walks the circle in steps that never repeat within 56; every third ramp gets a middle stop.
    row = i // 8
    hue = (i * 0.38196601) % 1.0
    sat = SATURATIONS[row]
    first = colorsys.hsv_to_rgb(hue, sat, 0.95)
    last = colorsys.hsv_to_rgb((hue + 0.18 + 0.08 * (row % 3)) % 1.0, sat, 0.35 + 0.1 * (i % 4))
    if i % 3 == 2:
        middle = colorsys.hsv_to_rgb((hue + 0.5) % 1.0, sat * 0.6, 1.0)
        return [(0.0, first), (0.5, middle), (1.0, last)]
    return [(0.0, first), (1.0, last)]


def ramp(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(c0[k] + (c1[k] - c0[k]) * f for k in range(3))
    return stops[-1][1]


def gradient_picture(i):
    stops = gradient_stops(i)
    angle = math.radians(((i * 3) % 8) * 45)
    dx, dy = math.cos(angle), math.sin(angle)
    span = abs(dx) + abs(dy)
    rows = []
    for py in range(GRADIENT_SIDE):
        row = []
        for px in range(GRADIENT_SIDE):
            if px in (0, GRADIENT_SIDE - 1) or py in (0, GRADIENT_SIDE - 1):
                row.append((40, 40, 40))
                continue
            u = (px + 0.5) / GRADIENT_SIDE - 0.5
            v = (py + 0.5) / GRADIENT_SIDE - 0.5
            t = min(max((u * dx + v * dy) / span + 0.5, 0.0), 1.0)
            row.append(tuple(int(round(255 * c)) for c in ramp(stops, t)))
        rows.append(row)
    return rows


GRAIN_W, GRAIN_H = 504, 384


def scene(x, y):
    # A neutral landscape: a bright sky over a hill line, a darker meadow, a soft vignette.
    hill = 0.55 - 0.08 * math.sin(x * 5.1 + 0.6) - 0.04 * math.sin(x * 13.0 + 1.7)
    if y < hill:
        level = 0.88 - 0.3 * (hill - y)
    else:
        level = 0.45 - 0.3 * (y - hill) + 0.04 * math.sin(x * 40.0) * (y - hill)
    vignette = 1.0 - 0.35 * ((x - 0.5) ** 2 + (y - 0.5) ** 2)
    level *= vignette
    return (level * 1.01, level, level * 0.97)


def grain_picture(coarse, seed):
    rnd = random.Random(seed)
    cell = 3 if coarse else 1
    gw, gh = GRAIN_W // cell + 2, GRAIN_H // cell + 2
    channels = 3 if coarse else 1
    sigma = 0.075 if coarse else 0.045
    field = [[[rnd.gauss(0.0, sigma) for _ in range(channels)] for _ in range(gw)] for _ in range(gh)]
    rows = []
    for py in range(GRAIN_H):
        row = []
        for px in range(GRAIN_W):
            base = scene((px + 0.5) / GRAIN_W, (py + 0.5) / GRAIN_H)
            if coarse:
                # Bilinear between the cells: soft clumps rather than square blocks.
                fx, fy = px / cell, py / cell
                x0, y0 = int(fx), int(fy)
                ax, ay = fx - x0, fy - y0
                noise = []
                for k in range(3):
                    top = field[y0][x0][k] * (1 - ax) + field[y0][x0 + 1][k] * ax
                    bottom = field[y0 + 1][x0][k] * (1 - ax) + field[y0 + 1][x0 + 1][k] * ax
                    noise.append(top * (1 - ay) + bottom * ay)
            else:
                noise = [field[py][px][0]] * 3
            # Grain shows most in the mid tones.
            pixel = []
            for k in range(3):
                v = base[k]
                v += noise[k] * (0.4 + 2.4 * v * (1 - v))
                pixel.append(int(round(255 * min(max(v, 0.0), 1.0))))
            row.append(tuple(pixel))
        rows.append(row)
    return rows


PICTURES = [("64x64", "Gradient%02d" % (i + 1), GRADIENT_SIDE, GRADIENT_SIDE, lambda i=i: gradient_picture(i))
            for i in range(56)]
PICTURES += [("504x384", "graindefault_01", GRAIN_W, GRAIN_H, lambda: grain_picture(False, 20061)),
             ("504x384", "graindefault_02", GRAIN_W, GRAIN_H, lambda: grain_picture(True, 20062))]


def write_pictures(pictures, qrc):
    root = os.path.dirname(HERE)
    lines = ['<RCC>', '  <qresource prefix="/icons/silk">']
    for folder, name, width, height, render in pictures:
        out = os.path.join(root, "resources/icons/silk", folder)
        os.makedirs(out, exist_ok=True)
        png_rgb(os.path.join(out, name + ".png"), width, height, render())
        lines.append('    <file alias="%s/%s.png">../resources/icons/silk/%s/%s.png</file>' % (folder, name, folder, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(root, qrc), "w") as f:
        f.write("\n".join(lines))
    print("wrote %d pictures" % len(pictures))


# ---- The stencil painter's eight buttons: the variation view, the corrections on and off, all
# sources shown, a new correction, recalculate all, delete all, best match and delete.

def sign_variation(x, y):
    # Grey steps from dark to light inside a frame: the high-contrast grey view.
    frame = box(x, y, 2, 2, 14, 14) and not box(x, y, 3.2, 3.2, 12.8, 12.8)
    bars = box(x, y, 4.5, 5, 6, 11) or box(x, y, 7.3, 4, 8.7, 12) or box(x, y, 10, 6, 11.5, 10)
    return frame or bars


def sign_stamp(x, y):
    # A source circle copied onto a target circle.
    return ring(x, y, 5, 11, 2.2, 3.4) or ring(x, y, 11, 5, 2.2, 3.4) or seg(x, y, 7.2, 8.8, 8.8, 7.2, 1.3)


def sign_sources(x, y):
    # A dashed circle: the source of a correction.
    if not ring(x, y, 8, 8, 4.2, 5.6):
        return False
    import math
    a = math.degrees(math.atan2(y - 8, x - 8)) % 45.0
    return a < 22.0


def sign_new_stencil(x, y):
    return ring(x, y, 7, 9, 3.2, 4.4) or box(x, y, 11, 1.5, 12.3, 6.5) or box(x, y, 9.2, 3.4, 14.2, 4.7)


def sign_recalc(x, y):
    # A circular arrow.
    import math
    a = math.degrees(math.atan2(y - 8, x - 8)) % 360.0
    arc = ring(x, y, 8, 8, 4, 5.4) and not (300.0 < a < 360.0)
    head = x >= 10.5 and x <= 15 and y >= 3 and y <= 8 and (x - 10.5) + (8 - y) <= 4.5 and (15 - x) + (8 - y) <= 4.5
    return arc or head


def sign_delete_all(x, y):
    cross = seg(x, y, 6, 6, 13, 13, 1.8) or seg(x, y, 13, 6, 6, 13, 1.8)
    back = box(x, y, 2, 2, 10, 3.2) or box(x, y, 2, 2, 3.2, 10)
    return cross or back


def sign_best_match(x, y):
    # A loupe over a circle: search the source.
    return ring(x, y, 6.5, 6.5, 3, 4.3) or seg(x, y, 9.5, 9.5, 13.5, 13.5, 2.2)


ICONS += [
    ("StencilShowVariation", tile(GREY, sign_variation)),
    ("StencilActive", tile(GREEN, sign_stamp)),
    ("StencilShowSources", tile(TEAL, sign_sources)),
    ("StencilNew", tile(GREEN, sign_new_stencil)),
    ("StencilRecalcAll", tile(BLUE, sign_recalc)),
    ("StencilDeleteAll", tile(RED, sign_delete_all)),
    ("StencilBestMatch", tile(ORANGE, sign_best_match)),
    ("StencilDelete", tile(RED, sign_delete)),
]


# The colour module's own buttons (the dormant library's resource list): real-time on and off, the
# layer list's new, save and load, and the eight marking colours as plain tiles.
def sign_lightning(x, y):
    return seg(x, y, 9.5, 2.5, 6, 8.5, 1.8) or seg(x, y, 6, 8.5, 10, 7.5, 1.8) or seg(x, y, 10, 7.5, 6.5, 13.5, 1.8)


def sign_layers(x, y):
    # Two sheets, the front one solid.
    back = box(x, y, 5, 2.5, 13.5, 9) and not box(x, y, 6.3, 3.8, 12.2, 7.7)
    front = box(x, y, 2.5, 6.5, 11, 13)
    return back or front


def sign_new_layer(x, y):
    return sign_layers(x, y) and not (box(x, y, 6, 7.7, 7.5, 11.8) or box(x, y, 4.6, 9, 8.9, 10.5))


def sign_tray_arrow(down):
    def shade(x, y):
        tray = box(x, y, 2.5, 11.5, 13.5, 13) or box(x, y, 2.5, 9, 3.8, 13) or box(x, y, 12.2, 9, 13.5, 13)
        stem = box(x, y, 7.2, 2.5 if down else 5, 8.8, 8 if down else 10.5)
        if down:
            head = y >= 6.5 and y <= 10 and abs(x - 8) <= 10 - y
        else:
            head = y >= 2 and y <= 5.5 and abs(x - 8) <= y - 2
        return tray or stem or head
    return shade


MARKING_COLOURS = [(255, 255, 255), (255, 32, 32), (255, 165, 32), (224, 224, 32), (32, 192, 32), (48, 224, 224),
                   (64, 64, 255), (192, 32, 192)]

CM_ICONS = [
    ("CM_Realtime_on", tile(GREEN, sign_lightning)),
    ("CM_Realtime_off", tile(GREY, sign_lightning)),
    ("CM_NewLayer", tile(GREEN, sign_new_layer)),
    ("CM_save_layers", tile(BLUE, sign_tray_arrow(True))),
    ("CM_load_layers", tile(BLUE, sign_tray_arrow(False))),
]
CM_ICONS += [("CM_MarkingColor%d" % i, tile(c + (255,), lambda x, y: False)) for i, c in enumerate(MARKING_COLOURS)]


# A colour layer's own buttons: open and close, the two picks with the arrow between the colour
# fields, remove and move, the tool row (invert, copy, paste, mask shown or not, save) and the
# parameter area's headlines and reset.
def sign_chevron(down):
    def shade(x, y):
        if down:
            return seg(x, y, 3.5, 6, 8, 10.5, 2) or seg(x, y, 8, 10.5, 12.5, 6, 2)
        return seg(x, y, 6, 3.5, 10.5, 8, 2) or seg(x, y, 10.5, 8, 6, 12.5, 2)
    return shade


def sign_pipette(x, y):
    # A pipette pointing to the lower left, its bulb at the upper right.
    return seg(x, y, 3.5, 12.5, 10, 6, 2.0) or _mw.disc(x, y, 11.3, 4.7, 2.4)


def sign_pipette_ring(x, y):
    # The pipette over a colour ring: the destination is picked from the wheel.
    return seg(x, y, 6, 10, 11, 5, 1.8) or _mw.disc(x, y, 12, 4, 1.9) or (ring(x, y, 8, 8, 5.3, 6.6) and x < 8)


def sign_arrow(x, y):
    return seg(x, y, 2.5, 8, 11, 8, 2.2) or (x >= 9 and x <= 14 and abs(y - 8) <= (14 - x) * 0.9)


def sign_cross(x, y):
    return seg(x, y, 4, 4, 12, 12, 2.2) or seg(x, y, 12, 4, 4, 12, 2.2)


def sign_triangle(up):
    def shade(x, y):
        t = (y - 4) if up else (12 - y)
        return 4 <= y <= 12 and abs(x - 8) <= t * 0.6
    return shade


def sign_invert(x, y):
    # A circle, its left half filled.
    return ring(x, y, 8, 8, 4.3, 5.6) or (_mw.disc(x, y, 8, 8, 4.4) and x < 8)


def sign_copy(x, y):
    back = box(x, y, 2.5, 2.5, 9.5, 10.5) and not box(x, y, 3.8, 3.8, 8.2, 9.2)
    front = box(x, y, 6.5, 5.5, 13.5, 13.5) and not box(x, y, 7.8, 6.8, 12.2, 12.2)
    return back or front


def sign_paste(x, y):
    board = box(x, y, 3, 3.5, 11, 13.5) and not box(x, y, 4.3, 4.8, 9.7, 12.2)
    clip = box(x, y, 5, 2.2, 9, 4.5)
    sheet = box(x, y, 7.5, 7, 13.5, 14)
    return board or clip or sheet


def sign_mask(x, y):
    # The selected region: a blot inside a frame.
    frame = box(x, y, 2.5, 2.5, 13.5, 13.5) and not box(x, y, 3.7, 3.7, 12.3, 12.3)
    return frame or _mw.disc(x, y, 7, 8.5, 3.3) or _mw.disc(x, y, 10, 6.5, 2.0)


def sign_mask_off(x, y):
    frame = box(x, y, 2.5, 2.5, 13.5, 13.5) and not box(x, y, 3.7, 3.7, 12.3, 12.3)
    return frame or ring(x, y, 7, 8.5, 2.3, 3.3)


def sign_save_mask(x, y):
    disk = box(x, y, 2.5, 2.5, 13.5, 13.5) and not box(x, y, 4, 8, 12, 12.2)
    return (disk and not box(x, y, 5, 3.5, 11, 6.5)) or _mw.disc(x, y, 8, 10, 1.3)


def sign_values(shown):
    # Three slider bars; shown, each carries its handle.
    def shade(x, y):
        bars = any(box(x, y, 3, 3.5 + 4 * k, 13, 4.7 + 4 * k) for k in range(3))
        if not shown:
            return bars
        return bars or any(box(x, y, hx - 1.2, 2.3 + 4 * k, hx + 1.2, 5.9 + 4 * k) for k, hx in enumerate((6, 10, 8)))
    return shade


def sign_copy_down(x, y):
    # A swatch above an arrow: the source becomes the destination.
    return box(x, y, 3, 2.5, 13, 6) or box(x, y, 7.2, 6, 8.8, 10) or (y >= 9 and y <= 13.5 and abs(x - 8) <= 13.5 - y)


CM_ICONS += [
    ("CM_OpenLayer", tile(BLUE, sign_chevron(False))),
    ("CM_CloseLayer", tile(BLUE, sign_chevron(True))),
    ("CM_PickFromImage", tile(TEAL, sign_pipette)),
    ("CM_PickColor", tile(ORANGE, sign_pipette_ring)),
    ("CM_Arrow", tile(GREY, sign_arrow)),
    ("CM_DeleteLayer", tile(RED, sign_cross)),
    ("CM_LayerMoveUp", tile(GREY, sign_triangle(True))),
    ("CM_LayerMoveDown", tile(GREY, sign_triangle(False))),
    ("CM_Invert", tile(PURPLE, sign_invert)),
    ("CM_Copy", tile(BLUE, sign_copy)),
    ("CM_Paste", tile(BLUE, sign_paste)),
    ("CM_ShowMask", tile(GREEN, sign_mask)),
    ("CM_ShowMask_disabled", tile(GREY, sign_mask_off)),
    ("CM_SaveMask", tile(BLUE, sign_save_mask)),
    ("CM_SourceShowValues_on", tile(TEAL, sign_values(True))),
    ("CM_SourceShowValues_off", tile(GREY, sign_values(False))),
    ("CM_DestParamCopy", tile(ORANGE, sign_copy_down)),
    ("CM_Reset", tile(RED, _mw.sign_reset)),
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
    _mw.write_icons(ICONS, "tools/ToolWindowIcons.qrc")
    write_pictures(PICTURES, "tools/ToolWindowPictures.qrc")
    write_own_icons(CM_ICONS, "dormant/ColorModuleIcons.qrc")


if __name__ == "__main__":
    sys.exit(main())

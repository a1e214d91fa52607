#!/usr/bin/env python3
"""Draws the benchmark window's pictures: the wide landscape the cut-out glides over (1280 x 256,
exactly 5:1, scaled by the window to 3840 x 768), the 63 x 63 speedometer dial and the five 16 x 16
rating stars (empty, a quarter, a half, three quarters, full). Writes the PNG files into
resources/images/benchmark/ and the resource list batch/BenchmarkImages.qrc (prefix "images").

The landscape is meant to keep the operators busy: sky with clouds, three mountain ridges, a forest
edge, a lake with ripples and a village of coloured houses give edges, texture and colour everywhere."""
import math
import os
import random
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "resources", "images", "benchmark")
QRC = os.path.join(ROOT, "batch", "BenchmarkImages.qrc")


def png(path, width, height, rows, alpha):
    """rows: list of rows of (r, g, b) or (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    colour_type = 6 if alpha else 2
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


# ---- value noise ------------------------------------------------------------------------------

class Noise:
    def __init__(self, seed, size=256):
        rnd = random.Random(seed)
        self.size = size
        self.v = [rnd.random() for _ in range(size * size)]

    def at(self, x, y):
        s = self.size
        xi, yi = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - xi, y - yi
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x0, y0 = xi % s, yi % s
        x1, y1 = (x0 + 1) % s, (y0 + 1) % s
        v = self.v
        a = v[y0 * s + x0] + (v[y0 * s + x1] - v[y0 * s + x0]) * fx
        b = v[y1 * s + x0] + (v[y1 * s + x1] - v[y1 * s + x0]) * fx
        return a + (b - a) * fy

    def fbm(self, x, y, octaves):
        total, amp, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += self.at(x, y) * amp
            norm += amp
            amp *= 0.5
            x *= 2.03
            y *= 2.03
        return total / norm


# ---- the landscape ----------------------------------------------------------------------------

W, H = 1280, 256


def ridge(noise, x, base, height, scale, octaves):
    # fbm stays near 0.5; stretch it so peaks and valleys differ
    v = (noise.fbm(x / scale, 3.7, octaves) - 0.3) * 2.2
    return base - height * max(0.0, min(1.2, v))


def landscape():
    sky_n, cloud_n, rock_n, tree_n, water_n = (Noise(s) for s in (11, 23, 37, 41, 53))
    far = [ridge(rock_n, x, 125, 80, 140.0, 5) for x in range(W)]
    mid = [ridge(rock_n, x + 4000, 158, 50, 80.0, 6) for x in range(W)]
    near = [ridge(tree_n, x, 184, 16, 40.0, 4) for x in range(W)]
    shore = 196
    rnd = random.Random(7)
    houses = []
    x = 20
    while x < W - 40:
        w = rnd.randint(14, 30)
        h = rnd.randint(10, 22)
        colour = rnd.choice([(196, 64, 48), (230, 200, 90), (90, 140, 200), (236, 236, 228), (120, 170, 90),
                             (200, 120, 170)])
        roof = rnd.choice([(120, 40, 30), (70, 70, 80), (150, 80, 40)])
        houses.append((x, w, h, colour, roof))
        x += w + rnd.randint(30, 140)

    def house_at(px, py):
        for hx, hw, hh, colour, roof in houses:
            if hx <= px < hx + hw:
                top = near[hx] + 2
                if top - hh <= py < top:
                    # windows in a grid
                    if (px - hx) % 6 in (2, 3) and (py - (top - hh)) % 6 in (2, 3) and py < top - 3:
                        return (40, 50, 70)
                    return colour
                peak = top - hh - (hw / 2 - abs(px - hx - hw / 2)) * 0.7
                if peak <= py < top - hh:
                    return roof
        return None

    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            if y < far[x]:
                # sky: blue gradient to a warm horizon, clouds as soft noise
                t = y / 130.0
                c = mix((48, 96, 186), (246, 190, 140), min(1.0, t * t))
                cl = cloud_n.fbm(x / 70.0, y / 22.0, 5)
                if cl > 0.52:
                    k = min(1.0, (cl - 0.52) * 4)
                    shade = 255 - 70 * cloud_n.at(x / 15.0, y / 9.0)
                    c = mix(c, (shade, shade, shade + 4), k)
                sun = math.hypot(x - 905, y - 70)
                if sun < 24:
                    c = mix(c, (255, 248, 210), 1 - sun / 24)
            elif y < mid[x]:
                # far mountains: bluish rock with snow on the tops and strata
                r = rock_n.fbm(x / 12.0, y / 6.0, 4)
                depth = (y - far[x]) / 40.0
                c = mix((150, 160, 190), (90, 100, 130), min(1.0, depth))
                c = mix(c, (40, 48, 70), r * 0.5)
                if y < far[x] + 4 + (90 - far[x]) * 0.4 and far[x] < 90:
                    c = mix(c, (250, 250, 255), 0.8 - r * 0.4)
                if int(y + 6 * r) % 9 == 0:
                    c = mix(c, (60, 66, 90), 0.5)
            elif y < near[x] and house_at(x, y):
                c = house_at(x, y)
            elif y < near[x]:
                # mid slopes: meadows and rock patches
                r = rock_n.fbm(x / 8.0 + 50, y / 8.0, 4)
                g = tree_n.fbm(x / 5.0, y / 5.0, 3)
                c = mix((88, 140, 60), (170, 160, 70), g)
                if r > 0.58:
                    c = mix(c, (130, 120, 110), min(1.0, (r - 0.58) * 5))
            elif y < shore:
                # forest edge: dark trunks and bright crowns, and the village
                hcol = house_at(x, y)
                if hcol:
                    c = hcol
                else:
                    t = tree_n.fbm(x / 3.0, y / 3.0, 3)
                    c = mix((20, 60, 24), (110, 170, 60), t)
                    if x % 11 == 0 and y > near[x] + 6:
                        c = (70, 44, 26)
            else:
                # lake: the mirrored scene, darkened and rippled
                my = 2 * shore - y - 1
                ripple = int(3 * math.sin(x / 7.0 + y * 0.9) + 2 * water_n.at(x / 9.0, y / 2.0))
                mx = min(W - 1, max(0, x + ripple))
                if my < far[mx]:
                    base = mix((48, 96, 186), (246, 190, 140), min(1.0, (my / 130.0) ** 2))
                elif my < mid[mx]:
                    base = (110, 120, 150)
                elif my < near[mx]:
                    base = (90, 130, 70)
                else:
                    base = (30, 70, 36)
                glint = water_n.fbm(x / 3.0, y * 1.7, 3)
                c = mix(base, (10, 30, 60), 0.45)
                if glint > 0.68:
                    c = mix(c, (240, 240, 230), (glint - 0.68) * 2.5)
            grain = (sky_n.at(x * 1.7, y * 1.7) - 0.5) * 14
            row.append(tuple(clamp(v + grain) for v in c[:3]))
        rows.append(row)
    return rows


# ---- dial -------------------------------------------------------------------------------------

SUB = 4


def supersample(size, shade):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = shade(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            alpha = acc[3] / (SUB * SUB)
            rgb = [int(round(acc[i] / acc[3])) for i in range(3)] if acc[3] > 0 else [0, 0, 0]
            row.append((*rgb, int(round(alpha * 255))))
        rows.append(row)
    return rows


def dial(x, y):
    # Centre (31.5, 31.5): the needle turns around (35, 35) of the label, the dial sits at (4, 4).
    cx = cy = 31.5
    d = math.hypot(x - cx, y - cy)
    if d > 31.0:
        return None
    # angle measured clockwise from straight up, like the needle's rotation
    ang = math.degrees(math.atan2(x - cx, cy - y))
    if d > 29.0:
        return (30, 30, 34, 255)
    on_scale = -120 <= ang <= 120
    if on_scale and 24.5 <= d <= 28.0:
        # colour band from red over yellow to green
        f = (ang + 120) / 240 * 2
        c = mix((230, 40, 30), (240, 220, 40), f) if f < 1 else mix((240, 220, 40), (40, 200, 60), f - 1)
        return (*[int(v) for v in c], 255)
    if on_scale:
        step = round(ang / 20.0) * 20.0
        if abs(ang - step) * math.pi / 180 * d < 0.7 and 19.0 <= d <= 24.5:
            return (235, 235, 235, 255)
        step = round(ang / 10.0) * 10.0
        if abs(ang - step) * math.pi / 180 * d < 0.45 and 21.5 <= d <= 24.5:
            return (190, 190, 190, 255)
    if d < 3.0:
        return (200, 200, 200, 255)
    return (24, 26, 30, 200)


# ---- stars ------------------------------------------------------------------------------------

def star_points():
    pts = []
    for k in range(10):
        r = 7.4 if k % 2 == 0 else 3.0
        a = math.radians(-90 + 36 * k)
        pts.append((8 + r * math.cos(a), 8.6 + r * math.sin(a)))
    return pts


STAR = star_points()


def inside(poly, x, y):
    n, c = len(poly), False
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def edge_distance(poly, x, y):
    best = 1e9
    for i in range(len(poly)):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % len(poly)]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def star(fill):
    left, right = 8 - 7.1, 8 + 7.1

    def shade(x, y):
        ins = inside(STAR, x, y)
        e = edge_distance(STAR, x, y)
        if e <= 0.6:
            return (150, 110, 20, 255)
        if not ins:
            return None
        if x <= left + (right - left) * fill:
            return (255, 200, 40, 255)
        return (90, 90, 96, 140)

    return shade


def main():
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "Benchmark1.png"), W, H, landscape(), False)
    png(os.path.join(OUT, "Tacho.png"), 63, 63, supersample(63, dial), True)
    names = ["Benchmark1.png", "Tacho.png"]
    for code, fill in (("000", 0.0), ("025", 0.25), ("050", 0.5), ("075", 0.75), ("100", 1.0)):
        name = "Star%s.png" % code
        png(os.path.join(OUT, name), 16, 16, supersample(16, star(fill)), True)
        names.append(name)
    with open(QRC, "w") as f:
        f.write("<RCC>\n  <qresource prefix=\"/images\">\n")
        for n in names:
            f.write("    <file alias=\"%s\">../resources/images/benchmark/%s</file>\n" % (n, n))
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    sys.exit(main())

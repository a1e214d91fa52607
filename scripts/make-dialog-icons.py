#!/usr/bin/env python3
"""Draws the tone-mapping style window's five preset pictures of the "silk" theme, 370 x 250 pixels
each: one procedural scene (sky, sun, mountains, a lake with its reflection and a meadow) in the
five looks of the presets. Writes the PNG files and the resource list dialogs/DialogIcons.qrc."""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 370, 250
FOLDER = "370x250"


def png(path, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def ridge(x, base, amp, freq, phase):
    # Height of a mountain ridge at x (0..1), as a fraction of the picture height.
    return base - amp * (0.55 * abs(math.sin(freq * x + phase)) + 0.3 * abs(math.sin(2.3 * freq * x + 2 * phase))
                         + 0.15 * math.sin(7.1 * freq * x + phase))


HORIZON = 0.62


def scene(x, y):
    """Linear radiance (r, g, b) of the scene at relative (x, y); the sun is far brighter than 1."""
    sun_x, sun_y = 0.72, 0.24
    if y < HORIZON:
        sky = mix((0.20, 0.38, 0.85), (1.00, 0.78, 0.52), (y / HORIZON) ** 1.6)
        d = math.hypot((x - sun_x) * 1.48, y - sun_y)
        glow = 3.0 * math.exp(-d * 9.0) + (8.0 if d < 0.05 else 0.0)
        colour = tuple(sky[i] + glow * (1.0, 0.85, 0.6)[i] for i in range(3))
        far = ridge(x, 0.50, 0.16, 5.0, 0.4)
        near = ridge(x, 0.60, 0.20, 3.2, 1.3)
        if y > far:
            colour = mix((0.36, 0.42, 0.58), (0.28, 0.33, 0.46), (y - far) / max(HORIZON - far, 1e-3))
            if y < far + 0.025:
                colour = (0.95, 0.95, 1.0)  # snow on the far peaks
        if y > near:
            colour = mix((0.10, 0.16, 0.12), (0.05, 0.09, 0.06), (y - near) / max(HORIZON - near, 1e-3))
        return colour
    if y < 0.82:
        # The lake mirrors the scene above the horizon, darker and rippled.
        my = 2 * HORIZON - y
        ripple = 0.006 * math.sin(y * 180.0 + x * 9.0)
        r = scene(min(max(x + ripple, 0.0), 1.0), max(my, 0.0))
        return tuple(0.55 * v + 0.02 for v in r)
    grass = mix((0.18, 0.40, 0.10), (0.08, 0.22, 0.05), (y - 0.82) / 0.18)
    blade = 0.04 * math.sin(x * 300.0) * math.sin(y * 90.0)
    return tuple(max(v + blade, 0.0) for v in grass)


def luminance(c):
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def saturate(c, s):
    l = luminance(c)
    return tuple(l + (v - l) * s for v in c)


def natural(c, x, y):
    return tuple(v / (1.0 + v) * 1.45 for v in c)


def vivid(c, x, y):
    return saturate(tuple(v / (0.8 + v) * 1.35 for v in c), 1.7)


def dramatic(c, x, y):
    # Darkened sky and a strong vignette.
    t = tuple((v / (1.0 + v)) ** 1.5 * 1.9 for v in c)
    vignette = 1.0 - 0.55 * ((x - 0.5) ** 2 + (y - 0.5) ** 2) * 2.2
    return saturate(tuple(v * vignette for v in t), 1.2)


def surreal(c, x, y):
    # Shifted hues and glowing edges of the bright parts.
    t = tuple(v / (0.6 + v) for v in c)
    return saturate((t[1] * 1.1, t[2] * 0.9 + 0.1, t[0] * 1.2), 1.6)


def monochrome(c, x, y):
    l = luminance(c)
    l = l / (0.9 + l) * 1.5
    return (l * 1.04, l, l * 0.9)  # warm grey


LOOKS = [natural, vivid, dramatic, surreal, monochrome]


def render(look):
    rows = []
    for py in range(H):
        y = (py + 0.5) / H
        row = []
        for px in range(W):
            x = (px + 0.5) / W
            c = look(scene(x, y), x, y)
            row.append(tuple(int(round(255 * min(max(v, 0.0), 1.0) ** (1 / 1.1))) for v in c))
        rows.append(row)
    return rows


def main():
    root = os.path.dirname(HERE)
    out = os.path.join(root, "resources/icons/silk", FOLDER)
    os.makedirs(out, exist_ok=True)
    names = ["TMStyle%02d" % (k + 1) for k in range(len(LOOKS))]
    for name, look in zip(names, LOOKS):
        png(os.path.join(out, name + ".png"), render(look))
    lines = ['<RCC>', '  <qresource prefix="/icons/silk">']
    for name in names:
        lines.append('    <file alias="%s/%s.png">../resources/icons/silk/%s/%s.png</file>' % (FOLDER, name, FOLDER, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(root, "dialogs/DialogIcons.qrc"), "w") as f:
        f.write("\n".join(lines))
    print("wrote %d pictures" % len(names))


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the main window's 16 x 16 icons of the "silk" theme: one picture for every command, menu
and the logo button, each a coloured tile with a white sign. Writes the PNG files and the resource
list mainwindow/MainWindowIcons.qrc."""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("progress_icons", os.path.join(HERE, "make-progress-icons.py"))
_base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_base)
png, draw, disc = _base.png, _base.draw, _base.disc

WHITE = (255, 255, 255, 255)


def box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def ring(x, y, cx, cy, r0, r1):
    d = (x - cx) ** 2 + (y - cy) ** 2
    return r0 * r0 <= d <= r1 * r1


def seg(x, y, ax, ay, bx, by, w):
    # Point within w/2 of the segment a-b.
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    px, py = ax + t * dx, ay + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2


# ---- white signs on the tile ------------------------------------------------------------------

def sign_page(x, y):
    return box(x, y, 4.5, 3, 10, 13) or (box(x, y, 10, 5.5, 11.5, 13) and (x - 10) <= (y - 4))


def sign_folder(x, y):
    return box(x, y, 3, 5.5, 13, 12.5) or box(x, y, 3, 4, 7.5, 6)


def sign_disk(x, y):
    return box(x, y, 3.5, 3.5, 12.5, 12.5) and not box(x, y, 5.5, 3.5, 10.5, 7) or box(x, y, 8.5, 4, 10, 6.5)


def sign_film(x, y):
    if not box(x, y, 3, 4, 13, 12):
        return False
    holes = (4.2 <= y <= 5.4 or 10.6 <= y <= 11.8) and int(x) % 2 == 0
    return not holes


def sign_play(x, y):
    return x >= 5.5 and x <= 12 and abs(y - 8) <= (12 - x) * 0.7


def sign_arrow_right(x, y):
    return seg(x, y, 3.5, 8, 10, 8, 2.2) or (x >= 9 and x <= 13 and abs(y - 8) <= (13 - x) * 1.1)


def sign_arrow_down(x, y):
    return seg(x, y, 8, 3, 8, 9, 2.2) or (y >= 8 and y <= 13 and abs(x - 8) <= (13 - y) * 1.1)


def sign_undo(x, y):
    return (ring(x, y, 8.5, 9, 2.8, 4.5) and not (y > 9 and x < 8.5)) or (
        x >= 2.5 and x <= 7 and y >= 3 and y <= 9 and (x - 2.5) + (y - 3) <= 5.5 and x + 0.0 >= 2.5 and y <= 9)


def sign_clock(x, y):
    return ring(x, y, 8, 8, 4, 5.4) or seg(x, y, 8, 8, 8, 4.8, 1.4) or seg(x, y, 8, 8, 10.5, 8, 1.4)


def sign_panorama(x, y):
    return box(x, y, 2, 5, 14, 11) and not (box(x, y, 3.2, 6.2, 12.8, 9.8) and y < 9.8 - (x % 5) * 0.6)


def sign_compare(x, y):
    return box(x, y, 3, 4, 7.3, 12) or (box(x, y, 8.7, 4, 13, 12) and not box(x, y, 9.9, 5.2, 11.8, 10.8))


def sign_power(x, y):
    return (ring(x, y, 8, 8.5, 3.4, 5) and not (y < 8 and abs(x - 8) < 2.2)) or seg(x, y, 8, 3, 8, 8, 1.8)


def sign_wave(x, y):
    # Tone curve: an S across the tile.
    return abs(y - (8 - 3.5 * math.sin((x - 8) / 5.0 * math.pi / 2))) <= 1.1 and 2.5 <= x <= 13.5


def sign_windows(x, y):
    return (box(x, y, 3, 3, 13, 13) and not box(x, y, 4.3, 5.5, 11.7, 11.7)) or seg(x, y, 4, 14, 14, 4, 0)


def sign_gear(x, y):
    a = math.atan2(y - 8, x - 8)
    r = 4.2 + (1.4 if math.cos(a * 6) > 0.3 else 0)
    d = math.hypot(x - 8, y - 8)
    return 2.0 <= d <= r


def sign_reset(x, y):
    return (ring(x, y, 8, 8, 3, 4.6) and not (x > 8 and y < 8)) or (
        box(x, y, 8, 2.2, 12.5, 6.8) and (x - 8) >= (y - 2.2) * 0.0 and (y - 2.2) <= (12.5 - x))


def sign_globe(x, y):
    return ring(x, y, 8, 8, 4.3, 5.5) or abs(x - 8) <= 0.6 and abs(y - 8) <= 5 or abs(y - 8) <= 0.6 and abs(x - 8) <= 5


def sign_bars(x, y):
    return (box(x, y, 3, 9, 5, 13) or box(x, y, 7, 5, 9, 13) or box(x, y, 11, 7, 13, 13))


def sign_speed(x, y):
    return (ring(x, y, 8, 10, 4, 5.5) and y <= 10) or seg(x, y, 8, 10, 11, 6, 1.6)


def sign_info(x, y):
    return disc(x, y, 8, 4.5, 1.3) or box(x, y, 7, 7, 9, 12.5)


def sign_keys(x, y):
    return any(box(x, y, 2.5 + 4 * i, 4 + 4 * j, 5.5 + 4 * i, 7 + 4 * j) for i in range(3) for j in range(2))


def sign_eye(x, y):
    outer = ((x - 8) / 6) ** 2 + ((y - 8) / 3.6) ** 2 <= 1
    return outer and not ring(x, y, 8, 8, 1.6, 2.4) and not (((x - 8) / 4.8) ** 2 + ((y - 8) / 2.6) ** 2 <= 1 and not disc(x, y, 8, 8, 1.6))


def sign_fullscreen(x, y):
    corner = lambda cx, cy, sx, sy: box(x, y, min(cx, cx + 4 * sx), min(cy, cy + 1.6 * sy), max(cx, cx + 4 * sx),
                                        max(cy, cy + 1.6 * sy)) or box(x, y, min(cx, cx + 1.6 * sx), min(cy, cy + 4 * sy),
                                                                       max(cx, cx + 1.6 * sx), max(cy, cy + 4 * sy))
    return corner(3, 3, 1, 1) or corner(13, 3, -1, 1) or corner(3, 13, 1, -1) or corner(13, 13, -1, -1)


def sign_dots(n):
    def shade(x, y):
        cols = min(n, 4)
        rows = (n + 3) // 4
        for k in range(n):
            cx = 8 + (k % cols - (cols - 1) / 2) * 3
            cy = 8 + (k // cols - (rows - 1) / 2) * 3.4
            if disc(x, y, cx, cy, 1.2):
                return True
        return False
    return shade


def sign_letter_a(x, y):
    return seg(x, y, 4, 13, 8, 3, 1.8) or seg(x, y, 12, 13, 8, 3, 1.8) or seg(x, y, 5.8, 9.5, 10.2, 9.5, 1.5)


def sign_plus(x, y):
    return abs(x - 8) <= 1.2 and abs(y - 8) <= 5 or abs(y - 8) <= 1.2 and abs(x - 8) <= 5


def sign_minus(x, y):
    return abs(y - 8) <= 1.2 and abs(x - 8) <= 5


def sign_clipboard(x, y):
    return (box(x, y, 3.5, 3.5, 12.5, 13.5) and not box(x, y, 5, 6, 11, 12)) or box(x, y, 6, 2.5, 10, 5)


def sign_printer(x, y):
    return box(x, y, 2.5, 6.5, 13.5, 11) or box(x, y, 5, 2.5, 11, 6) or box(x, y, 5, 11, 11, 13.5)


def sign_star(x, y):
    a = math.atan2(y - 8, x - 8)
    r = 2.6 + 3.4 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
    return math.hypot(x - 8, y - 8) <= r


def sign_stack(x, y):
    return any(box(x, y, 3 + k, 3 + 3 * k, 10 + k, 5 + 3 * k) for k in range(4))


def sign_one_to_one(x, y):
    return box(x, y, 3.5, 4, 5, 12) or box(x, y, 11, 4, 12.5, 12) or disc(x, y, 8, 6, 1.0) or disc(x, y, 8, 10, 1.0)


def sign_fit(x, y):
    corner = lambda ax, ay, sx, sy: box(x, y, min(ax, ax + 4 * sx), ay - 0.75, max(ax, ax + 4 * sx), ay + 0.75) or \
        box(x, y, ax - 0.75, min(ay, ay + 4 * sy), ax + 0.75, max(ay, ay + 4 * sy))
    return corner(3.5, 3.5, 1, 1) or corner(12.5, 3.5, -1, 1) or corner(3.5, 12.5, 1, -1) or corner(12.5, 12.5, -1, -1)


def sign_border(x, y):
    return box(x, y, 3, 3, 13, 13) and not box(x, y, 4.5, 4.5, 11.5, 11.5) or (box(x, y, 6, 6, 10, 10) and
                                                                            (int(x) + int(y)) % 2 == 0)


def sign_picture(x, y):
    # A framed picture: a sun over a mountain.
    frame = box(x, y, 2.5, 3.5, 13.5, 12.5) and not box(x, y, 3.8, 4.8, 12.2, 11.2)
    mountain = box(x, y, 3.8, 4.8, 12.2, 11.2) and y >= 11.2 - 4.5 + abs(x - 7) * 1.0
    return frame or mountain or disc(x, y, 10.3, 6.7, 1.1)


def tile(colour, sign, badge=None):
    def shade(x, y):
        cx, cy = abs(x - 8), abs(y - 8)
        # rounded square of side 15
        if cx > 7.5 or cy > 7.5 or (cx > 5.5 and cy > 5.5 and (cx - 5.5) ** 2 + (cy - 5.5) ** 2 > 4):
            return None
        if badge and disc(x, y, 12.5, 12.5, 2.6):
            return badge
        return WHITE if sign(x, y) else colour
    return shade


BLUE, GREEN, RED, ORANGE, GREY = (48, 104, 184, 255), (52, 150, 64, 255), (196, 52, 44, 255), (222, 130, 36, 255), (
    110, 116, 126, 255)
PURPLE, TEAL, BROWN = (126, 72, 170, 255), (30, 140, 150, 255), (140, 96, 56, 255)
STYLE_COLOURS = [(70, 70, 78, 255), (48, 104, 184, 255), (52, 150, 64, 255), (196, 52, 44, 255),
                 (222, 130, 36, 255), (126, 72, 170, 255), (30, 140, 150, 255)]

ICONS = [
    ("openImages", tile(GREEN, sign_picture)),
    ("newProject", tile(BLUE, sign_page)),
    ("openProject", tile(ORANGE, sign_folder)),
    ("Example1", tile(TEAL, sign_dots(1))),
    ("Example2", tile(TEAL, sign_dots(2))),
    ("Example3", tile(TEAL, sign_dots(3))),
    ("saveProject", tile(BLUE, sign_disk)),
    ("saveProjectAs", tile(BLUE, sign_disk, ORANGE)),
    ("loadVideo", tile(PURPLE, sign_film)),
    ("batchbrowser", tile(TEAL, sign_stack)),
    ("saveResultImage", tile(GREEN, sign_disk)),
    ("saveVideo", tile(PURPLE, sign_disk)),
    ("ErgebnisbildDrucken", tile(GREY, sign_printer)),
    ("Clipboard", tile(BROWN, sign_clipboard)),
    ("sendResultImageToKestrova", tile(TEAL, sign_arrow_right)),
    ("sendResultImageTo", tile(GREEN, sign_arrow_right)),
    ("UndoSpeichern", tile(BLUE, sign_undo, GREEN)),
    ("UndoLaden", tile(BLUE, sign_undo)),
    ("Timeline", tile(GREY, sign_clock)),
    ("SequencePlayer", tile(PURPLE, sign_play)),
    ("panorama", tile(TEAL, sign_panorama)),
    ("CompareWindow", tile(ORANGE, sign_compare)),
    ("ProgramQuit", tile(RED, sign_power)),
    ("postProcessing", tile(GREEN, sign_wave)),
    ("ResetWindowPositions", tile(GREY, sign_windows)),
    ("properties", tile(GREY, sign_gear)),
    ("GlobalReset", tile(RED, sign_reset)),
    ("GlobalReset_Interface", tile(ORANGE, sign_reset)),
    ("GlobalReset_Calc", tile(BLUE, sign_reset)),
    ("Web", tile(BLUE, sign_globe)),
    ("Statistic", tile(TEAL, sign_bars)),
    ("Benchmark", tile(ORANGE, sign_speed)),
    ("UpdateCheck", tile(GREEN, sign_arrow_down)),
    ("About", tile(BLUE, sign_info)),
    ("ShortCutWindow", tile(GREY, sign_keys)),
    ("showExifInfo", tile(BROWN, sign_info)),
    ("histogramm", tile((70, 70, 78, 255), sign_bars)),
    ("HideInterface", tile(GREY, sign_fullscreen)),
    ("StyleSheetFree", tile(GREY, sign_eye)),
    ("AddonImport", tile(GREEN, sign_plus)),
    ("AddonRemove", tile(RED, sign_minus)),
    ("AddonInfo", tile(BLUE, sign_info, GREEN)),
    ("menuProject", tile(ORANGE, sign_folder, BLUE)),
    ("StyleMenu", tile(PURPLE, sign_eye)),
    ("FontFamilyMenu", tile(PURPLE, sign_letter_a)),
    ("FontFamilyMenu_Reset", tile(GREY, sign_letter_a)),
    ("FontFamilyMenu_Entry", tile(BLUE, sign_letter_a)),
    ("FontMenu", tile(TEAL, sign_letter_a)),
    ("NeutralLogo", tile(ORANGE, sign_star)),
    ("NeutralLogoNews", tile(ORANGE, sign_star, RED)),
]
ICONS += [
    ("PreviewMode", tile(GREEN, sign_eye)),
    ("PreviewMode_off", tile(GREY, sign_eye, RED)),
    ("BorderPixel", tile(RED, sign_border)),
    ("Zoom1to1", tile(BLUE, sign_one_to_one)),
    ("ZoomFit2Screen", tile(BLUE, sign_fit)),
]
ICONS += [("StyleSheet%d" % (i + 1), tile(STYLE_COLOURS[i], sign_eye)) for i in range(7)]
ICONS += [("FontSize%d" % (i + 1), tile(TEAL, sign_dots(i + 1))) for i in range(5)]
ICONS += [("StackImages", tile(PURPLE, sign_stack))]


# Committed pictures this script does not draw; the resource list keeps them.
KEPT = ["UndoLaden%02d" % (i + 1) for i in range(10)] + ["UndoLaden10p", "TimelineLoad", "TimelineEdit",
                                                          "TimelineDelete"]


def write_icons(icons, qrc, kept=()):
    """Writes each icon's PNG into the silk theme and the resource list qrc (relative to the root);
    kept names icons drawn elsewhere that the list carries too."""
    root = os.path.dirname(HERE)
    out = os.path.join(root, "resources/icons/silk/16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in icons:
        png(os.path.join(out, name + ".png"), draw(shade))
    lines = ['<RCC>', '  <qresource prefix="/icons/silk">']
    for name in [n for n, _ in icons] + list(kept):
        lines.append('    <file alias="16x16/%s.png">../resources/icons/silk/16x16/%s.png</file>' % (name, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(root, qrc), "w") as f:
        f.write("\n".join(lines))
    print("wrote %d icons" % len(icons))


def main():
    write_icons(ICONS, "mainwindow/MainWindowIcons.qrc", KEPT)


if __name__ == "__main__":
    sys.exit(main())

"""The florist: three kinds of flower and their bouquets, and the seed machine with its
colour buttons, colour drops and mixing swirl."""
import math
import random

from kit import circle, ellipse, rect, path, stroke_path, limb, shade, poly, star_points, heart_path
import town
from town import TILE_W, indoor

STEM = "#4f9a3e"
LEAF = "#5bb04a"
RED, YELLOW, BLUE = "#e5483c", "#f5c82e", "#4a8fe0"


def tulip(cx, cy, s, colour):
    return [path("M%g %g C%g %g %g %g %g %g L%g %g L%g %g L%g %g L%g %g Z" % (
        cx - 16 * s, cy - 18 * s, cx - 20 * s, cy + 8 * s, cx - 10 * s, cy + 18 * s, cx, cy + 18 * s,
        cx + 10 * s, cy + 18 * s, cx + 20 * s, cy - 18 * s, cx + 6 * s, cy - 6 * s, cx, cy - 20 * s), colour)]


def daisy(cx, cy, s, colour):
    items = []
    for i in range(8):
        a = math.radians(i * 45)
        items.append(ellipse(cx + 12 * s * math.cos(a), cy + 12 * s * math.sin(a), 8 * s, 5 * s, colour,
                             rotate=i * 45))
    return items + [circle(cx, cy, 7 * s, YELLOW)]


def bell(cx, cy, s, colour):
    return [path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (
        cx - 14 * s, cy + 14 * s, cx - 16 * s, cy - 18 * s, cx, cy - 18 * s, cx, cy - 18 * s,
        cx + 16 * s, cy - 18 * s, cx + 14 * s, cy + 14 * s, cx + 6 * s, cy + 10 * s,
        cx, cy + 18 * s, cx - 6 * s, cy + 10 * s), colour)]


HEADS = [(tulip, RED), (daisy, "#ffffff"), (bell, BLUE)]


def flower(head, colour):
    return [limb(30, 116, 30, 40, 5, STEM), ellipse(20, 88, 12, 5, LEAF, rotate=30),
            ellipse(40, 76, 12, 5, LEAF, rotate=-30)] + head(30, 28, 1.2, colour)


def bouquet(a, b):
    items = []
    for dx, (head, colour) in ((-18, a), (18, b), (0, a), (-30, b), (30, a)):
        items.append(limb(55, 110, 55 + dx, 44, 4, STEM))
    for dx, dy, (head, colour) in ((-30, 46, b), (30, 46, a), (-14, 30, a), (14, 30, b), (0, 52, a)):
        items += head(55 + dx, dy, 0.9, colour)
    wrap = "#f3b6c8"
    items += [path("M22 84 L88 84 L66 146 L44 146 Z", wrap),
              path("M44 104 Q55 94 66 104 Q55 114 44 104 Z", "#e5483c")]
    return items


def machine(sheet):
    body = "#b48ad8"
    items = [rect(30, 120, 240, 220, body, r=26),
             path("M70 120 L230 120 L200 40 L100 40 Z", shade(body, 1.25)),
             rect(90, 10, 120, 36, shade(body, 0.9), r=10),
             circle(150, 230, 62, "#e8f4fb", stroke="#8aa8c0"),
             rect(250, 280, 60, 30, shade(body, 0.85), r=8)]
    sheet.save("florist/machine.svg", 320, 350, items, pivot=(0.5, 0))
    for name, colour in (("red", RED), ("yellow", YELLOW), ("blue", BLUE)):
        drop = [path("M30 4 C44 22 52 32 52 42 A22 22 0 0 1 8 42 C8 32 16 22 30 4 Z", colour),
                ellipse(22, 40, 5, 8, shade(colour, 1.5), line=0)]
        sheet.save("florist/colour_%s.svg" % name, 60, 70, drop)
        button = [circle(45, 45, 40, shade(colour, 1.25), stroke=shade(colour, 0.6)), circle(45, 45, 28, colour)]
        sheet.save("florist/button_%s.svg" % name, 90, 90, button)
    mix = [circle(45, 45, 40, "#fff4f0", stroke="#c07a9a")] + \
        [poly(star_points(45, 45, 26, 11), c) for c in ("#f08a2a",)] + [circle(45, 45, 8, "#ffffff", line=0)]
    sheet.save("florist/button_mix.svg", 90, 90, mix)
    swirl = [circle(60, 60, 54, "#f3d2f0", stroke="#c07a9a"),
             stroke_path("M60 60 C60 34 92 34 92 60 C92 92 40 96 32 66", "#9a5bd6", 8),
             stroke_path("M60 60 C60 80 34 82 34 60", "#4cbf5a", 8)]
    sheet.save("florist/mixed_liquor.svg", 120, 120, swirl)


def poster(sheet):
    board = "#f6e8c8"
    items = [rect(6, 6, 168, 118, board, r=10), rect(20, 20, 140, 90, "#dff3fb", r=6, line=0)]
    items += daisy(60, 66, 1.4, "#ffffff") + tulip(118, 62, 1.3, RED)
    sheet.save("florist/poster.svg", 180, 130, items)
    field = [rect(6, 6, 168, 118, board, r=10), rect(20, 20, 140, 90, "#dff3fb", r=6, line=0),
             path("M20 110 L20 80 Q90 62 160 80 L160 110 Z", "#9a6236", line=0)]
    for x in (50, 90, 130):
        field += [limb(x, 84, x, 58, 4, STEM), ellipse(x - 9, 64, 9, 4, LEAF, rotate=20),
                  ellipse(x + 9, 60, 9, 4, LEAF, rotate=-20)]
    field.append(circle(146, 36, 11, YELLOW))
    sheet.save("florist/poster_field.svg", 180, 130, field)
    sheet.save("florist/heart.svg", 56, 52, [path(heart_path(28, 28, 11), "#f0607a")])


def vase(sheet):
    glaze = "#6fb0d8"
    items = [path("M22 6 L68 6 Q64 20 72 40 Q80 74 45 78 Q10 74 18 40 Q26 20 22 6 Z", glaze),
             ellipse(45, 8, 24, 5, shade(glaze, 0.7)),
             stroke_path("M26 46 Q45 54 64 46", shade(glaze, 1.4), 4)]
    sheet.save("florist/vase.svg", 90, 80, items, pivot=(0.5, 0))


# The entrance on the street wears the florist's colours (wall, roof).
ENTRANCE = ("#dff2e4", "#f58fae")
ENTRANCE_DECOR = [circle(70 + i * 40, 200, 14, c) for i, c in
              enumerate(["#f58fae", "#f9d35c", "#b58af0", "#ff9a6b", "#f58fae"])]


def backdrop():
    def extras():
        items = []
        # The shelves run from edge to edge and their pots keep one spacing across a seam.
        for y in (330, 560):
            items.append(rect(-10, y, TILE_W + 20, 24, "#b98b5e", line=0))
            items.append(stroke_path("M0 %d L%d %d M0 %d L%d %d" % (y, TILE_W, y, y + 24, TILE_W, y + 24),
                                     shade("#b98b5e", 0.6), 3))
            for x in range(100, TILE_W, 200):
                petal = random.Random(x + y).choice(["#f58fae", "#f9d35c", "#b58af0", "#ff9a6b"])
                items.append(stroke_path("M%d %d L%d %d" % (x, y - 60, x, y - 120), "#6aa85a", 6))
                items += [ellipse(x + dx, y - 92 + dy, 14, 8, "#8cc46f", rotate=r)
                          for dx, dy, r in ((-16, 0, -30), (16, 4, 30))]
                items += [circle(x + dx, y - 134 + dy, 13, petal)
                          for dx, dy in ((0, -16), (15, -5), (9, 13), (-9, 13), (-15, -5))]
                items.append(circle(x, y - 134, 9, "#f6c94a"))
                items.append(path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 34, y - 70, x + 34, y - 70, x + 26, y,
                                                                     x - 26, y), "#e9a27c"))
        return items
    return indoor("#dff2e4", "#e8ddd0", extras, stripe="#d2ecd9")


def draw(sheet):
    town.frame(sheet, "florist", backdrop(), *ENTRANCE, decor=ENTRANCE_DECOR)
    vase(sheet)
    for i, (head, colour) in enumerate(HEADS):
        sheet.save("florist/flower_%d.svg" % (i + 1), 60, 120, flower(head, colour))
    sheet.save("florist/bouquet_1.svg", 110, 150, bouquet(HEADS[0], HEADS[1]))
    sheet.save("florist/bouquet_2.svg", 110, 150, bouquet(HEADS[0], HEADS[2]))
    sheet.save("florist/bouquet_3.svg", 110, 150, bouquet(HEADS[1], HEADS[2]))
    machine(sheet)
    poster(sheet)

"""The frame of every place of the town: backdrop tiles, night overlays, the street's sky
and entrances, the sun/moon and back buttons, lamps and the darkening. Each place's own
machines are drawn by that place's module, the loading pictures by loading.py."""
import json
import os
import random

from kit import (circle, ellipse, rect, poly, path, stroke_path, group, shade,
                 vertical_gradient, star_points)

# A backdrop tile is 24 x 12 world units; tiles alternate mirrored so seams always meet.
# The tile's centre sits at world y -0.3, so it covers the view (y -5.4..5.4) and the
# view lowered by 0.7 when the tray is open. The floor starts at world y -3.3.
TILE_W, TILE_H = 2400, 1200
FLOOR_Y = 900
NIGHT = "#141c46"


def meta(sheet, rel, pivot):
    full = os.path.join(sheet.root, rel + ".meta")
    with open(full, "w") as f:
        json.dump({"pivot": list(pivot), "pixelsPerUnit": 100}, f)
        f.write("\n")


def cloud(x, y, s):
    parts = [(0, 0, 38), (40, -18, 46), (86, 0, 36), (44, 14, 34)]
    edge = [circle(x + dx * s, y + dy * s, r * s + 2, "#cfe6f2", line=0) for dx, dy, r in parts]
    fill = [circle(x + dx * s, y + dy * s, r * s, "#fbfdff", line=0) for dx, dy, r in parts]
    return group(edge + fill)


def hills(width, base, peaks, seed, fill):
    rnd = random.Random(seed)
    knots = peaks + peaks % 2
    step = width / knots
    # Crests and troughs alternate, each met level (a cubic with flat ends), and the line
    # starts and ends at the same trough: a neighbour, mirrored or not, continues it without
    # a kink. The outline's closing sides lie outside the picture.
    d = "M-10 %g L0 %g" % (base, base)
    y0 = base
    for i in range(knots):
        y1 = base - rnd.uniform(110, 200) if i % 2 == 0 else (
            base if i == knots - 1 else base - rnd.uniform(10, 40))
        x0, x1 = i * step, (i + 1) * step
        d += " C%g %g %g %g %g %g" % (x0 + step / 2, y0, x1 - step / 2, y1, x1, y1)
        y0 = y1
    return path(d + " L%g %g L%g %d L-10 %d Z" % (width + 10, base, width + 10, TILE_H + 10, TILE_H + 10),
                fill, stroke=shade(fill, 0.85))


def outdoor(seed, grass, floor, extras):
    items = [vertical_gradient("sky", [(0, "#8ccff0"), (1, "#e4f5fb")]),
             rect(0, 0, TILE_W, TILE_H, "url(#sky)", line=0)]
    rnd = random.Random(seed)
    for i in range(5):
        items.append(cloud(120 + i * TILE_W / 5 + rnd.uniform(0, 200), rnd.uniform(90, 300),
                           rnd.uniform(0.7, 1.2)))
    items.append(hills(TILE_W, 760, 5, seed, shade(grass, 1.35)))
    items.append(hills(TILE_W, 840, 6, seed + 1, shade(grass, 1.15)))
    items += extras(rnd)
    items.append(vertical_gradient("ground", [(0, floor), (1, shade(floor, 0.85))]))
    items.append(rect(0, FLOOR_Y, TILE_W, TILE_H - FLOOR_Y, "url(#ground)", line=0))
    items.append(stroke_path("M0 %d L%d %d" % (FLOOR_Y, TILE_W, FLOOR_Y), shade(floor, 0.75), 5))
    return items


def indoor(wall, floor, extras, stripe=None):
    items = [rect(0, 0, TILE_W, TILE_H, wall, line=0)]
    if stripe:
        for x in range(0, TILE_W, 120):
            items.append(rect(x + 40, 0, 40, FLOOR_Y, stripe, line=0))
    items += extras()
    items.append(rect(0, FLOOR_Y - 40, TILE_W, 40, shade(wall, 0.7), line=0))
    items.append(rect(0, FLOOR_Y, TILE_W, TILE_H - FLOOR_Y, floor, line=0))
    for x in range(100, TILE_W, 200):
        items.append(stroke_path("M%d %d L%d %d" % (x, FLOOR_Y, x, TILE_H),
                                 shade(floor, 0.85), 3))
    items.append(stroke_path("M0 %d L%d %d" % (FLOOR_Y, TILE_W, FLOOR_Y), shade(floor, 0.7), 5))
    return items


def window(x, y, w, h):
    return group([rect(x - 10, y - 10, w + 20, h + 20, "#f4f0e6", r=8),
                  rect(x, y, w, h, "#a9dcf4", line=0),
                  cloud(x + w * 0.3, y + h * 0.35, 0.5),
                  stroke_path("M%g %g L%g %g M%g %g L%g %g" % (
                      x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2),
                      "#f4f0e6", 12)])


def fence(colour):
    """A fence along the back of the ground: rails from edge to edge, posts spaced the same
    across a seam."""
    items = [rect(-10, FLOOR_Y - 62, TILE_W + 20, 12, colour, line=0),
             rect(-10, FLOOR_Y - 32, TILE_W + 20, 12, colour, line=0)]
    items += [rect(x - 9, FLOOR_Y - 80, 18, 80, colour, r=4, line=2) for x in range(60, TILE_W, 120)]
    return items


def bush(x, colour):
    """A bush sitting on the ground line."""
    return path("M%g %d Q%g %d %g %d Q%g %d %g %d Q%g %d %g %d Z" % (
        x - 90, FLOOR_Y, x - 100, FLOOR_Y - 90, x - 20, FLOOR_Y - 80, x + 20, FLOOR_Y - 130,
        x + 60, FLOOR_Y - 70, x + 110, FLOOR_Y - 60, x + 90, FLOOR_Y), colour)


def florist_window(sheet):
    """The shop's window onto the street: a tap on it turns the day outside to night."""
    sheet.save("florist/window.svg", 260, 220, [window(20, 20, 220, 180)])


def night(sheet, place):
    rel = "%s/night.svg" % place
    sheet.save(rel, TILE_W, TILE_H, ['<rect x="0" y="0" width="%d" height="%d" fill="%s" '
                                     'fill-opacity="0.55"/>' % (TILE_W, TILE_H, NIGHT)])


def street(sheet):
    # The sky travels with the camera: one view and a margin. The clouds and hills stand in
    # the world (roadside.py), so that driving passes them.
    w, h = 2000, 1200
    items = [vertical_gradient("sky", [(0, "#7fc8ef"), (1, "#e4f5fb")]),
             rect(0, 0, w, h, "url(#sky)", line=0)]
    sheet.save("street/sky.svg", w, h, items)
    sheet.save("street/night_sky.svg", w, h, ['<rect x="0" y="0" width="%d" height="%d" '
                                              'fill="%s" fill-opacity="0.6"/>' % (w, h, NIGHT)])
    rnd = random.Random(9)
    stars = [poly(star_points(rnd.uniform(40, w - 40), rnd.uniform(40, 560), 26, 11), "#fff3b8",
                  stroke="#e8d890", line=2) for _ in range(28)]
    sheet.save("street/night_cloud.svg", w, h, stars)
    # Road tile, 24 units wide, pivot at the top of the kerb.
    rw, rh = TILE_W, 300
    road = [rect(0, 0, rw, 40, "#9fd27a", line=0), rect(0, 40, rw, 30, "#d6d0c4", line=0),
            rect(0, 70, rw, rh - 70, "#6f7480", line=0)]
    for x in range(60, rw, 300):
        road.append(rect(x, 170, 150, 16, "#f4f0e6", r=8, line=0))
    sheet.save("street/road.svg", rw, rh, road)
    meta(sheet, "street/road.svg", (0.5, 1))


def frame(sheet, place, backdrop, wall, roof, decor=None):
    """A place's frame, drawn by the place's own module: its backdrop tile, its night
    overlay, and its entrance on the street in its own colours so a child can tell where
    it leads (two windows unless `decor` says otherwise)."""
    sheet.save("%s/backdrop.svg" % place, TILE_W, TILE_H, backdrop)
    night(sheet, place)
    w, h = 300, 340
    items = [rect(30, 140, 240, 196, wall, r=6),
             poly([(10, 150), (150, 20), (290, 150)], roof),
             rect(115, 220, 70, 116, shade(roof, 0.8), r=30),
             circle(170, 285, 6, "#f9d35c", line=0)]
    if decor is None:
        decor = [rect(50, 180, 50, 50, "#a9dcf4"), rect(200, 180, 50, 50, "#a9dcf4")]
    rel = "%s/entrance.svg" % place
    sheet.save(rel, w, h, items + decor)
    meta(sheet, rel, (0.5, 0))


def common(sheet):
    sheet.save("common/sun.svg", 180, 180,
               [poly(star_points(90, 90, 86, 62, n=12), "#ffd34d"), circle(90, 90, 54, "#ffe680")])
    sheet.save("common/moon.svg", 180, 180,
               [path("M120 20 A72 72 0 1 0 160 130 A58 58 0 1 1 120 20 Z", "#f4f0c8"),
                circle(70, 110, 8, "#e2dca8", line=0)])
    sheet.save("common/back.svg", 140, 140,
               [circle(70, 70, 64, "#ffffff", stroke="#7aa6c8", line=5),
                poly([(38, 70), (78, 36), (78, 56), (104, 56), (104, 84), (78, 84), (78, 104)],
                     "#f58f5a")])
    # The shared sparkle's particle: a small bright star, soft-edged in its own hue.
    sheet.save("common/sparkle.svg", 60, 60,
               [poly(star_points(30, 30, 27, 11, n=4), "#fff0a0", stroke="#f2c94c", line=3)])
    sheet.save("common/darkness.svg", 2000, 1200,
               [rect(0, 0, 2000, 1200, "#050a1e", line=0)])
    sheet.save("common/lamp.svg", 120, 300,
               [rect(52, 90, 16, 200, "#8a7a6a"), rect(20, 280, 80, 16, "#8a7a6a", r=6),
                poly([(20, 100), (40, 20), (80, 20), (100, 100)], "#f7d38a")])
    meta(sheet, "common/lamp.svg", (0.5, 0))
    sheet.save("common/lamp_glow.svg", 300, 300,
               ['<circle cx="150" cy="150" r="140" fill="#fff3b8" fill-opacity="0.45"/>',
                '<circle cx="150" cy="150" r="80" fill="#fff7d0" fill-opacity="0.6"/>'])
    tray(sheet)


def tray(sheet):
    """The character tray: a shelf across the screen, a chair per seat, open and close."""
    w, h = 1920, 260
    sheet.save("common/tray.svg", w, h,
               [rect(4, 30, w - 8, h - 34, "#f3dcb4", r=28, stroke="#c9a878", line=5),
                rect(4, h - 60, w - 8, 56, "#e2c08e", r=20, line=0),
                stroke_path("M30 %d L%d %d" % (h - 62, w - 30, h - 62), "#c9a878", 4)])
    sheet.save("common/chair.svg", 150, 120,
               [rect(10, 10, 130, 28, "#e0735a", r=12),
                rect(22, 38, 14, 80, "#b85a44", r=5), rect(114, 38, 14, 80, "#b85a44", r=5)])
    meta(sheet, "common/chair.svg", (0.5, 0))
    sheet.save("common/tray_open.svg", 140, 140,
               [circle(70, 70, 64, "#ffffff", stroke="#7aa6c8", line=5),
                circle(70, 60, 26, "#f9c98a"), circle(60, 56, 4, "#4a3a2a", line=0),
                circle(80, 56, 4, "#4a3a2a", line=0),
                stroke_path("M62 68 Q70 75 78 68", "#4a3a2a", 3),
                poly([(46, 104), (70, 86), (94, 104)], "#f58f5a")])
    sheet.save("common/tray_close.svg", 120, 120,
               [circle(60, 60, 54, "#ffffff", stroke="#7aa6c8", line=5),
                poly([(34, 48), (86, 48), (60, 82)], "#f58f5a")])


# Title lettering drawn as pen strokes (no text in the pictures): each glyph is a list of
# polylines on a 100 x 100 cell.
ZH = [  # 玩 具 小 镇
    [[(10, 20), (40, 20)], [(25, 20), (25, 80)], [(10, 50), (40, 50)], [(8, 84), (42, 76)],
     [(54, 18), (88, 18)], [(48, 40), (94, 40)], [(66, 40), (62, 68), (48, 88)],
     [(78, 40), (78, 84), (94, 84)]],
    [[(28, 8), (28, 62)], [(28, 8), (72, 8), (72, 62)], [(28, 26), (72, 26)], [(28, 44), (72, 44)],
     [(28, 62), (72, 62)], [(8, 72), (92, 72)], [(38, 80), (22, 94)], [(62, 80), (78, 94)]],
    [[(50, 8), (50, 86), (40, 92)], [(30, 38), (14, 72)], [(70, 38), (88, 70)]],
    [[(22, 6), (8, 30)], [(14, 24), (36, 24)], [(12, 42), (36, 42)], [(24, 42), (24, 86)],
     [(10, 92), (36, 80)], [(46, 14), (94, 14)], [(70, 4), (70, 24)],
     [(52, 24), (88, 24), (88, 62)], [(52, 24), (52, 62), (88, 62)], [(52, 37), (88, 37)],
     [(52, 50), (88, 50)], [(44, 72), (96, 72)], [(60, 80), (48, 94)], [(80, 80), (94, 94)]],
]
EN = {
    "T": [[(5, 10), (55, 10)], [(30, 10), (30, 90)]],
    "O": [[(30, 10), (54, 30), (54, 70), (30, 90), (6, 70), (6, 30), (30, 10)]],
    "Y": [[(5, 10), (30, 50)], [(55, 10), (30, 50)], [(30, 50), (30, 90)]],
    "W": [[(2, 10), (15, 90), (30, 40), (45, 90), (58, 10)]],
    "N": [[(8, 90), (8, 10), (52, 90), (52, 10)]],
}
LETTER_COLOURS = ["#f58f5a", "#6fbf73", "#6fa8dc", "#f9d35c", "#e0735a", "#b58af0", "#f58fae"]


def glyph(lines, x, y, size, colour):
    k = size / 100.0
    d = " ".join("M" + " L".join("%g %g" % (x + px * k, y + py * k) for px, py in line)
                 for line in lines)
    return stroke_path(d, shade(colour, 0.6), size * 0.2) + stroke_path(d, colour, size * 0.13)


# The title's row of little houses: a picture of its own, fixed whatever places the town has.
TITLE_HOUSES = [("#f6e3c8", "#e0735a"), ("#f0d9a0", "#8fca63"), ("#dff2e4", "#f58fae"),
                ("#d9b07a", "#8a5a3a"), ("#e49a84", "#7a4a3a"), ("#f4f0e6", "#6fa8dc")]


def title(sheet):
    w, h = 1100, 300
    en, x = [], 40
    for i, ch in enumerate("TOY TOWN"):
        if ch != " ":
            en.append(glyph(EN[ch], x, 60, 180, LETTER_COLOURS[i % len(LETTER_COLOURS)]))
        x += 80 if ch == " " else 130
    sheet.save("title/lettering_en.svg", w, h, en)
    zh = [glyph(g, 60 + i * 250, 40, 220, LETTER_COLOURS[i]) for i, g in enumerate(ZH)]
    sheet.save("title/lettering_zh.svg", w, h, zh)
    sheet.save("title/start.svg", 260, 260,
               [circle(130, 130, 120, "#6fbf73", line=6), circle(130, 130, 96, "#8fd88f", line=0),
                poly([(100, 76), (100, 184), (190, 130)], "#ffffff", stroke="#4f9f53", line=5)])
    rnd = random.Random(3)
    items = [rect(0, 0, 2000, 1120, "#a9dcf4", line=0)]
    for i in range(5):
        items.append(cloud(100 + i * 400 + rnd.uniform(0, 120), rnd.uniform(90, 260), 1.1))
    items.append(hills(2000, 820, 5, 8, "#a8d98c"))
    for i, (wall, roof) in enumerate(TITLE_HOUSES):
        x = 180 + i * 300
        items.append(group([rect(x, 760, 160, 120, wall, r=6),
                            poly([(x - 12, 766), (x + 80, 690), (x + 172, 766)], roof),
                            rect(x + 60, 810, 40, 70, shade(roof, 0.8), r=16)]))
    items.append(rect(0, 880, 2000, 240, "#9fd27a", line=0))
    sheet.save("title/backdrop.svg", 2000, 1120, items)
    # The splash: a bouncing ball among bubbles, rising bubbles, then our studio's mark.
    sheet.save("title/splash_cover.svg", 2000, 1120, [rect(0, 0, 2000, 1120, "#fff8ec", line=0)])
    sheet.save("title/ball.svg", 200, 200,
               [circle(100, 100, 92, "#e0735a"),
                stroke_path("M14 84 Q100 30 186 84", "#ffffff", 14),
                stroke_path("M14 120 Q100 176 186 120", "#f9d35c", 14)])
    sheet.save("title/bubble.svg", 120, 120,
               ['<circle cx="60" cy="60" r="54" fill="#bfe3f6" fill-opacity="0.5" '
                'stroke="#7aa6c8" stroke-width="4"/>',
                '<ellipse cx="40" cy="38" rx="14" ry="9" fill="#ffffff" fill-opacity="0.8"/>'])
    sheet.save("title/logo.svg", 420, 420,
               [circle(210, 210, 200, "#ffffff", stroke="#f58f5a", line=10),
                rect(130, 200, 160, 120, "#f9d35c", r=8),
                poly([(110, 206), (210, 110), (310, 206)], "#6fa8dc"),
                rect(190, 250, 40, 70, "#e0735a", r=14)] +
               [poly(star_points(x, y, 22, 9), "#f58fae") for x, y in ((90, 130), (330, 130), (210, 370))])


def draw(sheet):
    florist_window(sheet)
    street(sheet)
    common(sheet)
    title(sheet)

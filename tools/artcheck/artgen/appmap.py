"""The app map: two landscape panels that repeat endlessly, and the buildings that stand
for the maker's apps (their name plates are lettering pictures, see docs/appmap.md)."""
import os
import random

from kit import circle, rect, poly, path, stroke_path, group, shade, vertical_gradient

PANEL_W, PANEL_H = 2400, 1080  # 24 x 10.8 units: the map's panels are 24 units wide
SKY = [(0, "#9fd8f5"), (1, "#e6f6fc")]

# name, wall, roof: one building a promoted app (and one for this game).
BUILDINGS = [("farm", "#f3c08a", "#d9604c"), ("zoo", "#a8dba8", "#4f9d69"),
             ("sea", "#9ccbf0", "#3f7fc1"), ("bakery", "#f7d6e0", "#c0627f"),
             ("town", "#fde29b", "#e38b2c")]


def meta(sheet, rel, pivot):
    full = os.path.join(sheet.root, rel + ".meta")
    with open(full, "w") as f:
        f.write('{"pivot": [%g, %g], "pixelsPerUnit": 100}\n' % pivot)


def panel(sheet, seed):
    """Hills that meet at both edges at the same height, so panels join without a seam."""
    rnd = random.Random(seed)
    items = [vertical_gradient("sky", SKY), rect(0, 0, PANEL_W, PANEL_H, "url(#sky)", line=0)]
    for i in range(4):
        x, y, s = rnd.uniform(100, PANEL_W - 200), rnd.uniform(80, 260), rnd.uniform(0.8, 1.3)
        puffs = [(0, 0, 40), (44, -18, 48), (92, 0, 38)]
        items.append(group([circle(x + dx * s, y + dy * s, r * s, "#fbfdff", line=0)
                            for dx, dy, r in puffs]))
    for base, fill, peaks in ((700, "#c6e6b4", 5), (800, "#afd996", 6)):
        d = "M0 %g" % base
        step = PANEL_W / peaks
        for k in range(peaks):
            d += " Q%g %g %g %g" % (step * k + step / 2, base - rnd.uniform(120, 220),
                                     step * (k + 1), base)
        items.append(path(d + " L%g %g L0 %g Z" % (PANEL_W, PANEL_H, PANEL_H), fill,
                          stroke=shade(fill, 0.85)))
    items.append(rect(-4, 880, PANEL_W + 8, 200, "#8fca63", line=0))
    items.append(path("M0 950 C600 920 1800 980 %g 950 L%g 990 C1800 1020 600 960 0 990 Z"
                      % (PANEL_W, PANEL_W), "#e8d3a9", stroke="#cdb68a"))
    rel = "appmap/panel%d.svg" % seed
    sheet.save(rel, PANEL_W, PANEL_H, items)


def building(sheet, name, wall, roof):
    """A house 260 wide with a sign board on its front; pivot at its bottom centre."""
    w, h = 260, 340
    items = [rect(30, 150, 200, 186, wall, r=10),
             poly([(14, 160), (130, 40), (246, 160)], roof),
             rect(105, 236, 50, 100, shade(wall, 0.7), r=8),
             rect(48, 190, 40, 40, "#dff3fb", r=6), rect(172, 190, 40, 40, "#dff3fb", r=6),
             circle(130, 112, 22, "#fff7d6")]
    sheet.save("appmap/%s.svg" % name, w, h, items)
    meta(sheet, "appmap/%s.svg" % name, (0.5, 0))


def buttons(sheet):
    """The title's ways out: the map, rating and more-apps buttons."""
    size = 140
    board = lambda fill: circle(70, 70, 62, fill)
    sheet.save("appmap/button_map.svg", size, size, [
        board("#7fc8a9"),
        poly([(34, 44), (58, 36), (82, 46), (106, 38), (106, 96), (82, 104), (58, 94), (34, 102)],
             "#fdf3d0"),
        stroke_path("M58 36 L58 94 M82 46 L82 104", "#c9b98e", 3),
        circle(70, 66, 9, "#e2573f")])
    star = [(70, 26), (82, 56), (114, 58), (89, 78), (98, 110), (70, 92), (42, 110), (51, 78),
            (26, 58), (58, 56)]
    sheet.save("appmap/button_rate.svg", size, size, [board("#f5b941"), poly(star, "#fff4c2")])
    tiles = [rect(36 + 38 * (i % 2), 36 + 38 * (i // 2), 30, 30, c, r=8)
             for i, c in enumerate(["#e2573f", "#3f9a5c", "#2f78c4", "#c24f78"])]
    sheet.save("appmap/button_more.svg", size, size, [board("#9cc7ee")] + tiles)


def draw(sheet):
    buttons(sheet)
    for seed in (1, 2):
        panel(sheet, seed)
    for name, wall, roof in BUILDINGS:
        building(sheet, name, wall, roof)

"""The farmland: beds of soil, the crops at every stage of growth, their produce, seed
bags and seeds, the watering can, the fertiliser bag and the fruit trees. A stage is
drawn bigger and fuller than the one before, so growth reads at a glance."""
import math

from kit import (LINE, circle, ellipse, rect, poly, path, stroke_path, limb, group, shade,
                 outline, star_points)
import town
from town import bush, fence, outdoor

SOIL = "#9a6236"
LEAF = "#5bb04a"
STEM = "#4f9a3e"
PAPER = "#e9cf9a"

# The seven seeds the florist's machine mixes, by seed number: blue, yellow, red and the
# mixtures of two, then all three.
SEED_COLOURS = ["#4a8fe0", "#f5c82e", "#e5483c", "#4cbf5a", "#9a5bd6", "#f08a2a", None]
RAINBOW = ["#e5483c", "#f5c82e", "#4a8fe0"]

# Stage canvases (px) and the plant's height in each: sprout, leafy, grown.
STAGE_SIZES = [(80, 60), (120, 120), (180, 190)]


def soil(sheet):
    # A raised bed: the soil in a wooden frame that stands on the ground 0.3 below the pivot.
    w, h = 196, 110
    frame = "#b07a48"
    items = [rect(4, 56, 188, 52, frame, r=8), stroke_path("M10 82 L186 82", shade(frame, 0.75), 3),
             path("M5 70 Q8 22 48 18 L148 18 Q188 22 191 70 Q98 82 5 70 Z", SOIL),
             path("M18 40 Q98 28 178 40 Q98 50 18 40 Z", shade(SOIL, 0.8), line=0)]
    for x in (40, 78, 118, 156):
        items.append(stroke_path("M%g 56 Q%g 50 %g 56" % (x - 18, x, x + 18), shade(SOIL, 0.72), 4))
    sheet.save("farmland/soil.svg", w, h, items, pivot=(0.5, 30 / h))


def tips(sheet):
    # A marker on a stake planted in the bed: the stake reaches 1.1 below the pivot, where
    # the bubble's point is.
    bubble = "#ffffff"
    base = [rect(40, 80, 10, 118, "#b07a48", r=3, line=2),
            path("M45 86 L36 70 Q6 66 6 38 Q6 8 45 8 Q84 8 84 38 Q84 66 54 70 Z", bubble,
                 stroke="#9fb8c8")]
    water = base + [path("M45 18 C56 34 62 42 62 50 A17 17 0 0 1 28 50 C28 42 34 34 45 18 Z",
                         "#4aa8e8"), ellipse(38, 48, 4, 7, "#bfe4fb", line=0)]
    sheet.save("farmland/tip_water.svg", 90, 200, water, pivot=(0.5, 110 / 200))
    npk = base + [rect(28, 22, 34, 38, "#7a9a3a", r=5), rect(32, 30, 26, 12, "#f4f0d8", r=3, line=0),
                  circle(40, 36, 3, "#7a9a3a", line=0), circle(50, 36, 3, "#7a9a3a", line=0)]
    sheet.save("farmland/tip_fertiliser.svg", 90, 200, npk, pivot=(0.5, 110 / 200))


def leaves(cx, base, height, spread, n, colour=LEAF):
    items = []
    for i in range(n):
        y = base - height * (0.25 + 0.6 * i / max(n - 1, 1))
        side = -1 if i % 2 == 0 else 1
        items.append(ellipse(cx + side * spread, y, spread, spread * 0.45, colour, rotate=side * -30))
    return items


def stem(cx, base, height, width=6):
    return limb(cx, base - 2, cx, base - height, width, STEM)


def sprout(w, h):
    cx, base = w / 2, h - 4
    return [stem(cx, base, 28, 5),
            ellipse(cx - 14, base - 30, 14, 7, LEAF, rotate=20),
            ellipse(cx + 14, base - 30, 14, 7, LEAF, rotate=-20),
            ellipse(cx, base - 2, 24, 5, shade(SOIL, 0.8), line=0)]


def flower_head(cx, cy, r, colour):
    petals = []
    colours = RAINBOW if colour is None else [colour]
    for i in range(6):
        a = math.radians(i * 60)
        c = colours[i % len(colours)]
        petals.append(ellipse(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), r * 0.55, r * 0.38,
                              c, rotate=i * 60))
    return petals + [circle(cx, cy, r * 0.42, "#fbe27a", stroke="#c9a436")]


def seed_flower_stages(colour):
    (w0, h0), (w1, h1), (w2, h2) = STAGE_SIZES
    one = [stem(w1 / 2, h1 - 4, 86)] + leaves(w1 / 2, h1 - 4, 80, 18, 4) + [
        ellipse(w1 / 2, h1 - 94, 10, 14, colour or "#e5483c")]
    two = [stem(w2 / 2, h2 - 4, 130, 7)] + leaves(w2 / 2, h2 - 4, 120, 24, 5)
    for dx, dy, r in ((-40, 128, 20), (36, 112, 20), (0, 150, 24)):
        two += [limb(w2 / 2, h2 - 80, w2 / 2 + dx, h2 - dy, 5, STEM)]
    for dx, dy, r in ((-40, 128, 20), (36, 112, 20), (0, 150, 24)):
        two += flower_head(w2 / 2 + dx, h2 - dy, r, colour)
    return [sprout(w0, h0), one, two]


def corn_stages():
    (w0, h0), (w1, h1), (w2, h2) = STAGE_SIZES
    one = [stem(w1 / 2, h1 - 4, 100, 8)] + leaves(w1 / 2, h1 - 4, 90, 26, 4, "#6cbf4a")
    cob = "#f5c82e"
    two = [stem(w2 / 2, h2 - 4, 176, 10)] + leaves(w2 / 2, h2 - 4, 150, 34, 6, "#6cbf4a") + [
        ellipse(w2 / 2 + 22, h2 - 110, 12, 26, cob, rotate=15),
        ellipse(w2 / 2 - 22, h2 - 80, 12, 24, cob, rotate=-15),
        stroke_path("M%g %g l6 -22 l4 20" % (w2 / 2 - 4, h2 - 176), "#c9a436", 3)]
    return [sprout(w0, h0), one, two]


def wheat_stages():
    (w0, h0), (w1, h1), (w2, h2) = STAGE_SIZES
    gold = "#e6b84a"
    one = []
    for dx in (-22, -8, 8, 22):
        one.append(limb(w1 / 2 + dx * 0.3, h1 - 4, w1 / 2 + dx, h1 - 84, 4, "#8fc24a"))
    two = []
    for dx in (-50, -25, 0, 25, 50):
        top = h2 - 150 + abs(dx) * 0.6
        two.append(limb(w2 / 2 + dx * 0.3, h2 - 4, w2 / 2 + dx, top, 4, "#b8b84a"))
        two.append(ellipse(w2 / 2 + dx, top - 14, 8, 20, gold))
    return [sprout(w0, h0), one, two]


def potato_stages():
    (w0, h0), (w1, h1), (w2, h2) = STAGE_SIZES
    one = [stem(w1 / 2, h1 - 4, 60)] + leaves(w1 / 2, h1 - 4, 56, 24, 4)
    two = [stem(w2 / 2, h2 - 4, 100, 8)] + leaves(w2 / 2, h2 - 4, 96, 34, 6) + [
        circle(w2 / 2 + dx, h2 - dy, 8, "#f4f0f8") for dx, dy in ((-30, 106), (28, 98), (0, 118))] + [
        ellipse(w2 / 2 + dx, h2 - 12, 18, 13, "#c08a4a") for dx in (-44, 40)]
    return [sprout(w0, h0), one, two]


def tomato_stages():
    (w0, h0), (w1, h1), (w2, h2) = STAGE_SIZES
    one = [stem(w1 / 2, h1 - 4, 90)] + leaves(w1 / 2, h1 - 4, 84, 22, 4) + [
        circle(w1 / 2 + 14, h1 - 60, 7, "#f5e04a")]
    two = [rect(w2 / 2 - 46, h2 - 180, 8, 176, "#c98a4b", r=3), stem(w2 / 2, h2 - 4, 160, 8)] + \
        leaves(w2 / 2, h2 - 4, 150, 30, 6) + [
        circle(w2 / 2 + dx, h2 - dy, 13, "#e5483c") for dx, dy in ((-26, 80), (30, 104), (-4, 140))]
    return [sprout(w0, h0), one, two]


def produce(sheet):
    """One piece of each crop's harvest, about half a unit."""
    s = 56
    pieces = {
        "ym": [ellipse(28, 30, 13, 24, "#f5c82e"),
               stroke_path("M22 14 L22 46 M28 10 L28 50 M34 14 L34 46", "#d9a82a", 2),
               path("M16 40 Q8 52 22 54 Q18 44 28 40 Z", "#6cbf4a"),
               path("M40 40 Q48 52 34 54 Q38 44 28 40 Z", "#6cbf4a")],
        "mz": [limb(28, 52, 18, 14, 3, "#b8a040"), limb(28, 52, 28, 10, 3, "#b8a040"),
               limb(28, 52, 38, 14, 3, "#b8a040"),
               ellipse(18, 14, 6, 12, "#e6b84a"), ellipse(28, 10, 6, 12, "#e6b84a"),
               ellipse(38, 14, 6, 12, "#e6b84a"), rect(20, 34, 16, 6, "#c9553c", r=2)],
        "td": [ellipse(28, 30, 22, 17, "#c08a4a"),
               circle(20, 26, 2.5, shade("#c08a4a", 0.7), line=0),
               circle(34, 34, 2.5, shade("#c08a4a", 0.7), line=0),
               circle(32, 22, 2, shade("#c08a4a", 0.7), line=0)],
        "xhs": [circle(28, 32, 20, "#e5483c"), ellipse(20, 26, 5, 8, "#f59a90", line=0, rotate=25),
                poly(star_points(28, 14, 10, 4), LEAF)],
    }
    for key, items in pieces.items():
        sheet.save("farmland/produce/%s.svg" % key, s, s, items)
    for n, colour in enumerate(SEED_COLOURS):
        items = [limb(28, 54, 28, 30, 4, STEM)] + flower_head(28, 24, 17, colour)
        sheet.save("farmland/produce/flower_%d.svg" % n, s, s + 4, items)


def stages(sheet):
    crops = {"ym": corn_stages(), "mz": wheat_stages(), "td": potato_stages(), "xhs": tomato_stages()}
    for n, colour in enumerate(SEED_COLOURS):
        crops[str(n)] = seed_flower_stages(colour)
    for key, pictures in crops.items():
        for i, items in enumerate(pictures):
            w, h = STAGE_SIZES[i]
            sheet.save("farmland/crops/%s_%d.svg" % (key, i), w, h, items, pivot=(0.5, 0))


def bags(sheet):
    marks = {"ym": "#f5c82e", "mz": "#e6b84a", "td": "#c08a4a", "xhs": "#e5483c"}
    for key, mark in marks.items():
        items = [path("M12 22 L68 22 L74 96 Q40 102 6 96 Z", PAPER),
                 path("M12 22 L20 8 L60 8 L68 22 Z", shade(PAPER, 0.88)),
                 stroke_path("M20 8 Q40 16 60 8", shade(PAPER, 0.6), 3),
                 circle(40, 60, 20, "#fffaf0", stroke=shade(PAPER, 0.6)),
                 circle(40, 60, 12, mark)]
        sheet.save("farmland/bags/%s.svg" % key, 80, 104, items)


def seeds(sheet):
    line = LINE / 1.3  # the outline keeps its width once the seed is scaled up below
    for n, colour in enumerate(SEED_COLOURS):
        shape = "M17 4 C32 14 32 32 17 38 C2 32 2 14 17 4 Z"
        if colour is None:
            items = [path(shape, RAINBOW[0], line),
                     path("M17 14 C26 18 28 30 17 34 C6 30 8 18 17 14 Z", RAINBOW[1], line=0),
                     path("M17 22 C22 24 22 30 17 32 C12 30 12 24 17 22 Z", RAINBOW[2], line=0)]
        else:
            items = [path(shape, colour, line),
                     stroke_path("M17 10 Q13 22 17 32", shade(colour, 1.45), line)]
        # Drawn on 34 x 42 and shown a third bigger: a seed rides in a hand at half size,
        # and a child has to see it there and get a finger on it.
        sheet.save("farmland/seeds/seed_%d.svg" % n, 44, 55, [group(items, "scale(1.3)")])


def tools(sheet):
    tin = "#4aa0d8"
    can = [stroke_path("M44 30 Q70 -6 100 30", outline(tin), 14), stroke_path("M44 30 Q70 -6 100 30", tin, 8),
           poly([(112, 70), (150, 30), (158, 38), (122, 84)], tin),
           rect(150, 22, 12, 22, shade(tin, 0.85), r=4),
           rect(28, 30, 90, 80, tin, r=14),
           rect(40, 52, 66, 10, shade(tin, 1.35), r=5, line=0)]
    # Spout on the left: the can pours as it turns anticlockwise.
    sheet.save("farmland/can.svg", 170, 120, [group(can, "translate(170 0) scale(-1 1)")])
    drops = []
    for i, (x, y) in enumerate([(14, 10), (34, 24), (20, 44), (44, 58), (26, 80), (48, 96)]):
        drops.append(path("M%g %g c5 8 8 12 8 16 a8 8 0 0 1 -16 0 c0 -4 3 -8 8 -16 Z" % (x, y), "#7cc6f2"))
    sheet.save("farmland/water.svg", 70, 130, drops, pivot=(0.5, 1))
    bag = "#7a9a3a"
    npk = [path("M14 20 L76 20 L82 108 Q45 116 8 108 Z", bag),
           path("M14 20 Q45 4 76 20 Q45 28 14 20 Z", shade(bag, 0.8)),
           rect(24, 46, 42, 30, "#f4f0d8", r=6, stroke=shade(bag, 0.6)),
           circle(37, 61, 6, LEAF), circle(53, 61, 6, "#f5c82e")]
    sheet.save("farmland/npk.svg", 90, 120, npk)
    grains = [circle(x, y, 5, "#d8c27a") for x, y in [(12, 8), (30, 20), (18, 38), (36, 52), (14, 66), (32, 84)]]
    sheet.save("farmland/npk_pour.svg", 50, 96, grains, pivot=(0.5, 1))


def trees(sheet):
    bark = "#a0683a"
    crown = "#62b84e"
    trunk = [path("M130 400 Q138 300 132 220 L168 220 Q162 300 172 400 Z", bark),
             limb(150, 260, 104, 210, 14, bark), limb(150, 250, 200, 200, 14, bark)]
    sheet.save("farmland/tree_trunk.svg", 300, 400, trunk, pivot=(0.5, 0))
    leaves_ = [circle(x, y, r, crown) for x, y, r in
               [(80, 150, 70), (220, 150, 70), (150, 100, 86), (110, 200, 60), (190, 200, 60)]]
    leaves_ += [circle(x, y, r, shade(crown, 1.25), line=0) for x, y, r in
                [(120, 80, 18), (80, 136, 12), (200, 120, 14)]]
    sheet.save("farmland/tree_crown.svg", 300, 280, leaves_, pivot=(0.5, 0.2))
    fruit = {"apple": ("#e5483c", LEAF), "pear": ("#c9d84a", LEAF), "peach": ("#f6a07a", LEAF),
             "orange": ("#f08a2a", "#4f9a3e")}
    for name, (skin, leaf) in fruit.items():
        items = [limb(27, 14, 30, 4, 4, "#8a5a2b"), ellipse(38, 9, 9, 5, leaf, rotate=-25)]
        if name == "pear":
            items.append(path("M27 14 C18 14 18 26 14 34 C8 46 16 54 27 54 C38 54 46 46 40 34 C36 26 36 14 27 14 Z", skin))
        else:
            items.append(circle(27, 34, 20, skin))
        items.append(ellipse(19, 28, 4, 7, shade(skin, 1.45), line=0, rotate=20))
        sheet.save("farmland/fruit/%s.svg" % name, 56, 58, items)


# The entrance on the street wears the farmland's colours (wall, roof).
ENTRANCE = ("#f0d9a0", "#8fca63")


def backdrop():
    def extras(rnd):
        return fence("#e8d6b0") + [bush(x, "#7fbf5a") for x in (520, 1380, 2010)]
    return outdoor(11, "#8fca63", "#b98556", extras)


def draw(sheet):
    town.frame(sheet, "farmland", backdrop(), *ENTRANCE)
    soil(sheet)
    tips(sheet)
    stages(sheet)
    produce(sheet)
    bags(sheet)
    seeds(sheet)
    tools(sheet)
    trees(sheet)

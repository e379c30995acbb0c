"""The play-ground place: scenery (calm, light) and the touchable things (warm, saturated)."""
import random

from kit import (circle, ellipse, rect, poly, path, stroke_path, limb, group, shade, outline,
                 vertical_gradient, star_points, heart_path)

SKY = [(0, "#8ccff0"), (1, "#dff3fb")]
GRASS = "#8fca63"
# The floor in front of the ground line, as the background's meadow and its flowers.
MEADOW = [(0, "#a4d577"), (1, "#86bd5c")]
FLOWERS = ["#fbe3a0", "#f8c9d4", "#ffffff"]

# Top surface of the ground strip, in px of the strip (x right, y down): flat, slope up,
# flat, a vertical step down, flat. Listed in docs/art/playground.md for the ground line.
GROUND_STRIP_W, GROUND_STRIP_H = 1920, 420
GROUND_SURFACE = [(0, 180), (560, 180), (960, 80), (1360, 80), (1360, 220), (1920, 220)]


def cloud(x, y, s):
    """Outlines first, fills on top, so the puffs read as one shape."""
    parts = [(0, 0, 38), (40, -18, 46), (86, 0, 36), (44, 14, 34)]
    edge = [circle(x + dx * s, y + dy * s, r * s + 2, "#cfe6f2", line=0) for dx, dy, r in parts]
    fill = [circle(x + dx * s, y + dy * s, r * s, "#fbfdff", line=0) for dx, dy, r in parts]
    return group(edge + fill)


def hill_path(width, base, peaks, seed):
    rnd = random.Random(seed)
    d = "M0 %g" % base
    x = 0
    step = width / peaks
    for _ in range(peaks):
        top = base - rnd.uniform(150, 260)
        d += " Q%g %g %g %g" % (x + step / 2, top, x + step, base - rnd.uniform(10, 40))
        x += step
    return d + " L%g 1080 L0 1080 Z" % width


def far_tree(x, y, s):
    return group([rect(x - 6 * s, y - 40 * s, 12 * s, 44 * s, "#c7a27e", r=4),
                  circle(x, y - 62 * s, 34 * s, "#9ccf86", stroke="#86b873")])


def background(sheet, width=3840, height=1080):
    items = [vertical_gradient("sky", SKY), rect(0, 0, width, height, "url(#sky)", line=0),
             circle(width * 0.18, 170, 80, "#fff3b8", stroke="#f6e39a")]
    rnd = random.Random(7)
    for i in range(9):
        items.append(cloud(i * width / 9 + rnd.uniform(0, 200), rnd.uniform(90, 280),
                           rnd.uniform(0.7, 1.2)))
    items.append(path(hill_path(width, 760, 7, 1), "#c3e3b2", stroke="#aed29c"))
    items.append(path(hill_path(width, 840, 9, 2), "#acd894", stroke="#97c680"))
    for i in range(14):
        items.append(far_tree(120 + i * width / 14 + rnd.uniform(-40, 40),
                              rnd.uniform(800, 850), rnd.uniform(0.8, 1.2)))
    items.append(vertical_gradient("ground", [(0, "#a4d577"), (1, "#86bd5c")]))
    items.append(rect(0, 840, width, height - 840, "url(#ground)", line=0))
    items.append(stroke_path("M0 841 L%g 841" % width, "#88b95f", 4))
    for i in range(40):
        fx, fy = rnd.uniform(0, width), rnd.uniform(880, 1060)
        items.append(circle(fx, fy, 6, rnd.choice(["#fbe3a0", "#f8c9d4", "#ffffff"]),
                            stroke="#d9c08a"))
    sheet.save("playground/background.svg", width, height, items)


def ground_strip(sheet):
    """Below its top the strip is meadow seen from above, a floor a thing may rest on in
    front of the line (as the rooms' floors are), not a cut through the earth: a thing let
    go there lies in the grass, never buried."""
    w, h = GROUND_STRIP_W, GROUND_STRIP_H
    top = " ".join("L%g %g" % p for p in GROUND_SURFACE[1:])
    meadow = "M%g %g %s L%g %g L0 %g Z" % (GROUND_SURFACE[0] + (top, w, h, h))
    items = [vertical_gradient("meadow", MEADOW), path(meadow, "url(#meadow)", stroke=shade(MEADOW[1][1], 0.8))]
    rnd = random.Random(3)
    for _ in range(30):
        x = rnd.uniform(30, w - 30)
        surface = max(y for px, y in GROUND_SURFACE if px <= x)
        y = rnd.uniform(surface + 60, h - 30)
        items.append(circle(x, y, 6, rnd.choice(FLOWERS), stroke="#d9c08a"))
    grass = "M%g %g %s" % (GROUND_SURFACE[0] + (top,))
    items.append(stroke_path(grass, outline(GRASS), 34 + 6, cap="butt"))
    items.append(stroke_path(grass, GRASS, 34, cap="butt"))
    sheet.save("playground/ground_strip.svg", w, h, items)


def cliff_edge(sheet):
    w, h = 420, 520
    rock = "#b9a48f"
    body = ("M0 40 L330 40 Q352 44 356 70 L372 160 Q380 190 362 214 L382 300 "
            "Q392 340 374 372 L392 460 L400 520 L0 520 Z")
    items = [path(body, rock)]
    for x, y, rx, ry in [(90, 160, 40, 22), (240, 250, 52, 26), (130, 380, 60, 28),
                         (300, 420, 36, 20)]:
        items.append(ellipse(x, y, rx, ry, shade(rock, 0.88), line=0))
    items.append(stroke_path("M0 46 L330 46 Q350 48 356 72", outline(GRASS), 34))
    items.append(stroke_path("M0 46 L330 46 Q350 48 356 72", GRASS, 28))
    sheet.save("playground/cliff_edge.svg", w, h, items)


WICKER = "#d9913f"


def basket(sheet):
    w, h = 130, 104
    # Back: the far half of the rim, the dark inside and the handle.
    back = [stroke_path("M18 44 Q65 -34 112 44", outline(WICKER), 14),
            stroke_path("M18 44 Q65 -34 112 44", WICKER, 8),
            ellipse(65, 46, 58, 16, WICKER),
            ellipse(65, 48, 50, 11, shade(WICKER, 0.55), line=0)]
    sheet.save("playground/basket_back.svg", w, h, back)
    front_shape = "M7 46 Q65 70 123 46 L110 96 Q65 108 20 96 Z"
    front = [path(front_shape, WICKER)]
    for i in range(1, 4):
        y = 46 + i * 13
        inset = 7 + i * 3.4
        front.append(stroke_path("M%g %g Q65 %g %g %g" % (inset, y, y + 22, w - inset, y),
                                 shade(WICKER, 0.75), 3))
    for x in (34, 50, 65, 80, 96):
        front.append(stroke_path("M%g %g L%g %g" % (x, 58, x + (65 - x) * 0.12, 98),
                                 shade(WICKER, 0.8), 2.5))
    front.append(stroke_path("M7 46 Q65 70 123 46", outline(WICKER), 12))
    front.append(stroke_path("M7 46 Q65 70 123 46", shade(WICKER, 1.15), 7))
    sheet.save("playground/basket_front.svg", w, h, front)
    # The area through which the contents show: the opening and everything above it.
    sheet.save("playground/basket_mask.svg", w, h,
               [path("M7 0 L123 0 L123 46 Q65 70 7 46 Z", "#ffffff", line=0)])


WOOD = "#c98a4b"


def desk(sheet):
    w, h = 320, 180
    items = [rect(36, 40, 22, 136, shade(WOOD, 0.85), r=6),
             rect(262, 40, 22, 136, shade(WOOD, 0.85), r=6),
             rect(60, 46, 200, 40, shade(WOOD, 0.92), r=6),
             circle(160, 66, 6, "#f2d16b"),
             rect(8, 22, 304, 26, WOOD, r=10)]
    sheet.save("playground/desk.svg", w, h, items)


def chair(sheet):
    w, h = 130, 170
    seat = "#e2705a"
    items = [rect(20, 8, 90, 20, WOOD, r=8),
             rect(26, 24, 14, 76, WOOD, r=5), rect(90, 24, 14, 76, WOOD, r=5),
             rect(26, 100, 12, 66, shade(WOOD, 0.85), r=5),
             rect(92, 100, 12, 66, shade(WOOD, 0.85), r=5),
             rect(40, 44, 50, 12, WOOD, r=5),
             rect(10, 88, 110, 20, seat, r=9)]
    sheet.save("playground/chair.svg", w, h, items)


def ash_bin(sheet):
    w, h = 120, 150
    green = "#4fa86a"
    items = [path("M16 40 L104 40 L94 146 L26 146 Z", green)]
    for x in (38, 60, 82):
        items.append(stroke_path("M%g 56 L%g 132" % (x, 60 + (x - 60) * 0.8), shade(green, 0.75), 5))
    items += [rect(8, 26, 104, 18, shade(green, 1.15), r=8),
              rect(46, 12, 28, 16, shade(green, 1.15), r=7)]
    sheet.save("playground/ash_bin.svg", w, h, items)


def dispenser_shelf(sheet):
    w, h = 280, 240
    items = [rect(10, 6, 20, 230, shade(WOOD, 0.85), r=6), rect(250, 6, 20, 230, shade(WOOD, 0.85), r=6),
             rect(30, 14, 220, 210, shade(WOOD, 1.45), r=4, stroke=shade(WOOD, 0.8))]
    for y in (80, 150, 218):
        items.append(rect(4, y, 272, 16, WOOD, r=6))
    sheet.save("playground/dispenser_shelf.svg", w, h, items)


def foods(sheet):
    red, leaf, stem = "#e8473c", "#5bb04a", "#8a5a2b"
    sheet.save("playground/food/apple.svg", 60, 64, [
        limb(31, 14, 35, 4, 4, stem),
        ellipse(42, 10, 11, 6, leaf, rotate=-25),
        path("M30 16 C12 8 2 24 5 40 C8 56 22 62 30 58 C38 62 52 56 55 40 C58 24 48 8 30 16 Z", red),
        ellipse(18, 30, 5, 9, shade(red, 1.45), line=0, rotate=20)])
    yellow = "#f7d23e"
    sheet.save("playground/food/banana.svg", 84, 54, [
        path("M8 14 C14 42 52 52 78 30 C80 40 60 56 34 50 C14 46 4 30 4 16 Z", yellow),
        stroke_path("M14 24 C24 40 48 44 70 36", shade(yellow, 0.8), 3),
        rect(2, 8, 10, 10, "#8a6a2b", r=3)])
    orange = "#f28a2e"
    sheet.save("playground/food/carrot.svg", 40, 86, [
        limb(20, 20, 10, 6, 6, leaf), limb(20, 20, 21, 3, 6, leaf), limb(20, 20, 31, 8, 6, leaf),
        path("M7 24 Q20 16 33 24 L22 82 Q20 85 18 82 Z", orange),
        stroke_path("M11 40 L18 40 M23 54 L29 54 M15 66 L21 66", shade(orange, 0.72), 3)])
    crust = "#d8924a"
    sheet.save("playground/food/bread.svg", 88, 56, [
        path("M8 44 C0 20 20 6 44 6 C68 6 88 20 80 44 Q80 52 72 52 L16 52 Q8 52 8 44 Z", crust),
        stroke_path("M28 16 L22 30 M46 14 L40 30 M64 16 L58 30", shade(crust, 1.4), 5),
        stroke_path("M28 16 L22 30 M46 14 L40 30 M64 16 L58 30", shade(crust, 0.7), 2)])
    sponge, cream, berry = "#f7d79a", "#fff4f0", "#e84a6a"
    sheet.save("playground/food/cake_slice.svg", 80, 70, [
        poly([(6, 30), (74, 16), (74, 64), (6, 64)], sponge),
        poly([(6, 44), (74, 36), (74, 44), (6, 52)], "#f39ab2", line=0),
        path("M6 30 L74 16 L74 24 Q64 32 54 26 Q44 34 34 28 Q22 36 6 36 Z", cream,
             stroke=shade("#f39ab2", 0.8)),
        circle(62, 12, 9, berry), limb(62, 4, 66, 0, 3, leaf)])


def toys(sheet):
    ball = "#3f8fe0"
    sheet.save("playground/toys/ball.svg", 66, 66, [
        circle(33, 33, 29, ball),
        path("M33 4 A29 29 0 0 1 62 33 L33 33 Z", "#f7d23e", line=0),
        path("M33 62 A29 29 0 0 1 4 33 L33 33 Z", "#f7d23e", line=0),
        circle(33, 33, 29, None), stroke_path("M33 4 A29 29 0 1 1 32.9 4", outline(ball), 3),
        circle(33, 33, 8, "#ffffff", stroke=outline(ball)),
        ellipse(20, 18, 6, 4, "#ffffff", line=0, rotate=-35)])
    block = "#ef5b5b"
    sheet.save("playground/toys/toy_block.svg", 62, 62, [
        rect(4, 4, 54, 54, block, r=8),
        rect(14, 14, 34, 34, shade(block, 1.35), r=6, stroke=shade(block, 0.8)),
        poly(star_points(31, 32, 13, 6), "#f7d23e")])
    fur, snout = "#b97a43", "#ecc28e"
    sheet.save("playground/toys/teddy.svg", 80, 96, [
        circle(18, 14, 11, fur), circle(62, 14, 11, fur),
        circle(18, 14, 5, snout, line=0), circle(62, 14, 5, snout, line=0),
        ellipse(16, 62, 12, 14, fur, rotate=25), ellipse(64, 62, 12, 14, fur, rotate=-25),
        ellipse(26, 86, 14, 9, fur), ellipse(54, 86, 14, 9, fur),
        ellipse(40, 66, 22, 25, fur), ellipse(40, 70, 12, 14, snout, line=0),
        circle(40, 32, 24, fur), ellipse(40, 40, 11, 8, snout, stroke=outline(fur)),
        circle(31, 28, 3.5, "#3a2414", line=0), circle(49, 28, 3.5, "#3a2414", line=0),
        ellipse(40, 36, 4, 3, "#3a2414", line=0),
        stroke_path("M36 43 Q40 47 44 43", "#3a2414", 2.5)])


def farm_bits(sheet):
    seed = "#a8703a"
    sheet.save("playground/seed.svg", 30, 38, [
        path("M15 4 C28 14 28 30 15 34 C2 30 2 14 15 4 Z", seed),
        stroke_path("M15 10 Q11 20 15 30", shade(seed, 1.4), 3)])
    egg = "#f6ead6"
    egg_shape = "M26 4 C42 4 50 30 48 42 C46 56 36 62 26 62 C16 62 6 56 4 42 C2 30 10 4 26 4 Z"
    sheet.save("playground/egg.svg", 52, 66, [
        path(egg_shape, egg, stroke="#c7b08a"),
        ellipse(17, 22, 4, 8, "#ffffff", line=0, rotate=20)])
    gold = "#f5c02e"
    sheet.save("playground/golden_egg.svg", 52, 66, [
        path(egg_shape, gold),
        ellipse(17, 22, 4, 8, shade(gold, 1.6), line=0, rotate=20),
        poly(star_points(32, 40, 8, 3.5), shade(gold, 1.55), line=0)])
    sheet.save("playground/egg_broken.svg", 76, 56, [
        ellipse(38, 40, 34, 12, "#fff8ec", stroke="#d8ccb8"),
        circle(40, 38, 11, "#f7b82e"),
        path("M4 40 C2 52 20 54 26 50 L30 40 L22 44 L16 34 L10 40 Z", egg, stroke="#c7b08a"),
        path("M72 36 C76 50 58 54 52 50 L48 40 L56 44 L62 32 L68 40 Z", egg, stroke="#c7b08a")])


def draw(sheet):
    background(sheet)
    ground_strip(sheet)
    cliff_edge(sheet)
    basket(sheet)
    desk(sheet)
    chair(sheet)
    ash_bin(sheet)
    dispenser_shelf(sheet)
    foods(sheet)
    toys(sheet)
    farm_bits(sheet)

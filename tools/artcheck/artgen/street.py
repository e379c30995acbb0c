"""The street drive's own things: the car and its driver, boost strips, the drawbridge and
the ferry, the road events, and the farm car with its wagons, hay rack and hungry animals.
The road, sky and entrances are the town frame's (town.py)."""
import json
import math
import os

from kit import (circle, ellipse, rect, poly, path, stroke_path, limb, group, shade,
                 star_points)

CAR = "#e8483b"
GLASS = "#bfe6f7"
TYRE = "#3b3b46"
WOOD = "#c98f55"
STRAW = "#f2c75c"
BEAR = "#b07a4f"
CAP = "#3f7fd8"
WATER = "#5fb4e6"


def save(sheet, rel, w, h, items, pivot=None):
    """A picture of the street; a pivot other than the centre goes into its .meta."""
    rel = "street/%s.svg" % rel
    sheet.save(rel, w, h, items)
    if pivot:
        with open(os.path.join(sheet.root, rel + ".meta"), "w") as f:
            json.dump({"pivot": list(pivot), "pixelsPerUnit": 100}, f)
            f.write("\n")


def bear_face(cx, cy, s):
    """The driver's head: round ears, a light muzzle, a cap."""
    return group([circle(cx - 24 * s, cy - 20 * s, 11 * s, BEAR), circle(cx + 24 * s, cy - 20 * s, 11 * s, BEAR),
                  circle(cx, cy, 30 * s, BEAR),
                  ellipse(cx, cy + 10 * s, 15 * s, 11 * s, "#ecd2b0"),
                  circle(cx, cy + 5 * s, 5 * s, "#4a3226", line=0),
                  circle(cx - 11 * s, cy - 6 * s, 4 * s, "#2f2a2a", line=0),
                  circle(cx + 11 * s, cy - 6 * s, 4 * s, "#2f2a2a", line=0),
                  stroke_path("M%g %g Q%g %g %g %g" % (cx - 7 * s, cy + 15 * s, cx, cy + 21 * s,
                                                       cx + 7 * s, cy + 15 * s), "#4a3226", 3 * s),
                  path("M%g %g Q%g %g %g %g Z" % (cx - 28 * s, cy - 14 * s, cx, cy - 48 * s,
                                                  cx + 28 * s, cy - 14 * s), CAP),
                  rect(cx - 4 * s, cy - 18 * s, 44 * s, 8 * s, CAP, r=4 * s)])


def car(sheet):
    items = [path("M20 150 L20 95 Q22 72 60 70 L86 70 L112 18 Q116 10 128 10 L212 10 Q224 10 230 20 "
                  "L256 70 Q286 72 288 100 L288 150 Z", CAR),
             path("M124 24 L206 24 L230 70 L102 70 Z", GLASS),
             stroke_path("M166 24 L166 70", shade(CAR, 0.6), 5),
             rect(14, 120, 280, 30, shade(CAR, 0.85), r=12),
             circle(278, 100, 10, "#fff3b8"), rect(12, 96, 14, 18, "#ff9a6b", r=4),
             stroke_path("M150 84 L150 140", shade(CAR, 0.7), 3),
             rect(168, 90, 24, 8, "#f4f0e6", r=4)]
    save(sheet, "car_body", 300, 170, items)
    spokes = "".join("M35 35 L%g %g " % (35 + 20 * math.cos(math.radians(a)), 35 + 20 * math.sin(math.radians(a)))
                     for a in range(0, 360, 60))
    save(sheet, "car_wheel", 70, 70, [circle(35, 35, 31, TYRE), circle(35, 35, 18, "#cfd3da"),
                                      stroke_path(spokes, "#8b919c", 4), circle(35, 35, 6, "#8b919c")])
    save(sheet, "driver_seated", 80, 80, [bear_face(40, 46, 1)])
    save(sheet, "horn", 60, 44, [poly([(6, 16), (30, 6), (30, 38), (6, 28)], "#f9d35c"),
                                 ellipse(40, 22, 14, 18, "#f9d35c"), circle(40, 22, 6, shade("#f9d35c", 0.7))])
    save(sheet, "smoke_puff", 60, 50, [circle(20, 28, 16, "#eef0f4", stroke="#c6cad3"),
                                       circle(38, 22, 18, "#eef0f4", stroke="#c6cad3"),
                                       circle(42, 34, 12, "#eef0f4", stroke="#c6cad3")])
    save(sheet, "boost_flame", 130, 70, [path("M128 35 Q80 -6 6 35 Q80 76 128 35 Z", "#ff9a3c"),
                                         path("M128 35 Q92 12 46 35 Q92 58 128 35 Z", "#ffd25c")])


def driver(sheet):
    w, h = 140, 230
    body = "#f08a3c"
    items = [limb(52, 160, 48, 214, 22, "#3f5f9f"), limb(88, 160, 92, 214, 22, "#3f5f9f"),
             ellipse(48, 218, 16, 9, "#5a3a2a"), ellipse(92, 218, 16, 9, "#5a3a2a"),
             limb(40, 110, 18, 150, 18, BEAR), limb(100, 110, 122, 150, 18, BEAR),
             rect(34, 96, 72, 76, body, r=24), rect(50, 118, 40, 30, shade(body, 0.85), r=8),
             bear_face(70, 62, 1.3)]
    save(sheet, "driver", w, h, items)
    hand = [limb(50, 100, 50, 60, 30, "#ffd9b8"), ellipse(50, 48, 24, 26, "#ffd9b8"),
            limb(50, 40, 50, 8, 14, "#ffd9b8"), rect(30, 96, 40, 12, "#6fa8dc", r=4)]
    save(sheet, "hint_hand", 100, 110, hand)


def road_things(sheet):
    chevrons = [rect(0, 0, 400, 50, "#f9d35c", r=10)]
    for x in range(30, 380, 70):
        chevrons.append(poly([(x, 8), (x + 28, 8), (x + 50, 25), (x + 28, 42), (x, 42), (x + 22, 25)],
                             "#ff8a3c", line=2))
    save(sheet, "boost_strip", 400, 50, chevrons)
    # The deck and the raft ride at the bottom of the view: each is drawn in the top of its
    # picture so that all of it shows above the screen's edge.
    planks = [rect(0, 4, 520, 36, WOOD, r=6)]
    planks += [stroke_path("M%d 6 L%d 38" % (x, x), shade(WOOD, 0.7), 3) for x in range(40, 520, 40)]
    planks += [stroke_path("M4 4 L516 4", shade(WOOD, 0.6), 6)]
    save(sheet, "drawbridge_deck", 520, 60, planks)
    save(sheet, "drawbridge_post", 70, 200, [rect(10, 20, 50, 178, "#b8b3aa", r=6),
                                             rect(4, 4, 62, 26, "#d6d0c4", r=6),
                                             stroke_path("M35 30 L35 190", "#8e897f", 3)], (0.5, 0))
    waves = [rect(0, 0, 870, 260, WATER, line=0)]
    for row in range(3):
        y = 60 + row * 70
        waves.append(stroke_path(" ".join("M%d %d q20 -14 40 0" % (x + (row % 2) * 40, y)
                                          for x in range(20, 830, 120)), shade(WATER, 1.4), 5))
    waves += [rect(0, 0, 20, 260, "#8e897f", line=0), rect(850, 0, 20, 260, "#8e897f", line=0)]
    save(sheet, "river", 870, 260, waves, (0.5, 1))
    raft = [ellipse(60, 30, 50, 8, "#e0735a"), ellipse(280, 30, 50, 8, "#e0735a"),
            rect(0, 2, 340, 26, WOOD, r=8)]
    raft += [stroke_path("M%d 4 L%d 26" % (x, x), shade(WOOD, 0.7), 3) for x in range(40, 340, 40)]
    save(sheet, "ferry_raft", 340, 60, raft)


def events(sheet):
    tree = [rect(112, 220, 36, 138, "#9b6a43", r=8),
            circle(130, 130, 100, "#7cc25a"), circle(70, 170, 60, "#7cc25a"), circle(190, 170, 60, "#7cc25a"),
            circle(130, 130, 100, "#7cc25a", line=0), circle(70, 170, 57, "#7cc25a", line=0)]
    save(sheet, "fruit_tree", 260, 360, tree, (0.5, 0))
    save(sheet, "apple", 50, 54, [circle(25, 30, 21, "#e8483b"),
                                  stroke_path("M25 12 L27 4", "#6b4a2a", 4),
                                  ellipse(34, 8, 8, 4, "#6fbf4a", rotate=-20),
                                  circle(18, 24, 5, "#f7a29a", line=0)])
    save(sheet, "mole_hill", 170, 60, [path("M4 58 Q30 6 85 6 Q140 6 166 58 Z", "#9b6a43"),
                                       ellipse(85, 40, 34, 12, shade("#9b6a43", 0.6), line=0)], (0.5, 0))
    mole = [ellipse(45, 62, 34, 40, "#6d5a52"), ellipse(45, 74, 20, 16, "#8e7a70", line=0),
            circle(33, 48, 5, "#1f1a1a", line=0), circle(57, 48, 5, "#1f1a1a", line=0),
            ellipse(45, 60, 10, 7, "#f58fae"),
            ellipse(22, 92, 12, 7, "#f5b8a0"), ellipse(68, 92, 12, 7, "#f5b8a0")]
    save(sheet, "mole", 90, 100, mole, (0.5, 0))
    crow = [stroke_path("M100 70 L100 276", "#9b6a43", 12), stroke_path("M26 120 L174 120", "#9b6a43", 10),
            rect(62, 104, 76, 100, "#6fa8dc", r=10),
            stroke_path("M62 204 L50 226 M138 204 L150 226 M26 120 L10 138 M174 120 L190 138",
                        STRAW, 8),
            circle(100, 66, 36, "#f6e3c8"), circle(88, 62, 4, "#2f2a2a", line=0), circle(112, 62, 4, "#2f2a2a", line=0),
            stroke_path("M88 80 Q100 88 112 80", "#4a3226", 3),
            poly([(54, 44), (146, 44), (100, 4)], "#d9a441"), rect(44, 38, 112, 12, "#d9a441", r=6)]
    save(sheet, "scarecrow", 200, 280, crow, (0.5, 0))
    hay = [path("M6 78 Q20 10 85 8 Q150 10 164 78 Z", STRAW)]
    hay += [stroke_path("M%d 70 L%d 30" % (x, x + 8), shade(STRAW, 0.75), 3) for x in range(30, 150, 22)]
    save(sheet, "hay_pile", 170, 80, hay, (0.5, 0))
    save(sheet, "straw", 26, 12, [rect(2, 3, 22, 6, STRAW, r=3, line=1)])
    arch = []
    for i, c in enumerate(["#e8483b", "#ff9a3c", "#f9d35c", "#7cc25a", "#6fa8dc", "#b58af0"]):
        r, t = 104 - i * 14, 14  # one band of the rainbow: outer arc out, inner arc back
        arch.append(path("M%g 250 L%g 110 A%g %g 0 0 1 %g 110 L%g 250 L%g 250 L%g 110 "
                         "A%g %g 0 0 0 %g 110 L%g 250 Z" % (
                             110 - r, 110 - r, r, r, 110 + r, 110 + r, 110 + r - t, 110 + r - t,
                             r - t, r - t, 110 - r + t, 110 - r + t), c, line=2))
    arch += [poly(star_points(110, 150, 16, 7), "#fff3b8", line=2)]
    save(sheet, "portal", 220, 256, arch, (0.5, 0))


def farm(sheet):
    green = "#5aa84a"
    cab = [rect(20, 110, 280, 80, green, r=16), rect(150, 20, 120, 100, green, r=12),
           rect(166, 34, 88, 60, GLASS, r=8), rect(40, 60, 30, 54, "#6b6b74", r=6),
           circle(290, 150, 10, "#fff3b8"), rect(0, 150, 30, 16, "#8b919c", r=4)]
    save(sheet, "tractor", 320, 200, cab)
    big = [circle(60, 60, 56, TYRE), circle(60, 60, 30, "#f9d35c"), circle(60, 60, 10, shade("#f9d35c", 0.7))]
    save(sheet, "tractor_wheel", 120, 120, big)
    # The bar reaches under the tractor's tow bar; the ring stays where the wagon hooks on.
    save(sheet, "hitch", 100, 30, [rect(4, 8, 92, 14, "#8b919c", r=6), circle(10, 15, 7, "#6b6b74")], (0.3, 0.5))
    wagon = [rect(10, 20, 280, 90, "#e0735a", r=10), rect(26, 34, 248, 60, shade("#e0735a", 0.85), r=6),
             stroke_path("M10 58 L290 58", shade("#e0735a", 0.6), 4),
             circle(70, 124, 24, TYRE), circle(230, 124, 24, TYRE),
             circle(70, 124, 10, "#cfd3da"), circle(230, 124, 10, "#cfd3da"),
             path("M30 20 Q80 -12 150 6 Q220 -12 270 20 Z", STRAW)]
    save(sheet, "wagon", 300, 150, wagon)
    rack = [rect(20, 60, 180, 150, WOOD, r=8), rect(34, 72, 152, 120, STRAW, r=6),
            path("M10 64 L110 10 L210 64 Z", "#8a5a3a")]
    rack += [stroke_path("M%d 72 L%d 192" % (x, x), shade(WOOD, 0.7), 6) for x in range(56, 200, 34)]
    save(sheet, "hay_rack", 220, 220, rack, (0.5, 0))
    save(sheet, "forage", 70, 46, [path("M6 40 Q10 8 35 6 Q60 8 64 40 Z", STRAW),
                                   stroke_path("M20 36 L26 16 M35 38 L35 12 M50 36 L44 16", shade(STRAW, 0.7), 3)])
    goat = [ellipse(110, 130, 70, 42, "#f4f0e6"),
            limb(70, 150, 66, 196, 14, "#f4f0e6"), limb(150, 150, 154, 196, 14, "#f4f0e6"),
            ellipse(38, 76, 30, 34, "#f4f0e6"), ellipse(20, 96, 18, 14, "#f6e3c8"),
            stroke_path("M34 46 Q28 22 44 16 M48 48 Q50 24 66 22", "#b8a78f", 6),
            circle(30, 72, 4, "#2f2a2a", line=0), stroke_path("M14 112 Q20 124 16 132", "#b8a78f", 4)]
    save(sheet, "goat", 200, 200, goat, (0.5, 0))
    pony = [ellipse(130, 130, 78, 46, "#c98f55"),
            limb(84, 150, 80, 222, 16, "#c98f55"), limb(176, 150, 180, 222, 16, "#c98f55"),
            limb(70, 110, 46, 62, 34, "#c98f55"), ellipse(36, 60, 24, 36, "#c98f55", rotate=40),
            path("M58 40 Q86 60 80 110 L70 110 Q70 66 50 48 Z", "#6b4a2a"),
            circle(38, 46, 4, "#2f2a2a", line=0), ellipse(18, 78, 10, 8, "#e6b48a"),
            path("M206 118 Q236 140 222 190 Q206 150 200 130 Z", "#6b4a2a")]
    save(sheet, "pony", 240, 230, pony, (0.5, 0))


def draw(sheet):
    car(sheet)
    driver(sheet)
    road_things(sheet)
    events(sheet)
    farm(sheet)

"""The windmill's machine, the foods it knows with their processed forms, and its tap toys."""
from kit import circle, ellipse, rect, poly, path, stroke_path, group, shade, star_points
import town
from town import bush, fence, outdoor

WOOD = "#c98a4b"
METAL = "#9fb4c4"
RED = "#e0584a"


def bag(c, label):
    return [path("M14 22 Q30 10 46 22 L52 56 Q30 62 8 56 Z", "#f1e2c4"),
            stroke_path("M20 20 L40 20", shade("#f1e2c4", 0.6), 3),
            circle(30, 40, 9, c)]


def bottle(c):
    return [rect(24, 4, 12, 12, shade(c, 0.7), r=3), path("M22 16 L38 16 L46 30 L46 56 L14 56 L14 30 Z", c),
            rect(18, 34, 24, 12, "#fff7e6", r=3, line=2)]


def jar(c, lid="#e7c36a"):
    return [rect(16, 20, 28, 36, c, r=7), rect(14, 12, 32, 10, lid, r=3), rect(20, 30, 20, 12, "#fff7e6", r=3, line=2)]


def glass(c):
    return [path("M14 14 L46 14 L42 56 L18 56 Z", "#e8f4fb"), path("M16 26 L44 26 L41 54 L19 54 Z", c, line=0),
            stroke_path("M38 6 L34 30", "#f08aa0", 4)]


# (raw picture, processed picture): food0 ... food10.
FOODS = [
    ("wheat", [stroke_path("M30 58 L30 14", "#c8a04a", 4)] +
     [ellipse(30 + s * 7, 18 + i * 9, 5, 8, "#e9c35a", rotate=s * 30) for i in range(4) for s in (-1, 1)],
     "flour", bag("#f6d36b", "F")),
    ("corn", [ellipse(30, 32, 13, 24, "#f6cf3a"), path("M30 58 Q12 40 18 16 Q26 40 30 58 Z", "#7cc25b"),
              path("M30 58 Q48 40 42 16 Q34 40 30 58 Z", "#7cc25b")],
     "popcorn", [path("M14 26 L46 26 L40 58 L20 58 Z", "#f5f0ea"), rect(22, 26, 6, 32, RED, line=0),
                 rect(34, 26, 6, 32, RED, line=0)] + [circle(18 + i * 8, 20 - (i % 2) * 5, 7, "#fff4c9") for i in range(4)]),
    ("apple", [circle(30, 36, 20, "#e44b3c"), stroke_path("M30 18 L32 8", "#7a5230", 4),
               ellipse(40, 12, 7, 4, "#72c05a", rotate=-20)],
     "apple_juice", bottle("#f3b23a")),
    ("strawberry", [path("M30 58 Q8 36 14 22 Q30 14 46 22 Q52 36 30 58 Z", "#ea4f5f"),
                    poly([(18, 20), (30, 10), (42, 20), (30, 24)], "#5fb34f")] +
     [circle(22 + (i % 3) * 8, 30 + (i // 3) * 9, 1.6, "#ffe9a8", line=0) for i in range(6)],
     "jam", jar("#d13f57")),
    ("milk", bottle("#f7f7f2"), "cheese",
     [poly([(8, 50), (52, 50), (52, 30), (8, 42)], "#f5cf4a"), circle(24, 44, 3, "#e1b73a", line=0),
      circle(40, 40, 4, "#e1b73a", line=0)]),
    ("tomato", [circle(30, 36, 20, "#e8483a"), poly([(20, 18), (30, 12), (40, 18), (30, 22)], "#5fb34f")],
     "ketchup", bottle("#d8392f")),
    ("carrot", [path("M22 18 L38 18 L30 58 Z", "#f28a2e"), path("M26 18 Q20 4 28 6 Q30 12 30 18 Z", "#6cbf4f"),
                path("M34 18 Q40 4 32 6 Q30 12 30 18 Z", "#6cbf4f")],
     "carrot_juice", glass("#f59a3b")),
    ("grapes", [circle(22 + i * 8, 30, 7, "#8a5cc7") for i in range(3)] +
     [circle(26 + i * 8, 40, 7, "#8a5cc7") for i in range(2)] +
     [circle(30, 50, 7, "#8a5cc7"), stroke_path("M30 24 L32 12", "#7a5230", 3)],
     "grape_juice", glass("#9b5fd0")),
    ("cocoa", [ellipse(30, 32, 14, 22, "#a0582f"), stroke_path("M30 12 L30 52", shade("#a0582f", 0.7), 3)],
     "chocolate", [rect(12, 14, 36, 44, "#7a4423", r=3)] +
     [rect(16 + (i % 2) * 16, 18 + (i // 2) * 13, 12, 10, "#8f5430", r=2, line=2) for i in range(6)]),
    ("pumpkin", [ellipse(30, 38, 24, 18, "#f08a2b"), ellipse(30, 38, 10, 18, "#f59a3e"),
                 rect(27, 14, 6, 10, "#7a5230", r=2)],
     "pie", [path("M6 40 Q30 22 54 40 L50 52 L10 52 Z", "#e9b15a"), path("M12 40 Q30 30 48 40 Z", "#e07b2f", line=0)]),
    ("peanut", [path("M22 12 Q36 8 38 22 Q36 30 40 38 Q42 56 28 56 Q14 54 20 38 Q24 30 20 22 Z", "#dcb27a")],
     "peanut_butter", jar("#b77a3c", lid="#e0584a")),
]


# The entrance on the street wears the windmill's colours (wall, roof).
ENTRANCE = ("#f4f0e6", "#6fa8dc")
ENTRANCE_DECOR = [stroke_path("M150 100 L80 30 M150 100 L220 30 M150 100 L80 170 M150 100 L220 170",
                          "#b98b5e", 14), circle(150, 100, 14, "#8a5a3a")]


def backdrop():
    def extras(rnd):
        return [bush(x, "#8cc46f") for x in (300, 1150, 1900)] + fence("#f1e6cf")
    return outdoor(23, "#9bd07a", "#a7d57a", extras)


def draw(sheet):
    town.frame(sheet, "windmill", backdrop(), *ENTRANCE, decor=ENTRANCE_DECOR)
    for i, (raw, raw_items, done, done_items) in enumerate(FOODS):
        sheet.save("windmill/items/food%d.svg" % i, 60, 60, raw_items)
        sheet.save("windmill/made/food%d.svg" % i, 60, 60, done_items)
    machine(sheet)
    windmill(sheet)
    yard(sheet)
    toys(sheet)


def machine(sheet):
    """The mill room in front of the tower (pivot bottom centre, world x -6.4..-0.8). Its
    roof is high enough to hide the item on its way in, where it changes, and on its way
    out until it slides from the opening onto the chute."""
    stone = "#cfc6b8"
    items = [rect(20, 14, 460, 330, WOOD, r=14)]
    items += [stroke_path("M%d 40 L%d 330" % (x, x), shade(WOOD, 0.8), 3) for x in range(80, 460, 60)]
    items += [rect(8, 6, 484, 28, shade(WOOD, 0.8), r=8),
              rect(20, 330, 460, 106, stone, r=10)]
    items += [rect(x, y, 96, 24, shade(stone, 1.15), r=6, line=2)
              for y, row in ((342, range(34, 420, 108)), (376, range(88, 420, 108)))
              for x in row if not 160 < x + 48 < 280]
    items += [rect(110, 145, 180, 180, "#3d5566", r=14),
              rect(300, 195, 110, 90, shade(WOOD, 1.2), r=10, line=2),
              rect(440, 36, 50, 70, "#5a3b22", r=10),
              poly([(470, 100), (556, 100), (556, 114), (470, 124)], METAL),
              rect(170, 352, 100, 84, shade(WOOD, 0.8), r=10),
              circle(60, 386, 10, RED), circle(440, 386, 10, "#6cc05a")]
    sheet.save("windmill/machine.svg", 560, 440, items, pivot=(0.5, 0))
    sheet.save("windmill/hopper.svg", 200, 130, [poly([(6, 6), (194, 6), (130, 124), (70, 124)], METAL),
                                                 stroke_path("M20 20 L180 20", shade(METAL, 0.7), 3)])
    sheet.save("windmill/flap.svg", 90, 70, [rect(4, 4, 82, 62, "#f2c14e", r=10),
                                             stroke_path("M20 35 L70 35", shade("#f2c14e", 0.6), 4)])
    sheet.save("windmill/gear.svg", 140, 140, [poly(star_points(70, 70, 66, 50, 10), "#b8c9d6"), circle(70, 70, 22, "#7f95a6")])
    sheet.save("windmill/screen_idle.svg", 60, 60, [
        poly([(30, 8), (36, 30), (58, 30), (36, 34), (30, 56), (24, 34), (2, 30), (24, 30)], "#fff3b8")])


WALL = "#f4ead8"
CAP = "#6fa8dc"  # the street's windmill door wears the same blue


def windmill(sheet):
    """The tower (pivot bottom centre, 8 units wide at the ground) and its sails, which turn
    about their centre on the cap."""
    w, h, top = 840, 800, 170

    def side(py):
        t = (798 - py) / (798 - top)
        return 20 + 140 * t, 820 - 140 * t
    items = [poly([(20, 798), (820, 798), (680, top), (160, top)], WALL)]
    for py in (300, 430, 560, 690):
        left, right = side(py)
        items.append(stroke_path("M%g %d L%g %d" % (left + 4, py, right - 4, py), shade(WALL, 0.85), 3))
    items += [path("M390 300 L390 250 Q420 220 450 250 L450 300 Z", "#a9dcf4"),
              path("M190 470 L190 420 Q215 396 240 420 L240 470 Z", "#a9dcf4"),
              path("M600 470 L600 420 Q625 396 650 420 L650 470 Z", "#a9dcf4"),
              rect(20, 744, 800, 54, "#cfc6b8", r=8),
              path("M128 180 Q420 -60 712 180 Z", CAP),
              rect(116, 162, 608, 26, shade(CAP, 0.8), r=10),
              circle(420, 40, 14, shade(CAP, 0.8))]
    sheet.save("windmill/tower.svg", w, h, items, pivot=(0.5, 0))
    blade = [stroke_path("M360 360 L360 22", shade(WOOD, 0.6), 22), stroke_path("M360 360 L360 22", WOOD, 14),
             rect(372, 30, 96, 280, "#fbf6ec", r=6)]
    blade += [stroke_path("M372 %d L468 %d" % (y, y), shade(WOOD, 0.9), 5) for y in range(86, 300, 56)]
    blade += [stroke_path("M420 30 L420 310", shade(WOOD, 0.9), 5)]
    sails = [group(blade, "rotate(%d 360 360)" % a) for a in (45, 135, 225, 315)]
    sails += [circle(360, 360, 40, shade(WOOD, 0.8)), circle(360, 360, 16, "#7f95a6")]
    sheet.save("windmill/sails.svg", 720, 720, sails)


def yard(sheet):
    """What stands around the mill: the gallery round the tower that holds the secret box,
    the poles of the light strings, the miller's cottage, the signpost, the taps' pipes
    and a field of wheat."""
    # The gallery: floor at 40 px from the top, a strut from its far end to the tower wall.
    floor = shade(WOOD, 1.1)
    items = [stroke_path("M820 58 L625 255", shade(WOOD, 0.6), 22), stroke_path("M820 58 L625 255", WOOD, 14)]
    items += [rect(x, 4, 12, 40, WOOD, r=4, line=2) for x in range(20, 830, 90)]
    items += [rect(6, 2, 823, 12, WOOD, r=6), rect(4, 40, 827, 22, floor, r=8)]
    sheet.save("windmill/shelf.svg", 835, 265, items)
    sheet.save("windmill/pole.svg", 40, 600, [rect(10, 20, 20, 578, WOOD, r=6), rect(4, 4, 32, 22, shade(WOOD, 0.8), r=8)],
               pivot=(0.5, 0))
    sheet.save("windmill/sign_post.svg", 40, 330, [rect(10, 4, 20, 324, WOOD, r=6)], pivot=(0.5, 0))
    sheet.save("windmill/tap_pipe.svg", 40, 300, [path("M8 298 L8 30 Q8 6 32 6 L40 6 L40 32 Q32 32 32 40 L32 298 Z", METAL)],
               pivot=(0.5, 0))
    cottage(sheet)
    stalks = []
    rnd_h = [96, 110, 88, 104, 118, 92, 100, 114, 90, 108]
    for i in range(48):
        x, top = 12 + i * 12.5, 150 - rnd_h[i % 10]
        stalks.append(stroke_path("M%g 148 L%g %d" % (x, x + 3, top + 16), "#c8a04a", 4))
        stalks.append(ellipse(x + 3, top + 10, 6, 14, "#e9c35a", line=2))
    sheet.save("windmill/wheat_field.svg", 620, 150, stalks, pivot=(0.5, 0))


def cottage(sheet):
    """The miller's cottage; its window (centre 0.9 right of the pivot, 2.1 above it) is where
    the curtain hangs."""
    wall, roof = "#f6e3c8", "#e0735a"
    sheet.save("windmill/cottage.svg", 600, 620, [
        rect(470, 60, 60, 140, "#b9a89a", r=6),
        rect(40, 240, 520, 376, wall, r=8),
        poly([(10, 256), (300, 30), (590, 256)], roof),
        rect(80, 400, 130, 216, shade(roof, 0.8), r=40), circle(184, 510, 8, "#f9d35c", line=0),
        rect(275, 295, 230, 230, "#f4f0e6", r=10), rect(290, 310, 200, 200, "#a9dcf4", line=0),
        stroke_path("M390 310 L390 510 M290 410 L490 410", "#f4f0e6", 10),
        rect(270, 528, 240, 36, "#b98b5e", r=8)] +
        [circle(300 + i * 45, 524, 16, c) for i, c in enumerate(["#f58fae", "#f9d35c", "#b58af0", "#ff9a6b", "#f58fae"])],
        pivot=(0.5, 0))


def toys(sheet):
    sheet.save("windmill/secret_box.svg", 160, 120, [rect(6, 20, 148, 94, "#8f5fc4", r=12),
                                                      rect(6, 6, 148, 30, "#a77ad6", r=10), circle(80, 70, 14, "#f5d34a")])
    sheet.save("windmill/bulb.svg", 40, 50, [circle(20, 30, 16, "#ffe56b"), rect(14, 4, 12, 12, "#8a8f96", r=3)])
    sheet.save("windmill/cable.svg", 420, 30, [stroke_path("M4 6 Q210 40 416 6", "#4d5a66", 4)])
    sheet.save("windmill/faucet.svg", 120, 80, [rect(4, 10, 80, 26, METAL, r=8), rect(70, 24, 30, 46, METAL, r=8),
                                                circle(30, 10, 10, RED)])
    sheet.save("windmill/spout.svg", 30, 20, [ellipse(15, 10, 12, 6, "#8fd3f4")])
    sheet.save("windmill/stream.svg", 30, 200, [rect(6, 0, 18, 200, "#8fd3f4", r=9, line=2)])
    sheet.save("windmill/puddle.svg", 160, 40, [ellipse(80, 20, 74, 14, "#8fd3f4")])
    sheet.save("windmill/curtain.svg", 200, 200,
               [path("M%d 0 Q%d 100 %d 196 L%d 196 Q%d 100 %d 0 Z" % (4 + i * 48, 16 + i * 48, 4 + i * 48,
                                                                    52 + i * 48, 40 + i * 48, 52 + i * 48), "#e86f8a")
                for i in range(4)])
    sheet.save("windmill/curtain_rod.svg", 250, 40, [rect(10, 12, 230, 14, "#7a5230", r=7),
                                                      circle(14, 19, 12, "#e7c36a"), circle(236, 19, 12, "#e7c36a")])
    # The signpost's board points to the mill with a sheaf of wheat on it.
    sheet.save("windmill/sign.svg", 160, 100, [
        poly([(30, 8), (150, 8), (150, 88), (30, 88), (6, 48)], "#f7e2a8"),
        stroke_path("M96 80 L96 26", "#c8a04a", 4)] +
        [ellipse(96 + s * 9, 30 + i * 11, 6, 10, "#e9c35a", line=2, rotate=s * 30) for i in range(3) for s in (-1, 1)])
    # The notice board stands on two legs (pivot bottom centre); its board is the top 1.3.
    sheet.save("windmill/notice.svg", 200, 280, [
        rect(30, 100, 18, 176, WOOD, r=6), rect(152, 100, 18, 176, WOOD, r=6),
        rect(6, 6, 188, 134, "#d9a870", r=10), rect(22, 20, 70, 54, "#ffffff", r=4, line=2),
        circle(57, 47, 16, "#ffd34d"), rect(104, 24, 76, 96, "#fff3d8", r=4, line=2),
        stroke_path("M120 50 L166 50 M120 70 L166 70 M120 90 L150 90", "#c9a878", 5),
        rect(26, 84, 62, 44, "#dff2e4", r=4, line=2), circle(57, 106, 12, "#f58fae"),
        circle(57, 22, 5, RED, line=0), circle(142, 26, 5, RED, line=0)], pivot=(0.5, 0))

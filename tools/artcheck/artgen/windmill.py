"""The windmill's machine, the foods it knows with their processed forms, and its tap toys."""
from kit import circle, ellipse, rect, poly, path, stroke_path, group, shade, star_points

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
    ("grapes", [circle(22 + (i % 3) * 8 - (i // 3) * 0 + (i // 3) * 4, 22 + (i // 3) * 10, 7, "#8a5cc7")
                for i in range(3)] + [circle(26 + i * 8, 32, 7, "#8a5cc7") for i in range(2)] +
     [circle(30, 42, 7, "#8a5cc7"), stroke_path("M30 16 L32 6", "#7a5230", 3)],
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


def draw(sheet):
    for i, (raw, raw_items, done, done_items) in enumerate(FOODS):
        sheet.save("windmill/items/food%d.svg" % i, 60, 60, raw_items)
        sheet.save("windmill/made/food%d.svg" % i, 60, 60, done_items)
    # The machine: a wooden mill house with a hopper on top, a chute to the right and a screen.
    sheet.save("windmill/machine.svg", 560, 380, [
        rect(410, 40, 146, 64, METAL, r=12), stroke_path("M420 72 L548 72", shade(METAL, 0.75), 3),
        rect(20, 40, 400, 336, WOOD, r=18), rect(40, 60, 360, 36, shade(WOOD, 1.25), r=8, line=2),
        rect(100, 120, 200, 150, "#3d5566", r=14), rect(320, 130, 70, 110, shade(WOOD, 1.2), r=10, line=2),
        rect(170, 300, 100, 70, shade(WOOD, 0.8), r=8), circle(60, 330, 10, RED), circle(380, 330, 10, "#6cc05a")])
    sheet.save("windmill/hopper.svg", 200, 130, [poly([(6, 6), (194, 6), (130, 124), (70, 124)], METAL),
                                                 stroke_path("M20 20 L180 20", shade(METAL, 0.7), 3)])
    sheet.save("windmill/flap.svg", 90, 70, [rect(4, 4, 82, 62, "#f2c14e", r=10),
                                             stroke_path("M20 35 L70 35", shade("#f2c14e", 0.6), 4)])
    sheet.save("windmill/gear.svg", 140, 140, [poly(star_points(70, 70, 66, 50, 10), "#b8c9d6"), circle(70, 70, 22, "#7f95a6")])
    sheet.save("windmill/screen_idle.svg", 60, 60, [
        poly([(30, 8), (36, 30), (58, 30), (36, 34), (30, 56), (24, 34), (2, 30), (24, 30)], "#fff3b8")])
    # Tap toys.
    sheet.save("windmill/secret_box.svg", 160, 120, [rect(6, 20, 148, 94, "#8f5fc4", r=12),
                                                      rect(6, 6, 148, 30, "#a77ad6", r=10), circle(80, 70, 14, "#f5d34a")])
    sheet.save("windmill/shelf.svg", 300, 40, [rect(4, 6, 292, 28, shade(WOOD, 1.1), r=8)])
    sheet.save("windmill/bulb.svg", 40, 50, [circle(20, 30, 16, "#ffe56b"), rect(14, 4, 12, 12, "#8a8f96", r=3)])
    sheet.save("windmill/cable.svg", 420, 30, [stroke_path("M4 6 Q210 40 416 6", "#4d5a66", 4)])
    sheet.save("windmill/faucet.svg", 120, 80, [rect(4, 10, 80, 26, METAL, r=8), rect(70, 24, 30, 46, METAL, r=8),
                                                circle(30, 10, 10, RED)])
    sheet.save("windmill/spout.svg", 30, 20, [ellipse(15, 10, 12, 6, "#8fd3f4")])
    sheet.save("windmill/stream.svg", 30, 200, [rect(6, 0, 18, 200, "#8fd3f4", r=9, line=2)])
    sheet.save("windmill/puddle.svg", 160, 40, [ellipse(80, 20, 74, 14, "#8fd3f4")])
    sheet.save("windmill/curtain.svg", 200, 220, [rect(4, 4, 192, 16, "#7a5230", r=6)] +
               [path("M%d 20 Q%d 120 %d 216 L%d 216 Q%d 120 %d 20 Z" % (8 + i * 48, 20 + i * 48, 8 + i * 48,
                                                                      52 + i * 48, 40 + i * 48, 52 + i * 48), "#e86f8a")
                for i in range(4)])
    sheet.save("windmill/sign.svg", 140, 90, [rect(6, 6, 128, 70, "#f7e2a8", r=10), stroke_path("M70 76 L70 88", WOOD, 6),
                                              path("M40 40 L60 56 L100 24", "none", line=0),
                                              stroke_path("M40 40 L60 56 L100 24", "#6cbf4f", 8)])

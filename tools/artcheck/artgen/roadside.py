"""What the street passes once the car leaves the doors: hills in three shapes behind the
road and things standing along it (trees, bushes, fences, a pond, sunflowers...), so that
no stretch of the drive looks like the last (places/street/roadside also strews the
ambient clouds along it). Under content/art/street/roadside/."""
import random

from kit import circle, ellipse, rect, poly, path, stroke_path, group, shade
from town import hills

FEET = (0.5, 0)
LEAF = "#7fbf5a"
TRUNK = "#9a6a3e"


def save(sheet, name, w, h, items):
    sheet.save("street/roadside/%s.svg" % name, w, h, items, pivot=FEET)


def hill_tiles(sheet):
    # Every tile's hills start and end at the same level, met flat, so any two tiles may
    # stand side by side in any order.
    w, h = 2400, 420
    for name, seed in (("hills_a", 3), ("hills_b", 7), ("hills_c", 13)):
        back = hills(w, 300, 5, seed, "#cdeab8")
        front = hills(w, 360, 7, seed + 1, "#b4dc98")
        sheet.save("street/roadside/%s.svg" % name, w, h,
                   [back, front, rect(0, 400, w, 20, "#b4dc98", line=0)], pivot=FEET)


def trees(sheet):
    save(sheet, "tree_round", 260, 380, [rect(115, 200, 30, 178, TRUNK, r=8),
                                        circle(130, 140, 120, LEAF), circle(80, 110, 18, "#a6d98a", line=0)])
    save(sheet, "tree_pine", 200, 400, [rect(88, 320, 24, 78, TRUNK, r=6)] +
         [poly([(100, 10 + i * 90), (20 + i * 0, 170 + i * 80), (180, 170 + i * 80)], shade("#5aa86a", 1 + i * 0.08))
          for i in range(3)])
    save(sheet, "tree_apple", 240, 340, [rect(105, 190, 30, 148, TRUNK, r=8), ellipse(120, 120, 110, 100, "#6fbf73")] +
         [circle(x, y, 13, "#e44b3c") for x, y in ((70, 90), (140, 70), (170, 130), (100, 150), (60, 140))])


def small_things(sheet):
    save(sheet, "bush", 220, 110, [path("M10 108 Q0 40 60 40 Q80 0 130 20 Q200 10 210 108 Z", "#8cc46f")])
    rnd = random.Random(4)
    flowers = []
    for i in range(8):
        x = 16 + i * 29
        c = rnd.choice(["#f58fae", "#f9d35c", "#b58af0", "#ff9a6b", "#ffffff"])
        flowers += [stroke_path("M%d 68 L%d 34" % (x, x), "#5fa84a", 4)] + \
                   [circle(x + dx, 28 + dy, 7, c, line=2) for dx, dy in ((-6, 0), (6, 0), (0, -6), (0, 6))] + \
                   [circle(x, 28, 5, "#f6c94a", line=0)]
    save(sheet, "flowers", 240, 70, flowers)
    wood = "#e8d6b0"
    save(sheet, "fence", 400, 100, [rect(0, 30, 400, 12, wood, line=2), rect(0, 62, 400, 12, wood, line=2)] +
         [rect(x, 10, 20, 88, wood, r=4, line=2) for x in (10, 130, 250, 370)])
    save(sheet, "rock", 140, 80, [path("M8 78 Q0 30 50 20 Q90 0 120 30 Q140 50 132 78 Z", "#c4c0b8"),
                                  ellipse(60, 38, 16, 8, "#dedad2", line=0)])
    save(sheet, "haystack", 220, 160, [path("M10 158 Q20 20 110 10 Q200 20 210 158 Z", "#e9c35a")] +
         [stroke_path("M%d 150 Q%d 80 %d 30" % (40 + i * 30, 44 + i * 30, 70 + i * 12), "#c9a03e", 3) for i in range(5)])
    sun = []
    for i, (x, top) in enumerate(((40, 40), (100, 10), (160, 50))):
        sun += [stroke_path("M%d 258 L%d %d" % (x, x, top + 30), "#5fa84a", 7),
                ellipse(x - 14, top + 110, 16, 8, "#6cbf4f", rotate=-30)]
        sun += [ellipse(x + 26 * dx, top + 30 + 26 * dy, 12, 12, "#f9d35c")
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
        sun.append(circle(x, top + 30, 18, "#8a5a35"))
    save(sheet, "sunflowers", 200, 260, sun)
    save(sheet, "mailbox", 80, 160, [rect(32, 60, 16, 98, TRUNK, r=4),
                                     path("M4 70 L4 30 Q4 6 40 6 Q76 6 76 30 L76 70 Z", "#6fa8dc"),
                                     rect(66, 14, 8, 30, "#e0584a", r=2, line=2)])


def pond(sheet):
    save(sheet, "pond", 420, 60, [ellipse(210, 32, 200, 24, "#8fd3f4"), ellipse(150, 28, 40, 6, "#d4f0fb", line=0),
                                  ellipse(340, 20, 24, 8, "#7cc25b")])


def draw(sheet):
    hill_tiles(sheet)
    trees(sheet)
    small_things(sheet)
    pond(sheet)

"""The barn: hen house, incubator and chick, the sheep (woolly and bald) and its droppings, the
clipper and wool, the tap and bucket, the computer and mural, the cellar hatch, the cage, key
and dinosaur."""
from kit import circle, ellipse, rect, poly, path, stroke_path, limb, group, shade, star_points, heart_path
import town
from town import FLOOR_Y, TILE_W, indoor

WOOD = "#c07a45"
RED = "#d9534a"
METAL = "#a9bccb"
WOOL = "#fbf6ec"
FLEECE = "#f5f2ea"
SHEEP_SKIN = "#4a4038"
SHEEP_EYE = "#1e1814"
DUNG = "#8a5a35"
# The sheep's woolly body stands on its bottom centre.
FEET = (0.5, 0)


def sheep(sheet):
    legs = [rect(x, y, 16, h, SHEEP_SKIN, r=6)
            for x, y, h in [(40, 96, 50), (70, 100, 46), (118, 100, 46), (146, 96, 50)]]
    puffs = [circle(x, y, 30, FLEECE)
             for x, y in [(50, 70), (80, 48), (118, 46), (150, 66), (128, 92), (84, 94), (100, 70)]]
    sheet.save("barn/sheep_body.svg", 200, 150, legs + puffs, pivot=FEET)
    sheet.save("barn/sheep_head.svg", 100, 100, [
        ellipse(18, 44, 16, 8, SHEEP_SKIN, rotate=-20),  # ears
        ellipse(82, 44, 16, 8, SHEEP_SKIN, rotate=20),
        ellipse(50, 56, 26, 32, SHEEP_SKIN),
        circle(38, 28, 14, FLEECE), circle(50, 22, 14, FLEECE), circle(62, 28, 14, FLEECE),
        circle(40, 52, 5, "#ffffff", line=0), circle(60, 52, 5, "#ffffff", line=0),
        circle(41, 53, 2.5, SHEEP_EYE, line=0), circle(61, 53, 2.5, SHEEP_EYE, line=0)])


def dropping(sheet):
    sheet.save("barn/dropping.svg", 48, 36, [
        ellipse(24, 28, 20, 7, DUNG), ellipse(24, 19, 14, 6, DUNG), ellipse(24, 11, 8, 5, DUNG)])


# The entrance on the street wears the barn's colours (wall, roof).
ENTRANCE = ("#e49a84", "#7a4a3a")


def backdrop():
    def extras():
        items = []
        for x in range(75, TILE_W, 150):
            items.append(stroke_path("M%d 0 L%d %d" % (x, x, FLOOR_Y), "#c46f5c", 4))
        # The big barn door under its gable.
        items.append(poly([(900, 420), (1200, 220), (1500, 420)], "#f3e6d0"))
        items.append(rect(960, 420, 480, 440, "#7a4a3a", line=0))
        for x in (972, 1206):
            items.append(rect(x, 432, 222, 428, "#a0604a", r=4))
            items.append(stroke_path("M%d 444 L%d 848 M%d 444 L%d 848" % (x + 12, x + 210, x + 210, x + 12),
                                     "#f3e6d0", 12))
        return items
    return indoor("#e49a84", "#e9cf7b", extras)


def draw(sheet):
    town.frame(sheet, "barn", backdrop(), *ENTRANCE)
    sheep(sheet)
    dropping(sheet)
    sheet.save("barn/henhouse.svg", 260, 240, [
        poly([(10, 96), (130, 8), (250, 96)], RED), rect(26, 90, 208, 146, WOOD, r=10),
        ellipse(130, 170, 64, 48, "#5b3a22"), rect(40, 200, 180, 30, "#e9c35a", r=8)])
    sheet.save("barn/henhouse_front.svg", 260, 60, [rect(20, 10, 220, 44, "#e9c35a", r=10)] +
               [stroke_path("M%d 14 L%d 50" % (34 + i * 22, 30 + i * 22), "#c9a03e", 3) for i in range(9)])
    sheet.save("barn/incubator.svg", 300, 300, [rect(10, 40, 280, 256, "#f0e6d2", r=22), rect(30, 70, 240, 200, "#fffaf0", r=14, line=2),
                                                rect(90, 6, 120, 40, "#e0584a", r=12)])
    sheet.save("barn/incubator_tray.svg", 240, 60, [rect(6, 6, 228, 48, "#e2c08f", r=10)] +
               [ellipse(35 + i * 57, 26, 22, 12, shade("#e2c08f", 0.85), line=0) for i in range(4)])
    sheet.save("barn/incubator_door.svg", 250, 210, [rect(6, 6, 238, 198, "#8fc7e8", r=16), rect(30, 30, 190, 150, "#cfe9f7", r=10, line=2),
                                                     circle(214, 105, 10, "#f5cf4a")])
    sheet.save("barn/incubator_door_open.svg", 60, 210, [rect(6, 6, 48, 198, "#8fc7e8", r=12), circle(30, 105, 8, "#f5cf4a")])
    sheet.save("barn/warm_light.svg", 300, 240, [ellipse(150, 120, 146, 116, "#ffd98a", line=0)])
    sheet.save("barn/chick.svg", 60, 56, [ellipse(30, 34, 22, 20, "#ffe14d"), circle(30, 18, 13, "#ffe14d"),
                                          poly([(40, 18), (50, 21), (40, 24)], "#f59a3b"), circle(33, 15, 2.5, "#3a3030", line=0),
                                          stroke_path("M22 54 L22 50 M38 54 L38 50", "#f59a3b", 3)])
    # Golden egg surprises.
    sheet.save("barn/surprise_star.svg", 60, 60, [poly(star_points(30, 30, 27, 12), "#ffd54a")])
    sheet.save("barn/surprise_heart.svg", 60, 60, [path(heart_path(30, 30, 13), "#f06c8f")])
    sheet.save("barn/surprise_gem.svg", 60, 60, [poly([(14, 20), (46, 20), (56, 30), (30, 56), (4, 30)], "#6ad0e8"),
                                                 stroke_path("M14 20 L22 30 L30 20 L38 30 L46 20 M4 30 L56 30", shade("#6ad0e8", 0.7), 2)])
    # The sheep's bald body (its woolly body is above).
    sheet.save("barn/sheep_bald.svg", 200, 150, [
        limb(50, 90, 50, 146, 20, "#e8d0c0"), limb(150, 90, 150, 146, 20, "#e8d0c0"),
        ellipse(100, 80, 82, 50, "#f3ddd0"), ellipse(100, 34, 26, 12, WOOL)])
    sheet.save("barn/clipper.svg", 120, 70, [rect(30, 20, 86, 40, "#e0584a", r=14), rect(4, 26, 30, 28, METAL, r=4),
                                             stroke_path("M8 30 L8 50 M16 30 L16 50 M24 30 L24 50", shade(METAL, 0.6), 3),
                                             circle(90, 40, 7, "#f5cf4a")])
    sheet.save("barn/wool.svg", 60, 50, [circle(20, 28, 15, WOOL), circle(38, 22, 16, WOOL), circle(34, 34, 13, WOOL)])
    sheet.save("barn/wool_hat.svg", 110, 80, [path("M10 66 Q10 8 55 8 Q100 8 100 66 Z", "#f39ab6"),
                                              rect(4, 58, 102, 18, shade("#f39ab6", 1.25), r=8), circle(55, 8, 9, WOOL)])
    sheet.save("barn/wool_sweater.svg", 140, 130, [path("M40 10 L100 10 L134 44 L114 62 L104 52 L104 124 L36 124 L36 52 L26 62 L6 44 Z", "#8fc7e8"),
                                                   stroke_path("M36 100 L104 100", shade("#8fc7e8", 0.7), 4),
                                                   stroke_path("M56 10 Q70 26 84 10", shade("#8fc7e8", 0.7), 4)])
    # Tap and bucket.
    sheet.save("barn/tap.svg", 130, 90, [rect(4, 14, 90, 28, METAL, r=8), rect(76, 28, 34, 54, METAL, r=8), circle(36, 12, 11, "#4a8fd6")])
    sheet.save("barn/water_stream.svg", 30, 220, [rect(6, 0, 18, 220, "#8fd3f4", r=9, line=2)])
    sheet.save("barn/pail.svg", 90, 90, [path("M8 16 L82 16 L70 86 L20 86 Z", "#7fb3d6"), stroke_path("M8 16 Q45 -16 82 16", shade("#7fb3d6", 0.6), 4)])
    sheet.save("barn/pail_water.svg", 70, 16, [ellipse(35, 8, 32, 6, "#5fb8ea")])
    # Computer and mural: two pictures each.
    # The computer stands on a wall shelf; the pivot stays at the middle of the screen and stand.
    sheet.save("barn/computer.svg", 200, 210, [rect(10, 6, 180, 124, "#5c6b78", r=12), rect(80, 130, 40, 24, "#5c6b78", r=3),
                                               rect(50, 150, 100, 16, "#5c6b78", r=6),
                                               poly([(24, 176), (60, 176), (28, 206)], WOOD), poly([(176, 176), (140, 176), (172, 206)], WOOD),
                                               rect(2, 164, 196, 14, WOOD, r=5)],
               pivot=(0.5, 125 / 210))
    sheet.save("barn/screen_a.svg", 156, 100, [rect(2, 2, 152, 96, "#9fe08a", r=6, line=0), circle(40, 40, 18, "#ffe14d", line=0),
                                               path("M0 98 Q60 50 156 80 L156 98 Z", "#6cbf4f", line=0)])
    sheet.save("barn/screen_b.svg", 156, 100, [rect(2, 2, 152, 96, "#223a5e", r=6, line=0)] +
               [poly(star_points(30 + i * 32, 30 + (i % 2) * 30, 8, 3), "#fff3b8", line=0) for i in range(4)])
    sheet.save("barn/mural_a.svg", 260, 180, [rect(6, 6, 248, 168, "#f7e2a8", r=10), ellipse(90, 110, 50, 34, WOOL),
                                              circle(140, 96, 20, WOOL), circle(190, 60, 22, "#ffd54a")])
    sheet.save("barn/mural_b.svg", 260, 180, [rect(6, 6, 248, 168, "#d6ecf7", r=10), ellipse(130, 120, 60, 30, "#e44b3c"),
                                              rect(100, 70, 60, 34, "#8fc7e8", r=8), circle(100, 150, 14, "#3a3a40"), circle(160, 150, 14, "#3a3a40")])
    # Cellar hatch: the closed boards, the dark opening and the lid standing open.
    sheet.save("barn/hatch_shut.svg", 180, 50, [rect(4, 4, 172, 42, WOOD, r=8)] +
               [stroke_path("M%d 6 L%d 44" % (40 + i * 34, 40 + i * 34), shade(WOOD, 0.7), 3) for i in range(4)])
    sheet.save("barn/hatch_hole.svg", 180, 50, [rect(4, 4, 172, 42, "#3b2a20", r=8),
                                                stroke_path("M70 8 L70 44 M110 8 L110 44 M70 20 L110 20 M70 34 L110 34", "#a0774e", 4)])
    sheet.save("barn/hatch_lid.svg", 180, 90, [poly([(4, 86), (176, 86), (150, 6), (30, 6)], WOOD)])
    # The cage, its lock, the key and the dinosaur.
    sheet.save("barn/cage.svg", 300, 280, [rect(8, 8, 284, 30, "#7f8a96", r=8), rect(8, 250, 284, 24, "#7f8a96", r=8)] +
               [stroke_path("M%d 36 L%d 252" % (24 + i * 36, 24 + i * 36), "#8d98a4", 8) for i in range(8)])
    # Opened, the front bars are gone and the frame stands on its end posts; its pivot is where
    # the toys put it, 2.5 above the cage's foot.
    sheet.save("barn/cage_open.svg", 300, 280, [rect(8, 8, 284, 30, "#7f8a96", r=8), rect(8, 250, 284, 24, "#7f8a96", r=8),
                                                stroke_path("M24 36 L24 252 M276 36 L276 252", "#8d98a4", 8)],
               pivot=(0.5, 2.5 / 2.8))
    sheet.save("barn/lock.svg", 70, 80, [stroke_path("M18 36 L18 20 Q35 0 52 20 L52 36", "#9aa7b3", 8), rect(8, 34, 54, 42, "#f5cf4a", r=8),
                                         circle(35, 52, 6, "#5b4a20", line=0)])
    sheet.save("barn/lock_shackle.svg", 70, 50, [stroke_path("M18 46 L18 20 Q35 0 52 20 L52 30", "#9aa7b3", 8)])
    sheet.save("barn/key.svg", 90, 40, [circle(20, 20, 14, "#f5cf4a"), circle(20, 20, 5, "#fff7e0", line=0), rect(32, 15, 52, 10, "#f5cf4a", r=3),
                                        rect(66, 24, 8, 10, "#f5cf4a", r=2), rect(78, 24, 6, 8, "#f5cf4a", r=2)])
    sheet.save("barn/dinosaur.svg", 240, 200, [
        path("M30 150 Q20 90 80 80 Q110 30 150 40 Q200 50 196 90 Q190 120 160 120 L170 150 Z", "#7cc25b"),
        path("M30 150 Q-10 170 6 120 Q16 140 40 140 Z", "#7cc25b"),
        limb(70, 150, 70, 194, 22, "#7cc25b"), limb(140, 150, 140, 194, 22, "#7cc25b"),
        circle(168, 70, 7, "#2c2c34", line=0), circle(170, 68, 2, "#ffffff", line=0),
        stroke_path("M176 100 Q186 106 194 96", shade("#7cc25b", 0.6), 3)] +
        [poly([(90 + i * 20, 82 - i * 6), (100 + i * 20, 62 - i * 6), (110 + i * 20, 80 - i * 6)], "#f39c3a") for i in range(3)])

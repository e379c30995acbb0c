"""The home's toys: wall clock, television and aerial, pictures, sliding doors, tap and
bowl, hobby horse, pizza, oven, bee clock and bees, chair, bed, tissues and wet patches, the
hidden room's switch, door, wall and the room behind them, the pictures on the walls, the
inside of the sliding-door wardrobe, and the germ game. Everything under
content/art/home/toys/, content/art/home/room/ and content/art/home/germs/."""
import json
import math
import os

from kit import (circle, ellipse, rect, poly, path, stroke_path, group, shade, star_points,
                 vertical_gradient)
import town
from town import indoor, window


def _save(sheet, rel, w, h, items, pivot=None):
    sheet.save(rel + ".svg", w, h, items)
    if pivot:
        with open(os.path.join(sheet.root, rel + ".svg.meta"), "w") as f:
            json.dump({"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "pixelsPerUnit": 100}, f)
            f.write("\n")


BOTTOM = (0.5, 0.0)
WOOD = "#c98b52"
RED = "#e4553f"
BLUE = "#4a9de0"
YELLOW = "#f5c33b"
GREEN = "#5dbb63"


def clock(sheet):
    t = "home/toys/"
    face = [circle(70, 70, 64, "#f6b04a"), circle(70, 70, 52, "#fff8e8")]
    for i in range(12):
        a = math.radians(i * 30)
        face.append(circle(70 + 44 * math.sin(a), 70 - 44 * math.cos(a), 4 if i % 3 else 6, "#7a5030", line=0))
    face.append(circle(70, 70, 7, "#7a5030", line=0))
    _save(sheet, t + "clock_face", 140, 140, face)
    # Hands turn about their pivot, the clock's middle.
    _save(sheet, t + "clock_hour", 16, 44, [rect(3, 3, 10, 38, "#5a3a22", r=5)], (0.5, 0.14))
    _save(sheet, t + "clock_minute", 12, 60, [rect(2, 2, 8, 56, "#8a3a22", r=4)], (0.5, 0.1))


def television(sheet):
    t = "home/toys/"
    _save(sheet, t + "tv", 220, 170, [
        rect(20, 150, 20, 18, "#6b4a32", line=0), rect(180, 150, 20, 18, "#6b4a32", line=0),
        rect(4, 4, 212, 148, "#b0763f", r=18),
        rect(22, 20, 140, 112, "#5f7f95", r=14),
        stroke_path("M40 44 Q62 30 86 40", "#9fc2d6", 6),
        circle(186, 52, 11, "#f5c33b"), circle(186, 92, 11, "#e4553f")], BOTTOM)
    _save(sheet, t + "aerial", 90, 100, [
        stroke_path("M45 92 L12 10", "#6d6d6d", 6), stroke_path("M45 92 L78 10", "#6d6d6d", 6),
        circle(12, 10, 7, RED), circle(78, 10, 7, RED),
        ellipse(45, 90, 22, 9, "#8a8a8a")], (0.5, 0.05))


def light(sheet):
    t = "home/toys/"
    # Hangs from its pivot at the top of the cord.
    _save(sheet, t + "ceiling_lamp", 140, 250, [
        stroke_path("M70 2 L70 150", "#6b5a4a", 5),
        path("M20 226 Q24 150 70 146 Q116 150 120 226 Z", "#f2b35a"),
        ellipse(70, 226, 50, 10, "#d9923a")], (0.5, 1.0))
    _save(sheet, t + "lamp_glow", 220, 120, [ellipse(110, 50, 100, 48, "#fff3b0", line=0),
                                            ellipse(110, 40, 60, 28, "#fffbe0", line=0)])


def pictures(sheet):
    t = "home/toys/"
    frame = lambda inner: [rect(4, 4, 152, 122, "#d99a4e", r=8), rect(18, 18, 124, 94, "#fff4dc", line=0)] + inner
    _save(sheet, t + "picture_sun", 160, 130, frame([
        rect(18, 80, 124, 32, "#9ed87a", line=0), circle(80, 62, 24, YELLOW)]))
    _save(sheet, t + "picture_flower", 160, 130, frame([
        stroke_path("M80 110 L80 70", GREEN, 6)] + [circle(80 + dx, 58 + dy, 12, "#f58fae")
                                                   for dx, dy in ((-14, 0), (14, 0), (0, -14), (0, 14))]
        + [circle(80, 58, 10, YELLOW)]))
    _save(sheet, t + "picture_fish", 160, 130, frame([
        rect(18, 18, 124, 94, "#bfe6fa", line=0),
        ellipse(76, 66, 32, 18, "#ff9a4a"), poly([(106, 66), (128, 50), (128, 82)], "#ff9a4a"),
        circle(62, 62, 4, "#333344", line=0)]))


def doors(sheet):
    leaf = [rect(4, 4, 387, 552, "#e6c08a", r=10), rect(40, 40, 315, 220, "#f0d4a6", r=8),
            rect(40, 300, 315, 220, "#f0d4a6", r=8), circle(360, 290, 12, "#b07a3a")]
    _save(sheet, "home/toys/door_leaf", 395, 560, leaf)


def sink(sheet):
    t = "home/toys/"
    _save(sheet, t + "tap", 130, 90, [
        rect(4, 20, 100, 24, "#b8c4cc", r=10), rect(84, 30, 26, 56, "#b8c4cc", r=8),
        rect(36, 4, 30, 18, RED, r=6)], (0.5, 0.5))
    # The running water grows down from the spout, the pool up from the basin floor.
    _save(sheet, t + "water", 30, 200, [rect(3, 0, 24, 200, "#7fc8f2", r=10, line=2)], (0.5, 1.0))
    _save(sheet, t + "pool", 240, 50, [ellipse(120, 26, 114, 20, "#7fc8f2", line=2)], BOTTOM)
    _save(sheet, t + "basin", 300, 130, [
        path("M6 6 L294 6 Q290 124 150 124 Q10 124 6 6 Z", "#e8f1f6"),
        rect(0, 0, 300, 16, "#cfdde6", r=8)], (0.5, 1.0))
    _save(sheet, t + "bowl", 130, 64, [path("M4 6 L126 6 Q120 60 65 60 Q10 60 4 6 Z", "#f08a5d")])
    _save(sheet, t + "bowl_water", 110, 22, [ellipse(55, 11, 52, 9, "#6fbef0", line=2)])
    _save(sheet, t + "wet_patch", 140, 44, [ellipse(70, 22, 66, 18, "#9fd7f5", line=2),
                                            ellipse(40, 18, 14, 6, "#d8f0fb", line=0)])
    _save(sheet, t + "tissue_box", 130, 70, [rect(4, 10, 122, 56, "#7cc5a8", r=8),
                                             ellipse(65, 14, 34, 8, "#5aa588", line=0)], BOTTOM)
    _save(sheet, t + "tissue", 70, 70, [path("M8 20 Q20 4 35 16 Q50 4 62 20 L58 64 L12 64 Z", "#ffffff",
                                             stroke="#b9c4cc")])


def horse(sheet):
    _save(sheet, "home/toys/hobbyhorse", 200, 190, [
        stroke_path("M10 168 Q100 196 190 168", "#a0603a", 12),
        rect(50, 90, 100, 50, "#f2a65a", r=24),
        stroke_path("M70 140 L60 168 M130 140 L140 168", "#a0603a", 10),
        path("M130 100 L150 30 Q172 20 186 44 L172 60 L156 60 L148 104 Z", "#f2a65a"),
        stroke_path("M150 32 Q140 50 140 90", "#8a4a2a", 10), circle(166, 40, 4, "#333344", line=0),
        stroke_path("M52 100 Q30 100 26 124", "#8a4a2a", 8)], BOTTOM)


def pizza(sheet):
    t = "home/toys/"
    _save(sheet, t + "pizza_dough", 100, 60, [ellipse(50, 32, 44, 24, "#f6e2b4")])
    _save(sheet, t + "pizza_base", 150, 44, [ellipse(75, 22, 70, 18, "#f0d08e")])
    _save(sheet, t + "pizza_raw", 130, 34, [ellipse(65, 17, 58, 13, "#f07a5a", line=2)] +
          [circle(x, y, 5, "#fff3d8", line=0) for x, y in ((40, 14), (64, 20), (88, 13), (100, 20))])
    _save(sheet, t + "pizza_baked", 130, 34, [ellipse(65, 17, 58, 13, "#d9542f", line=2)] +
          [circle(x, y, 6, YELLOW, line=0) for x, y in ((38, 15), (62, 21), (86, 12), (102, 19))] +
          [circle(x, y, 4, "#8a2a1a", line=0) for x, y in ((52, 12), (76, 17))])
    _save(sheet, t + "table", 340, 150, [rect(4, 4, 332, 26, WOOD, r=8),
                                        rect(24, 28, 20, 118, shade(WOOD, 0.85)),
                                        rect(296, 28, 20, 118, shade(WOOD, 0.85))], BOTTOM)


def oven(sheet):
    t = "home/toys/"
    _save(sheet, t + "oven", 280, 250, [rect(4, 4, 272, 242, "#e8e2da", r=18),
                                       rect(20, 50, 240, 180, "#4a3a36", r=12),
                                       circle(60, 26, 10, RED), circle(100, 26, 10, RED)], BOTTOM)
    _save(sheet, t + "oven_door_closed", 250, 190, [rect(4, 4, 242, 182, "#d6cfc6", r=12),
                                                    rect(34, 30, 182, 110, "#8ab4c8", r=10),
                                                    rect(70, 150, 110, 18, "#9a9088", r=8)], BOTTOM)
    _save(sheet, t + "oven_door_open", 250, 60, [rect(4, 4, 242, 52, "#d6cfc6", r=10),
                                                rect(70, 18, 110, 16, "#9a9088", r=8)], (0.5, 1.0))
    # Flames that fill the bottom of the closed door's window, drawn in front of the glass.
    _save(sheet, t + "oven_fire", 170, 60, [path("M%d 58 Q%d %d %d 58 Z" % (x - 16, x, 2 + (x % 3) * 6, x + 16),
                                                 "#ff8a2a") for x in range(22, 160, 25)] +
          [path("M%d 58 Q%d 26 %d 58 Z" % (x - 8, x, x + 8), "#ffd24a") for x in range(34, 150, 25)], BOTTOM)
    _save(sheet, t + "oven_bar_back", 200, 24, [rect(2, 2, 196, 20, "#5a4a44", r=10, line=2)], (0.0, 0.5))
    # Grows from its left end as the baking goes on.
    _save(sheet, t + "oven_bar", 190, 14, [rect(0, 0, 190, 14, "#f59a3a", r=7, line=0)], (0.0, 0.5))
    _save(sheet, t + "steam", 80, 90, [stroke_path("M%d 86 Q%d 60 %d 44 Q%d 26 %d 6" % (
        x, x - 14, x, x + 14, x), "#f4f6f8", 8) for x in (22, 56)], BOTTOM)


def bees(sheet):
    t = "home/toys/"
    _save(sheet, t + "beeclock", 150, 170, [
        poly([(75, 4), (146, 52), (146, 166), (4, 166), (4, 52)], "#f5c33b"),
        circle(75, 100, 44, "#fff8e8"), stroke_path("M75 100 L75 70 M75 100 L96 110", "#5a3a22", 6),
        circle(75, 36, 12, "#5a3a22", line=0)])
    for name, stripe, wing in (("bee_a", "#3a2a22", "#e8f6ff"), ("bee_b", "#7a3aa0", "#ffe8f6")):
        _save(sheet, t + name, 70, 60, [
            ellipse(24, 16, 14, 12, wing, stroke="#9ab4c8"), ellipse(42, 14, 14, 12, wing, stroke="#9ab4c8"),
            ellipse(34, 38, 26, 18, YELLOW),
            stroke_path("M28 22 L28 54 M40 22 L40 54", stripe, 6), circle(56, 34, 3, "#222222", line=0)])


def chair(sheet):
    _save(sheet, "home/toys/chair", 130, 190, [
        rect(14, 4, 24, 180, shade(WOOD, 0.85), r=6), rect(14, 10, 100, 70, WOOD, r=12),
        rect(10, 96, 112, 22, WOOD, r=8), rect(96, 112, 18, 74, shade(WOOD, 0.85), r=6)], BOTTOM)


def bed(sheet):
    """A bed a character can be put in to sleep: headboard, footboard, mattress, pillow and
    blanket, standing on its legs."""
    dark = shade(WOOD, 0.85)
    _save(sheet, "home/toys/bed", 240, 130, [
        rect(6, 6, 24, 124, dark, r=8), rect(210, 46, 24, 84, dark, r=8),
        rect(14, 70, 212, 36, WOOD, r=8),
        rect(22, 50, 196, 26, "#f4f1ea", r=10),
        ellipse(56, 50, 26, 13, "#ffffff"),
        rect(96, 46, 122, 36, BLUE, r=10),
        stroke_path("M112 58 L204 58", shade(BLUE, 0.8), 4)], BOTTOM)


def hidden_room(sheet):
    t = "home/toys/"
    _save(sheet, t + "switch_plate", 60, 90, [rect(4, 4, 52, 82, "#f4efe6", r=10)])
    _save(sheet, t + "switch_lever", 24, 50, [rect(3, 3, 18, 44, RED, r=8)], (0.5, 0.1))
    _save(sheet, t + "secret_door", 270, 620, [rect(4, 4, 262, 612, "#b9855a", r=14),
                                              rect(34, 40, 202, 250, "#c99a6a", r=10),
                                              rect(34, 330, 202, 250, "#c99a6a", r=10)])
    # What the risen door leaves open: a starry passage into the hidden room.
    passage = [rect(4, 4, 262, 612, "#8a6a4a", r=14), rect(22, 22, 226, 594, "#3e4f8c", r=10)]
    passage += [poly(star_points(x, y, 16, 7), "#fff1a8", line=2) for x, y in
                ((70, 110), (190, 180), (110, 300), (200, 420), (80, 500))]
    _save(sheet, t + "secret_passage", 270, 620, passage)
    # The panel stands on the floor at its closed place: its pivot is 2.96 units above its
    # bottom, where the closed panel's centre is (world y -0.34, floor -3.3).
    panel = [rect(4, 4, 1232, 872, "#ead2b0", r=6)]
    panel += [stroke_path("M%d 40 L%d 840" % (x, x), "#dcc09a", 8) for x in range(80, 1200, 120)]
    _save(sheet, t + "secret_wall", 1240, 880, panel, (0.5, 296 / 880))
    # The germ game's box, a germ peeking from its front.
    _save(sheet, t + "game_box", 170, 130, [rect(4, 24, 162, 102, "#8fd16a", r=14),
                                           rect(4, 4, 162, 30, "#6cb34c", r=10),
                                           poly(star_points(85, 78, 34, 26, n=10), RED),
                                           circle(75, 72, 7, "#ffffff", line=2), circle(95, 72, 7, "#ffffff", line=2),
                                           circle(76, 73, 3, "#333344", line=0), circle(96, 73, 3, "#333344", line=0),
                                           stroke_path("M76 88 Q85 95 94 88", "#333344", 4)], BOTTOM)
    secret_room(sheet)


def teddy(x, floor):
    """A teddy bear sitting on the floor, about 1.3 units tall, centred on x."""
    fur, snout = "#b27a4a", "#e8c39a"
    return [ellipse(x - 38, floor - 16, 24, 16, fur), ellipse(x + 38, floor - 16, 24, 16, fur),
            ellipse(x, floor - 50, 50, 44, fur), ellipse(x, floor - 46, 28, 26, snout, line=0),
            ellipse(x - 52, floor - 66, 14, 26, fur, rotate=20),
            ellipse(x + 52, floor - 66, 14, 26, fur, rotate=-20),
            circle(x - 34, floor - 150, 16, fur), circle(x + 34, floor - 150, 16, fur),
            circle(x - 34, floor - 150, 8, snout, line=0), circle(x + 34, floor - 150, 8, snout, line=0),
            circle(x, floor - 118, 42, fur), ellipse(x, floor - 104, 18, 13, snout),
            circle(x - 15, floor - 126, 5, "#333344", line=0), circle(x + 15, floor - 126, 5, "#333344", line=0),
            ellipse(x, floor - 110, 6, 4, "#5a3a22", line=0),
            stroke_path("M%g %g Q%g %g %g %g" % (x - 7, floor - 98, x, floor - 92, x + 7, floor - 98),
                        "#5a3a22", 3)]


def rocket(x, floor):
    """A toy rocket standing on its fins, about 4 units tall."""
    return [poly([(x - 60, floor - 130), (x - 110, floor), (x - 40, floor - 20)], RED),
            poly([(x + 60, floor - 130), (x + 110, floor), (x + 40, floor - 20)], RED),
            path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                x - 62, floor - 20, x - 80, floor - 260, x, floor - 400,
                x + 80, floor - 260, x + 62, floor - 20), "#f4efe6"),
            path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                x - 40, floor - 330, x - 20, floor - 380, x, floor - 400,
                x + 20, floor - 380, x + 40, floor - 330), RED),
            circle(x, floor - 220, 32, "#8ad0f0", stroke="#6a7f8c", line=6),
            rect(x - 14, floor - 20, 28, 20, "#6d6d6d", line=0)]


def tent(x, floor):
    """A striped play tent, about 4 units tall, its door open."""
    items = [stroke_path("M%g %g L%g %g M%g %g L%g %g" % (x - 40, floor - 470, x + 20, floor - 390,
                                                         x + 40, floor - 470, x - 20, floor - 390),
                         "#8a5a3a", 10),
             poly([(x, floor - 400), (x + 200, floor), (x - 200, floor)], "#f2c36b")]
    for dx in (-100, 100):
        items.append(poly([(x, floor - 400), (x + dx * 1.3, floor), (x + dx * 0.7, floor)], "#e4553f", line=0))
    items.append(poly([(x, floor - 220), (x + 80, floor), (x - 80, floor)], "#6a4a3a"))
    return items


def secret_room(sheet):
    """The hidden room behind the sliding panel: a starry den with bunting, a play tent, a
    teddy bear and a toy rocket, and a round rug where the germ box stands (x 36.2). 15.6 x 10 units,
    pivoting on the floor line 1 unit above its bottom; it spans world x 27 .. 42.6."""
    w, h, floor = 1560, 1000, 900
    items = [rect(0, 0, w, floor, "#cfdcf5", line=0)]
    for x in range(60, w, 160):
        items.append(rect(x, 0, 60, floor, "#c4d3f0", line=0))
    stars = [(120, 300), (420, 160), (760, 440), (880, 220), (1040, 420), (1330, 330), (700, 600),
             (200, 560), (1460, 520), (520, 520)]
    items += [poly(star_points(x, y, 22, 9), "#fff1a8", stroke="#d8c070", line=2) for x, y in stars]
    items += [circle(1230, 190, 62, "#fff3c4", stroke="#d8c070"), circle(1262, 170, 56, "#cfdcf5", line=0)]
    items += [circle(620, 300, 44, "#f7b267"),
              stroke_path("M540 300 A80 16 0 1 0 700 300 A80 16 0 1 0 540 300", "#c4864a", 6)]
    items.append(stroke_path("M0 70 Q390 150 780 70 Q1170 150 1560 70", "#8a6a4a", 5))
    flags = [RED, YELLOW, BLUE, GREEN]
    for i, x in enumerate(range(40, w, 80)):
        t = (x % 780) / 780.0
        y = 70 + 80 * 4 * t * (1 - t)
        items.append(poly([(x - 26, y), (x + 26, y), (x, y + 56)], flags[i % 4]))
    items.append(rect(0, floor - 40, w, 40, "#aab8d6", line=0))
    items.append(ellipse(920, floor + 50, 440, 44, "#f6a6b8"))
    items.append(ellipse(920, floor + 50, 320, 30, "#fbd0da", line=0))
    items += tent(320, floor)
    items += teddy(660, floor)
    items += rocket(1120, floor)
    # The opening the panel leaves: a wooden post where the home's wall ends.
    items.append(rect(0, 0, 28, floor, "#b98a5a", line=0))
    _save(sheet, "home/room/secret_room", w, h, items, (0.5, (h - floor) / h))


def wall_pictures(sheet):
    """Framed pictures for the home's walls, 2 x 2.6 units: a house and a boat."""
    r = "home/room/"

    def frame(inner):
        return [rect(6, 6, 188, 248, "#d99a4e", r=10), rect(24, 24, 152, 212, "#fff4dc", line=0)] + inner

    _save(sheet, r + "picture_house", 200, 260, frame([
        rect(24, 180, 152, 56, "#9ed87a", line=0), circle(140, 62, 20, YELLOW),
        rect(40, 128, 72, 62, "#f2a65a"), poly([(32, 130), (76, 88), (120, 130)], RED),
        rect(66, 152, 20, 38, "#8a5a3a", line=0), rect(90, 140, 14, 14, "#8ad0f0", line=2),
        rect(140, 150, 10, 40, "#8a5a3a", line=0), circle(145, 136, 20, GREEN)]))
    _save(sheet, r + "picture_boat", 200, 260, frame([
        rect(24, 24, 152, 140, "#cfeeff", line=0), rect(24, 164, 152, 72, "#6fbef0", line=0),
        path("M48 158 L152 158 L136 184 L64 184 Z", RED), stroke_path("M100 158 L100 70", "#8a5a3a", 5),
        poly([(104, 74), (104, 150), (150, 150)], "#ffffff"), poly([(96, 86), (96, 150), (60, 150)], YELLOW),
        stroke_path("M30 206 Q46 196 62 206 Q78 216 94 206 Q110 196 126 206 Q142 216 170 206", "#ffffff", 4)]))


def wardrobe_inside(sheet):
    """What the sliding door leaves show when open: shelves with clothes, a ball and a box of
    blocks. As wide as the two closed leaves (7.9 x 5.6 units)."""
    w, h = 790, 560
    items = [rect(4, 4, w - 8, h - 8, "#b98a5a", r=10), rect(24, 24, w - 48, h - 48, "#f3e2c6", line=0)]
    for y in (190, 360):
        items.append(rect(24, y, w - 48, 16, "#c99a6a", line=2))
    # The middle post, which is what shows between the closed leaves.
    items.append(rect(w / 2 - 12, 24, 24, h - 48, "#b98a5a", line=0))
    for i, x in enumerate(range(40, 330, 85)):
        items.append(rect(x, 130, 76, 60, (BLUE, RED, GREEN)[i % 3], r=8))
    items += [circle(520, 150, 38, RED), stroke_path("M484 146 Q520 120 556 146", "#ffffff", 8),
              rect(600, 110, 110, 80, YELLOW, r=8)]
    items += [ellipse(160, 330, 90, 26, "#f58fae"), ellipse(170, 306, 80, 24, "#b58af0")]
    for i, x in enumerate(range(430, 730, 64)):
        items.append(rect(x, 300, 56, 60, (RED, BLUE, YELLOW, GREEN, RED)[i % 5], r=6))
    items += [rect(80, 440, 220, 80, "#7cc5a8", r=10), rect(450, 420, 80, 100, "#f2a65a", r=10),
              circle(640, 480, 40, YELLOW)]
    _save(sheet, "home/room/wardrobe_inside", w, h, items)


def farm_set(sheet):
    t = "home/toys/"
    # Drawn large and shown at a third: the doors' travel is in the toy's own units.
    _save(sheet, t + "toy_henhouse", 600, 520, [
        poly([(300, 8), (592, 200), (8, 200)], "#e4553f"),
        rect(40, 196, 520, 316, "#f4d9a8", r=10), rect(200, 250, 200, 262, "#7a4a3a", line=0)], (0.5, 0.0))
    _save(sheet, t + "toy_henhouse_door", 200, 262, [rect(4, 4, 192, 254, "#c98b52", r=8),
                                                    stroke_path("M20 20 L180 240 M180 20 L20 240", "#a06a3a", 8)])
    _save(sheet, t + "toy_windmill", 300, 520, [poly([(110, 40), (190, 40), (260, 512), (40, 512)], "#f4efe6"),
                                               rect(120, 380, 60, 132, "#7a9ac8", r=10)], (0.5, 0.0))
    blades = [poly([(150, 150), (140, 20), (160, 20)], "#c98b52")]
    for turn in (90, 180, 270):
        blades.append(poly([(150, 150), (140, 20), (160, 20)], "#c98b52").replace(
            "/>", ' transform="rotate(%d 150 150)"/>' % turn))
    _save(sheet, t + "toy_sails", 300, 300, blades + [circle(150, 150, 18, "#7a4a3a")])


def germs(sheet):
    g = "home/germs/"

    def germ(fill, eyes_shut=False):
        items = [poly(star_points(60, 60, 56, 44, n=10), fill), circle(60, 60, 40, shade(fill, 1.25), line=0)]
        if eyes_shut:
            items += [stroke_path("M38 52 Q46 60 54 52 M66 52 Q74 60 82 52", "#333344", 5)]
        else:
            items += [circle(46, 52, 9, "#ffffff", line=2), circle(74, 52, 9, "#ffffff", line=2),
                      circle(47, 54, 4, "#333344", line=0), circle(75, 54, 4, "#333344", line=0)]
        items.append(stroke_path("M46 74 Q60 84 74 74", "#333344", 5))
        return items

    _save(sheet, g + "red_open", 120, 120, germ(RED))
    _save(sheet, g + "red_blink", 120, 120, germ(RED, True))
    _save(sheet, g + "blue", 120, 120, germ(BLUE))
    _save(sheet, g + "yellow", 120, 120, germ(YELLOW))
    _save(sheet, g + "board", 1200, 760, [vertical_gradient("tray", [(0, "#e6f7ff"), (1, "#c4e6f4")]),
                                         rect(4, 4, 1192, 752, "url(#tray)", r=40, stroke="#7fb4cc")])
    _save(sheet, g + "confetti", 24, 24, [poly(star_points(12, 12, 11, 5), YELLOW, line=2)])


# The entrance on the street wears the home's colours (wall, roof).
ENTRANCE = ("#f6e3c8", "#e0735a")


def backdrop():
    def extras():
        # The home's pictures hang as its own sprites, so no two walls show the same one.
        return [window(500, 260, 320, 300), window(1580, 260, 320, 300)]
    return indoor("#f6e3c8", "#c8925a", extras, stripe="#f1d8b8")


def draw(sheet):
    town.frame(sheet, "home", backdrop(), *ENTRANCE)
    clock(sheet)
    light(sheet)
    television(sheet)
    pictures(sheet)
    doors(sheet)
    sink(sheet)
    horse(sheet)
    pizza(sheet)
    oven(sheet)
    bees(sheet)
    chair(sheet)
    bed(sheet)
    hidden_room(sheet)
    wall_pictures(sheet)
    wardrobe_inside(sheet)
    farm_set(sheet)
    germs(sheet)

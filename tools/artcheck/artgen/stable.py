"""The stable: the cow and its calf, the milk bucket, the pouring station and its bottle, the
sliding doors, the lotus that opens and the surprise's disco ball and holders."""
from kit import circle, ellipse, rect, poly, path, stroke_path, limb, group, shade
import town
from town import FLOOR_Y, TILE_W, indoor, window

COW = "#fbfbf6"
SPOT = "#4a4040"
PINK = "#f4a6b4"
WOOD = "#b9733f"
METAL = "#a9bccb"


# The entrance on the street wears the stable's colours (wall, roof).
ENTRANCE = ("#d9b07a", "#8a5a3a")


def backdrop():
    def extras():
        items = []
        for x in range(80, TILE_W, 160):
            items.append(stroke_path("M%d 0 L%d %d" % (x, x, FLOOR_Y), "#b98a56", 4))
        for x in (300, 1300):
            items.append(rect(x, 360, 700, 500, "#c99a64", r=6))
            items.append(stroke_path("M%d 360 L%d 860 M%d 360 L%d 860" % (
                x, x + 700, x + 700, x), "#a77a48", 14))
            items.append(window(x + 240, 90, 220, 180))
        # Bales of hay stacked against the wall, on the skirting.
        base = FLOOR_Y - 40
        for x, w in ((1030, 240), (2080, 260), (40, 220)):
            items.append(rect(x, base - 100, w, 100, "#e9c35a", r=14))
            items += [stroke_path("M%d %d L%d %d" % (x + 20 + i * 30, base - 90, x + 14 + i * 30, base - 10),
                                  "#c9a03e", 3) for i in range(w // 30 - 1)]
        return items
    return indoor("#d9b07a", "#e9cf7b", extras)


def draw(sheet):
    town.frame(sheet, "stable", backdrop(), *ENTRANCE)
    sheet.save("stable/cow_body.svg", 300, 200, [
        limb(70, 120, 70, 190, 26, COW), limb(110, 120, 110, 188, 26, COW),
        limb(200, 120, 200, 190, 26, COW), limb(240, 120, 240, 188, 26, COW),
        ellipse(155, 95, 130, 68, COW), ellipse(110, 70, 34, 22, SPOT, line=0), ellipse(205, 110, 28, 20, SPOT, line=0),
        ellipse(170, 50, 18, 12, SPOT, line=0), ellipse(175, 158, 24, 14, PINK)])
    sheet.save("stable/cow_head.svg", 140, 130, [
        ellipse(22, 44, 20, 10, COW, rotate=-20), ellipse(118, 44, 20, 10, COW, rotate=20),
        path("M44 30 Q40 8 50 4 Q54 20 56 30 Z", "#efd9a6"), path("M96 30 Q100 8 90 4 Q86 20 84 30 Z", "#efd9a6"),
        ellipse(70, 62, 44, 46, COW), ellipse(70, 100, 38, 24, PINK), circle(56, 100, 5, shade(PINK, 0.6), line=0),
        circle(84, 100, 5, shade(PINK, 0.6), line=0), circle(54, 60, 7, "#3a3030", line=0), circle(86, 60, 7, "#3a3030", line=0),
        circle(56, 58, 2, "#ffffff", line=0), circle(88, 58, 2, "#ffffff", line=0)])
    sheet.save("stable/cow_tail.svg", 40, 100, [stroke_path("M30 4 Q6 40 20 84", shade(COW, 0.6), 7),
                                                stroke_path("M30 4 Q6 40 20 84", COW, 3), ellipse(20, 88, 9, 10, SPOT)],
               pivot=(0.75, 0.96))  # it swings about its root, which sits on the cow's rump
    sheet.save("stable/sunglasses.svg", 110, 40, [stroke_path("M10 14 L100 14", "#2c2c34", 5),
                                                  ellipse(32, 22, 22, 14, "#2c2c34"), ellipse(78, 22, 22, 14, "#2c2c34"),
                                                  ellipse(26, 18, 6, 3, "#7f8aa8", line=0), ellipse(72, 18, 6, 3, "#7f8aa8", line=0)])
    sheet.save("stable/bucket.svg", 80, 80, [path("M8 14 L72 14 L62 76 L18 76 Z", METAL),
                                             stroke_path("M8 14 Q40 -14 72 14", shade(METAL, 0.6), 4),
                                             stroke_path("M14 34 L66 34", shade(METAL, 0.8), 3)])
    sheet.save("stable/bucket_milk.svg", 64, 16, [ellipse(32, 8, 29, 6, "#ffffff", stroke="#d8dde0")])
    sheet.save("stable/station.svg", 240, 300, [
        rect(30, 120, 180, 176, WOOD, r=16), rect(50, 140, 140, 56, shade(WOOD, 1.3), r=8, line=2),
        poly([(60, 6), (180, 6), (140, 90), (100, 90)], METAL), rect(108, 88, 24, 40, METAL, r=4),
        rect(200, 220, 40, 20, METAL, r=6), circle(70, 250, 12, "#e0584a"), circle(110, 250, 12, "#f5cf4a")])
    sheet.save("stable/milk_bottle.svg", 44, 76, [rect(14, 2, 16, 10, "#5aa7e0", r=3), path("M12 12 L32 12 L40 28 L40 72 L4 72 L4 28 Z", "#ffffff", stroke="#c9d3da"),
                                                  rect(8, 36, 28, 18, "#9fd3f5", r=4, line=2)])
    sheet.save("stable/door.svg", 300, 440, [rect(6, 6, 288, 428, "#c2462f", r=10), rect(30, 30, 240, 380, shade("#c2462f", 1.2), r=6, line=2),
                                             stroke_path("M36 36 L264 404 M264 36 L36 404", "#f5ede0", 12)])
    sheet.save("stable/door_rail.svg", 800, 40, [rect(4, 8, 792, 24, "#6e4a2a", r=10)])
    sheet.save("stable/lotus_petal.svg", 70, 130, [path("M35 126 Q-4 70 35 4 Q74 70 35 126 Z", "#f39ab6"),
                                                   stroke_path("M35 116 L35 30", shade("#f39ab6", 0.8), 3)])
    sheet.save("stable/lotus_heart.svg", 90, 60, [ellipse(45, 30, 40, 22, "#f7d454"),
                                                  circle(30, 26, 4, "#d4a82a", line=0), circle(45, 22, 4, "#d4a82a", line=0),
                                                  circle(60, 26, 4, "#d4a82a", line=0)])
    sheet.save("stable/lotus_leaf.svg", 220, 60, [ellipse(110, 34, 104, 22, "#7cc25b")])
    sheet.save("stable/disco_ball.svg", 140, 160, [stroke_path("M70 0 L70 30", "#6b6b73", 4), circle(70, 96, 58, "#c9d3e6")] +
               [rect(30 + (i % 5) * 16, 62 + (i // 5) * 16, 13, 13, ["#eef3ff", "#9fb0d6", "#ffe6f2"][i % 3], r=2, line=0)
                for i in range(25)])
    sheet.save("stable/light_beam.svg", 400, 600, [poly([(170, 0), (230, 0), (400, 600), (0, 600)], "#fff6c8", line=0)])
    sheet.save("stable/pedestal.svg", 140, 90, [rect(20, 30, 100, 58, "#8a6fc4", r=8), ellipse(70, 30, 64, 16, "#a78bdc")])
    sheet.save("stable/hay.svg", 220, 120, [ellipse(110, 80, 104, 38, "#e9c35a")] +
               [stroke_path("M%d 60 L%d 110" % (30 + i * 20, 24 + i * 20), "#c9a03e", 3) for i in range(9)])

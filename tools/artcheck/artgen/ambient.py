"""The town's ambient pieces: a drifting cloud, marquee bulbs in three colours, a hint
that pulses, and a sign that bobs. Everything under content/art/ambient/."""
from kit import circle, ellipse, rect, poly, stroke_path, star_points


def draw(sheet):
    a = "ambient/"
    parts = [(60, 84, 46), (110, 64, 56), (168, 80, 44), (116, 98, 40)]
    sheet.save(a + "cloud.svg", 230, 150, [circle(x, y, r + 3, "#d4e8f2", line=0) for x, y, r in parts] +
               [circle(x, y, r, "#fbfdff", line=0) for x, y, r in parts])
    for name, fill in (("bulb_red", "#f0624a"), ("bulb_yellow", "#f8d04a"), ("bulb_off", "#d8cfc0")):
        sheet.save(a + name + ".svg", 40, 40, [circle(20, 20, 16, fill), circle(14, 14, 5, "#ffffff", line=0)])
    sheet.save(a + "marquee_board.svg", 420, 120, [rect(4, 4, 412, 112, "#c0503a", r=20),
                                                  rect(24, 24, 372, 72, "#fff0d0", r=12)])
    sheet.save(a + "tip.svg", 90, 90, [circle(45, 45, 40, "#fff6c8", stroke="#e8b830"),
                                      poly(star_points(45, 45, 26, 11), "#f8c43a")])
    sheet.save(a + "sign.svg", 140, 90, [stroke_path("M70 88 L70 50", "#8a6038", 8),
                                        rect(6, 6, 128, 52, "#6ec0e8", r=14),
                                        ellipse(70, 32, 30, 12, "#ffffff", line=0)])

"""The town's ambient pieces: a drifting cloud, marquee bulbs in three colours, a hint
that pulses, and a balloon that bobs. Everything under content/art/ambient/."""
from kit import circle, ellipse, rect, poly, path, stroke_path, group, star_points


def draw(sheet):
    a = "ambient/"
    parts = [(60, 84, 46), (110, 64, 56), (168, 80, 44), (116, 98, 40)]
    sheet.save(a + "cloud.svg", 230, 150, [circle(x, y, r + 3, "#d4e8f2", line=0) for x, y, r in parts] +
               [circle(x, y, r, "#fbfdff", line=0) for x, y, r in parts])
    for name, fill in (("bulb_red", "#f0624a"), ("bulb_yellow", "#f8d04a"), ("bulb_off", "#d8cfc0")):
        sheet.save(a + name + ".svg", 40, 40, [circle(20, 20, 16, fill), circle(14, 14, 5, "#ffffff", line=0)])
    # The board shows the six places the street leads to, in a row.
    icons = [
        [poly([(-24, -2), (0, -24), (24, -2)], "#e0735a"), rect(-18, -2, 36, 26, "#f6e3c8", r=3)],
        [path("M-9 -6 L9 -6 L0 26 Z", "#f28a2e"), stroke_path("M0 -6 L-8 -22 M0 -6 L8 -22", "#6cbf4f", 5)],
        [circle(dx, dy, 9, "#f58fae") for dx, dy in ((-10, -6), (10, -6), (0, -16), (-7, 6), (7, 6))] +
        [circle(0, -3, 7, "#f9d35c")],
        [ellipse(0, 2, 22, 20, "#fbfbf6"), ellipse(0, 14, 16, 9, "#f4a6b4"), circle(-8, -2, 3, "#3a3030", line=0),
         circle(8, -2, 3, "#3a3030", line=0), ellipse(-24, -12, 9, 5, "#fbfbf6")] + [ellipse(24, -12, 9, 5, "#fbfbf6")],
        [circle(0, 4, 20, "#f9d35c"), poly([(18, 2), (30, 8), (18, 12)], "#f5a623"), circle(6, -2, 3, "#3a3030", line=0),
         ellipse(-10, 10, 8, 5, "#f2b93a", line=0)],
        [poly([(-11, 26), (11, 26), (7, -4), (-7, -4)], "#f4ead8"),
         stroke_path("M0 -6 L-17 -23 M0 -6 L17 -23 M0 -6 L-17 11 M0 -6 L17 11", "#b98b5e", 6),
         circle(0, -6, 4, "#8a5a3a", line=0)],
    ]
    board = [rect(4, 4, 412, 112, "#c0503a", r=20), rect(24, 24, 372, 72, "#fff0d0", r=12)]
    board += [group(icon, "translate(%d 60)" % (55 + 62 * i)) for i, icon in enumerate(icons)]
    sheet.save(a + "marquee_board.svg", 420, 120, board)
    # Two posts from under the board down behind the doors to the ground, 5.2 below it.
    sheet.save(a + "marquee_posts.svg", 420, 520, [rect(x, 0, 24, 518, "#8a6038", r=6) for x in (28, 368)])
    sheet.save(a + "tip.svg", 90, 90, [circle(45, 45, 40, "#fff6c8", stroke="#e8b830"),
                                      poly(star_points(45, 45, 26, 11), "#f8c43a")])
    # A hot-air balloon that bobs over the fields: striped envelope, ropes, a basket.
    stripes = ["#f58fae", "#f9d35c", "#6ec0e8", "#f9d35c", "#f58fae"]
    balloon = [path("M70 150 L46 110 Q6 80 10 50 Q16 6 70 6 Q124 6 130 50 Q134 80 94 110 Z", "#ffffff")]
    balloon += [path("M%g 108 Q%g 60 %g 8 L%g 8 Q%g 60 %g 108 Z" % (48 + i * 9, 14 + i * 28, 40 + i * 12,
                                                                 52 + i * 12, 26 + i * 28, 56 + i * 9), c, line=0)
                for i, c in enumerate(stripes)]
    balloon += [path("M70 150 L46 110 Q6 80 10 50 Q16 6 70 6 Q124 6 130 50 Q134 80 94 110 Z", None),
                stroke_path("M48 112 L56 150 M92 112 L84 150", "#8a6038", 3),
                rect(52, 148, 36, 26, "#c98f55", r=5)]
    sheet.save(a + "sign.svg", 140, 180, balloon)

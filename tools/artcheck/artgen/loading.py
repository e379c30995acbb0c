"""The six loading pictures, one for each place a child can enter, shown full screen for
five seconds while a place opens: each shows that place from outside, busy enough to look
at for that long."""
import random

from kit import (circle, ellipse, rect, poly, path, stroke_path, group, shade,
                 vertical_gradient, star_points, heart_path)
from town import cloud, hills

W, H = 1920, 1080
GROUND = 860


def scene(seed, sky, hill, ground, subject):
    """Sky, sun, clouds and hills behind; the subject stands on the ground in front."""
    rnd = random.Random(seed)
    items = [vertical_gradient("sky", [(0, sky), (1, shade(sky, 1.6))]),
             rect(0, 0, W, H, "url(#sky)", line=0),
             circle(1680, 170, 100, "#ffe680", stroke="#f6c94a"),
             poly(star_points(1680, 170, 150, 112, n=14), "#ffd34d")]
    items[-2], items[-1] = items[-1], items[-2]
    for i in range(4):
        items.append(cloud(100 + i * 420 + rnd.uniform(0, 120), rnd.uniform(80, 260), rnd.uniform(0.9, 1.3)))
    items.append(hills(W, GROUND - 90, 4, seed, shade(hill, 1.35)))
    items.append(hills(W, GROUND - 20, 6, seed + 1, shade(hill, 1.15)))
    items.append(vertical_gradient("ground", [(0, ground), (1, shade(ground, 0.85))]))
    items.append(rect(0, GROUND, W, H - GROUND, "url(#ground)", line=0))
    items.append(stroke_path("M0 %d L%d %d" % (GROUND, W, GROUND), shade(ground, 0.75), 5))
    return items + subject


def flowers(x0, x1, y, rnd, colours=("#f58fae", "#f9d35c", "#b58af0", "#ff9a6b", "#ffffff")):
    items = []
    x = x0
    while x < x1:
        c = rnd.choice(colours)
        items += [stroke_path("M%g %d L%g %d" % (x, y, x, y - 40), "#5fa84a", 5)]
        items += [circle(x + dx, y - 44 + dy, 9, c, line=2) for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8))]
        items.append(circle(x, y - 44, 6, "#f6c94a", line=0))
        x += rnd.uniform(38, 60)
    return items


def house(x, y, w, h, wall, roof, door):
    """A house standing at (x, y), its roof above h."""
    return [rect(x, y - h, w, h, wall, r=8),
            poly([(x - 30, y - h + 10), (x + w / 2, y - h - w * 0.45), (x + w + 30, y - h + 10)], roof),
            rect(x + w / 2 - 50, y - 170, 100, 170, door, r=40),
            circle(x + w / 2 + 30, y - 85, 8, "#f9d35c", line=0)]


def window(x, y, w, h, light="#a9dcf4"):
    return group([rect(x, y, w, h, "#f4f0e6", r=8), rect(x + 10, y + 10, w - 20, h - 20, light, line=0),
                  stroke_path("M%g %g L%g %g M%g %g L%g %g" % (x + w / 2, y + 10, x + w / 2, y + h - 10,
                                                              x + 10, y + h / 2, x + w - 10, y + h / 2),
                              "#f4f0e6", 10)])


def home():
    rnd = random.Random(1)
    body = house(620, GROUND, 680, 420, "#f6e3c8", "#e0735a", "#b85a44")
    body.insert(0, rect(1120, GROUND - 720, 80, 200, "#b9a89a", r=6))
    body += [window(690, GROUND - 360, 150, 140), window(1080, GROUND - 360, 150, 140),
             circle(960, GROUND - 560, 46, "#fff3d8"),
             path(heart_path(960, GROUND - 560, 20), "#f58fae")]
    body += [path("M910 %d Q900 %d 860 %d L1060 %d Q1020 %d 1010 %d Z" % (GROUND, GROUND + 100, H, H, GROUND + 100, GROUND),
                  "#e9d7b4", line=0)]
    body += flowers(120, 560, GROUND + 4, rnd) + flowers(1360, 1820, GROUND + 4, rnd)
    body += [rect(365, GROUND - 160, 30, 160, "#9a6a3e", r=6), ellipse(380, GROUND - 220, 150, 130, "#7fbf5a")]
    body += [circle(380 + dx, GROUND - 220 + dy, 16, "#f58fae") for dx, dy in ((-70, -40), (40, -70), (80, 10), (-20, 30))]
    return scene(11, "#8ccff0", "#8fca63", "#9fd27a", body)


def farmland():
    rnd = random.Random(2)
    body = []
    for i in range(3):
        x = 680 + i * 280
        # Rows of carrots just below the horizon, clear of the progress bar lower down.
        body += [path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, GROUND + 70, x + 10, GROUND + 10, x + 120, GROUND + 10,
                                                          x + 230, GROUND + 10, x + 240, GROUND + 70), "#8a5a35")]
        for k in range(3):
            cx = x + 50 + k * 70
            body += [path("M%d %d L%d %d L%d %d Z" % (cx - 14, GROUND + 16, cx + 14, GROUND + 16, cx, GROUND + 66), "#f28a2e"),
                     stroke_path("M%d %d L%d %d M%d %d L%d %d" % (cx, GROUND + 16, cx - 14, GROUND - 20,
                                                                  cx, GROUND + 16, cx + 14, GROUND - 20), "#6cbf4f", 8)]
    # An apple tree and the tractor.
    body += [rect(1590, GROUND - 260, 50, 260, "#9a6a3e", r=10), circle(1615, GROUND - 360, 170, "#6fbf73")]
    body += [circle(1615 + rnd.uniform(-120, 120), GROUND - 360 + rnd.uniform(-110, 110), 22, "#e44b3c") for _ in range(8)]
    body += [rect(260, GROUND - 250, 320, 120, "#5aa84a", r=18), rect(430, GROUND - 380, 140, 140, "#5aa84a", r=14),
             rect(450, GROUND - 360, 100, 90, "#a9dcf4", r=8), rect(300, GROUND - 320, 34, 80, "#6b6b74", r=6),
             circle(350, GROUND - 90, 90, "#3c3c44"), circle(350, GROUND - 90, 46, "#f9d35c"),
             circle(540, GROUND - 60, 60, "#3c3c44"), circle(540, GROUND - 60, 30, "#f9d35c")]
    return scene(12, "#8ccff0", "#a8d98c", "#b98556", body)


def florist():
    rnd = random.Random(3)
    x, w, h = 460, 1000, 480
    body = [rect(x, GROUND - h, w, h, "#dff2e4", r=8), rect(x - 20, GROUND - h - 110, w + 40, 120, "#f4f0e6", r=10)]
    for i in range(10):  # the striped awning
        c = "#f58fae" if i % 2 == 0 else "#ffffff"
        body.append(path("M%g %d L%g %d L%g %d Q%g %d %g %d Z" % (
            x - 20 + i * (w + 40) / 10, GROUND - h - 10, x - 20 + (i + 1) * (w + 40) / 10, GROUND - h - 10,
            x - 20 + (i + 1) * (w + 40) / 10, GROUND - h + 60, x - 20 + (i + 0.5) * (w + 40) / 10, GROUND - h + 90,
            x - 20 + i * (w + 40) / 10, GROUND - h + 60), c, stroke="#d96f8e"))
    body += [circle(x + w / 2 + dx, GROUND - h - 50, 26, c) for dx, c in
             ((-180, "#f58fae"), (-90, "#f9d35c"), (0, "#b58af0"), (90, "#ff9a6b"), (180, "#6fa8dc"))]
    body += [window(x + 60, GROUND - 330, 300, 220), window(x + w - 360, GROUND - 330, 300, 220),
             rect(x + w / 2 - 70, GROUND - 260, 140, 260, "#c2568a", r=50)]
    for bx in (x - 200, x + 120, x + w - 200, x + w + 80):  # buckets of flowers out front
        body += flowers(bx + 10, bx + 130, GROUND - 70, rnd)
        body += [path("M%d %d L%d %d L%d %d L%d %d Z" % (bx, GROUND - 90, bx + 140, GROUND - 90, bx + 120, GROUND,
                                                         bx + 20, GROUND), "#6fa8dc")]
    return scene(13, "#bfe3f6", "#b58af0", "#e8ddd0", body)


def stable():
    red = "#c2462f"
    body = [rect(560, GROUND - 440, 800, 440, red, r=8), poly([(520, GROUND - 430), (960, GROUND - 700), (1400, GROUND - 430)], "#8a5a3a"),
            rect(800, GROUND - 330, 320, 330, "#f5ede0", r=6), rect(820, GROUND - 310, 280, 310, shade(red, 0.8), line=0),
            stroke_path("M830 %d L1090 %d M1090 %d L830 %d" % (GROUND - 300, GROUND - 10, GROUND - 300, GROUND - 10), "#f5ede0", 18),
            window(620, GROUND - 360, 130, 120), window(1170, GROUND - 360, 130, 120),
            circle(960, GROUND - 540, 60, "#f5ede0"), circle(960, GROUND - 540, 40, "#f9d35c")]
    # A cow grazing in front and a hay bale.
    cow = "#fbfbf6"
    body += [rect(x, GROUND - 150, 30, 150, cow, r=10) for x in (1460, 1510, 1640, 1690)]
    body += [ellipse(1580, GROUND - 190, 170, 90, cow), ellipse(1530, GROUND - 210, 44, 30, "#4a4040", line=0),
             ellipse(1640, GROUND - 170, 36, 24, "#4a4040", line=0),
             ellipse(1780, GROUND - 220, 70, 64, cow), ellipse(1790, GROUND - 180, 52, 32, "#f4a6b4"),
             circle(1760, GROUND - 236, 9, "#3a3030", line=0), circle(1805, GROUND - 236, 9, "#3a3030", line=0),
             path("M1750 %d Q1740 %d 1756 %d Z" % (GROUND - 272, GROUND - 310, GROUND - 284), "#efd9a6"),
             path("M1810 %d Q1822 %d 1806 %d Z" % (GROUND - 272, GROUND - 310, GROUND - 284), "#efd9a6")]
    body += [ellipse(300, GROUND - 90, 190, 90, "#e9c35a")] + [
        stroke_path("M%d %d L%d %d" % (160 + i * 30, GROUND - 150, 150 + i * 30, GROUND - 40), "#c9a03e", 4) for i in range(10)]
    return scene(14, "#8ccff0", "#6fbf73", "#9fd27a", body)


def barn():
    rnd = random.Random(5)
    body = house(720, GROUND, 480, 300, "#e49a84", "#7a4a3a", "#5a3426")
    # A hen looks out of the round window.
    body += [circle(960, GROUND - 420, 40, "#5a3426"), circle(958, GROUND - 414, 24, "#ffffff", stroke="#c9c2b6"),
             path("M968 %d Q974 %d 980 %d Q986 %d 984 %d Z" % (GROUND - 436, GROUND - 452, GROUND - 438, GROUND - 450, GROUND - 430),
                  "#e0584a"),
             poly([(978, GROUND - 418), (996, GROUND - 412), (978, GROUND - 406)], "#f5a623"),
             circle(966, GROUND - 420, 4, "#3a3030", line=0)]
    # Hens and eggs in the yard, a sheep by the fence.
    for x, y, s in ((340, GROUND, 1.0), (520, GROUND + 40, 0.8), (1380, GROUND + 30, 0.9)):
        body += [ellipse(x, y - 60 * s, 70 * s, 55 * s, "#ffffff", stroke="#c9c2b6"),
                 circle(x + 60 * s, y - 120 * s, 34 * s, "#ffffff", stroke="#c9c2b6"),
                 path("M%g %g L%g %g L%g %g Z" % (x + 90 * s, y - 124 * s, x + 120 * s, y - 114 * s, x + 90 * s, y - 106 * s), "#f5a623"),
                 circle(x + 66 * s, y - 128 * s, 5 * s, "#3a3030", line=0),
                 path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x + 44 * s, y - 150 * s, x + 56 * s, y - 180 * s, x + 66 * s, y - 152 * s,
                                                              x + 78 * s, y - 176 * s, x + 84 * s, y - 146 * s), "#e0584a"),
                 stroke_path("M%g %g L%g %g M%g %g L%g %g" % (x - 14 * s, y - 10 * s, x - 14 * s, y, x + 14 * s, y - 10 * s, x + 14 * s, y),
                             "#f5a623", 6)]
    body += [ellipse(620 + i * 56, GROUND + 30, 20, 26, "#fff3d8") for i in range(3)]
    wool = "#fbf6ec"
    body += [rect(x, GROUND - 80, 26, 80, "#4a4038", r=8) for x in (1560, 1600, 1700, 1740)]
    body += [circle(1650 + rnd.uniform(-110, 110), GROUND - 150 + rnd.uniform(-40, 40), 56, wool, stroke="#d8d0c0") for _ in range(9)]
    body += [ellipse(1770, GROUND - 180, 46, 56, "#4a4038"), circle(1786, GROUND - 190, 7, "#ffffff", line=0),
             ellipse(1726, GROUND - 206, 26, 12, "#4a4038", rotate=-20)]
    return scene(15, "#ffe3a0", "#e0a35a", "#e9cf7b", body)


def windmill():
    wall, cap, wood = "#f4ead8", "#6fa8dc", "#b98b5e"
    body = [poly([(760, GROUND), (1160, GROUND), (1080, GROUND - 520), (840, GROUND - 520)], wall),
            path("M820 %d Q960 %d 1100 %d Z" % (GROUND - 510, GROUND - 700, GROUND - 510), cap),
            rect(910, GROUND - 160, 100, 160, shade(wood, 0.8), r=40),
            path("M935 %d L935 %d Q960 %d 985 %d L985 %d Z" % (GROUND - 330, GROUND - 380, GROUND - 405, GROUND - 380, GROUND - 330), "#a9dcf4")]
    hub = (960, GROUND - 540)
    for a in (20, 110, 200, 290):
        blade = [stroke_path("M%d %d L%d %d" % (hub[0], hub[1], hub[0], hub[1] - 310), shade(wood, 0.6), 22),
                 stroke_path("M%d %d L%d %d" % (hub[0], hub[1], hub[0], hub[1] - 310), wood, 14),
                 rect(hub[0] + 12, hub[1] - 300, 90, 240, "#fbf6ec", r=6)]
        blade += [stroke_path("M%d %d L%d %d" % (hub[0] + 12, y, hub[0] + 102, y), shade(wood, 0.9), 5)
                  for y in range(hub[1] - 250, hub[1] - 60, 50)]
        body.append(group(blade, "rotate(%d %d %d)" % (a, hub[0], hub[1])))
    body += [circle(hub[0], hub[1], 40, shade(wood, 0.8)), circle(hub[0], hub[1], 16, "#7f95a6")]
    # Wheat either side and sacks of flour at the door.
    for x in list(range(60, 700, 16)) + list(range(1240, 1880, 16)):
        top = GROUND - 150 - (x * 7919 % 50)
        body += [stroke_path("M%d %d L%d %d" % (x, GROUND, x + 4, top + 20), "#c8a04a", 4),
                 ellipse(x + 4, top + 12, 7, 16, "#e9c35a", line=2)]
    for x in (1060, 1140):
        body += [path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (x, GROUND - 110, x + 40, GROUND - 130, x + 80, GROUND - 110,
                                                                   x + 90, GROUND, x + 40, GROUND + 6, x - 10, GROUND), "#f1e2c4"),
                 circle(x + 40, GROUND - 50, 18, "#f6d36b")]
    return scene(16, "#8ccff0", "#9bd07a", "#a7d57a", body)


PLACES = [home, farmland, florist, stable, barn, windmill]


def draw(sheet):
    for i, picture in enumerate(PLACES):
        sheet.save("common/loading/picture%d.svg" % i, W, H, picture())

"""Thirteen animal kinds on one body plan: body and limbs per fur colour, a head per kind,
and four face overlays per kind that sit on the head at the same spot."""
import math

from kit import (circle, ellipse, rect, poly, path, stroke_path, limb, group, shade, outline)
import rig

INK = "#3a2418"
MOUTH = "#9a3030"
TONGUE = "#f27a8a"
BLUSH = "#f7a1a1"
CX, CY = rig.HEAD_PIVOT

# Fur colour sets shared by kinds of the same colour: (fur, belly).
PALETTES = {
    "brown": ("#9a6032", "#f3cfa0"), "tan": ("#d9a066", "#f6dfbf"),
    "gold": ("#f2bf4a", "#f9e2a6"), "grey": ("#a4b2c4", "#e2e8ef"),
    "orange": ("#ee8a3c", "#fff1e0"), "chestnut": ("#b8683a", "#f5dcc0"),
    "lavender": ("#b49acb", "#e4d6ef"), "blue": ("#4aa6e6", "#dff1fb"),
    "white": ("#f4eef1", "#fde3ec"), "pink": ("#f6a5b5", "#fcd6de"),
}


def body_pieces(fur, belly):
    body = [path("M22 10 Q55 0 88 10 Q100 14 102 40 L106 86 Q106 98 92 98 L18 98 "
                 "Q4 98 4 86 L8 40 Q10 14 22 10 Z", fur),
            ellipse(55, 62, 28, 27, belly, line=0)]
    arms = {"zuoshou": [limb(24, 10, 16, 54, 20, fur), circle(15, 60, 12, fur)],
            "youshou": [limb(20, 10, 28, 54, 20, fur), circle(29, 60, 12, fur)]}
    legs = {"zuotui": [limb(24, 8, 24, 52, 22, fur), ellipse(20, 59, 19, 10, fur)],
            "youtui": [limb(24, 8, 24, 52, 22, fur), ellipse(28, 59, 19, 10, fur)]}
    return dict(shenti=body, **arms, **legs)


def union(shapes_edge, shapes_fill):
    """Several shapes read as one: every outline first, every fill over them."""
    return group(shapes_edge + shapes_fill)


def blob(parts, colour):
    """Circles/ellipses (cx, cy, rx, ry) merged into one outlined shape."""
    edge = [ellipse(x, y, rx + 3, ry + 3, outline(colour), line=0) for x, y, rx, ry in parts]
    fill = [ellipse(x, y, rx, ry, colour, line=0) for x, y, rx, ry in parts]
    return union(edge, fill)


def mirror(points):
    return [(2 * CX - x, y) for x, y in points]


# Each head: (palette, features drawn behind the face, face and front features) and the
# face layout: eye spacing and height, mouth centre, and whether the mouth is a beak.
def houzi(fur, light):
    # A fringe of fur across the crown, where the table pins the clips.
    back = [ellipse(CX, 96, 50, 16, shade(fur, 0.85)),
            circle(62, 140, 21, fur), circle(178, 140, 21, fur),
            circle(62, 140, 11, light, line=0), circle(178, 140, 11, light, line=0)]
    front = [circle(CX, CY, 56, fur),
             blob([(104, 132, 23, 22), (136, 132, 23, 22), (120, 160, 36, 25)], light),
             circle(115, 152, 2.5, shade(fur, 0.7), line=0),
             circle(125, 152, 2.5, shade(fur, 0.7), line=0)]
    return back, front


def gou(fur, light):
    ear = shade(fur, 0.62)
    front = [circle(CX, CY, 56, fur), ellipse(142, 126, 16, 18, shade(fur, 0.85), line=0),
             ellipse(CX, 170, 30, 22, light), ellipse(CX, 158, 11, 8, INK),
             ellipse(74, 128, 18, 42, ear, rotate=18), ellipse(166, 128, 18, 42, ear, rotate=-18)]
    return [], front


def cjl(fur, light):
    spot = shade(fur, 0.72)
    horn = shade(fur, 0.45)
    back = [rect(98, 168, 44, 56, fur, r=10),
            ellipse(112, 196, 8, 10, spot, line=0), ellipse(130, 214, 7, 6, spot, line=0),
            limb(106, 98, 98, 54, 9, fur), limb(134, 98, 142, 54, 9, fur),
            circle(97, 50, 9, horn), circle(143, 50, 9, horn),
            ellipse(68, 112, 22, 10, fur, rotate=-20), ellipse(172, 112, 22, 10, fur, rotate=20),
            ellipse(68, 112, 12, 4, light, line=0, rotate=-20),
            ellipse(172, 112, 12, 4, light, line=0, rotate=20)]
    front = [ellipse(CX, 136, 48, 52, fur),
             ellipse(86, 110, 8, 10, spot, line=0), ellipse(150, 104, 9, 7, spot, line=0),
             ellipse(156, 134, 6, 8, spot, line=0),
             ellipse(CX, 166, 34, 22, light),
             ellipse(110, 160, 3, 4, shade(fur, 0.5), line=0),
             ellipse(130, 160, 3, 4, shade(fur, 0.5), line=0)]
    return back, front


def dx(fur, light):
    pink = "#f2c4cc"
    back = [ellipse(64, 140, 42, 52, fur), ellipse(176, 140, 42, 52, fur),
            ellipse(62, 142, 27, 37, pink, line=0), ellipse(178, 142, 27, 37, pink, line=0)]
    trunk = "M120 148 Q116 186 132 204 Q142 212 150 202"
    front = [circle(CX, CY, 54, fur),
             stroke_path(trunk, outline(fur), 30), stroke_path(trunk, fur, 24),
             stroke_path("M110 176 L124 176 M114 190 L128 188", shade(fur, 0.75), 3)]
    return back, front


def huli(fur, light):
    tip = "#5a3422"
    ear_l = [(58, 116), (66, 52), (112, 92)]
    inner_l = [(80, 106), (74, 66), (104, 92)]
    back = [poly(ear_l, fur), poly(mirror(ear_l), fur),
            poly(inner_l, tip, line=0), poly(mirror(inner_l), tip, line=0)]
    fx, fy = rig.FACE_SHIFT["huli"]
    front = [ellipse(CX, CY, 60, 54, fur),
             group([path("M62 140 Q92 154 120 154 Q148 154 178 140 Q164 190 120 198 Q76 190 62 "
                         "140 Z", light, stroke=outline(fur)),
                    ellipse(CX, 162, 9, 7, INK)], "translate(%g %g)" % (fx, fy))]
    return back, front


def ls(fur, light):
    tuft = shade(fur, 0.6)
    back = [ellipse(88, 88, 14, 24, fur, rotate=-14), ellipse(152, 88, 14, 24, fur, rotate=14),
            poly([(80, 68), (86, 46), (96, 66)], tuft, line=0),
            poly(mirror([(80, 68), (86, 46), (96, 66)]), tuft, line=0),
            ellipse(88, 92, 6, 13, light, line=0, rotate=-14),
            ellipse(152, 92, 6, 13, light, line=0, rotate=14)]
    front = [circle(CX, CY, 53, fur),
             blob([(99, 162, 21, 19), (141, 162, 21, 19)], light),
             ellipse(CX, 150, 7, 5, shade(fur, 0.45))]
    return back, front


def lu(fur, light):
    antler = "#8a5a2b"
    branches = [((100, 98), (80, 40)), ((88, 64), (62, 54)), ((83, 50), (92, 26))]
    back = []
    for (a, b) in branches:
        back.append(limb(a[0], a[1], b[0], b[1], 8, antler))
        back.append(limb(2 * CX - a[0], a[1], 2 * CX - b[0], b[1], 8, antler))
    back += [ellipse(113, 80, 9, 12, fur),  # a forelock between the antlers
             ellipse(64, 120, 24, 11, fur, rotate=-25), ellipse(176, 120, 24, 11, fur, rotate=25),
             ellipse(64, 120, 14, 5, light, line=0, rotate=-25),
             ellipse(176, 120, 14, 5, light, line=0, rotate=25)]
    front = [circle(CX, CY, 53, fur),
             circle(100, 100, 4, light, line=0), circle(122, 94, 4, light, line=0),
             circle(140, 104, 4, light, line=0),
             ellipse(CX, 166, 27, 21, light), ellipse(CX, 154, 10, 7, INK)]
    return back, front


def hm(fur, light):
    back = [circle(84, 90, 12, fur), circle(156, 90, 12, fur),
            circle(84, 90, 6, "#f2b8c8", line=0), circle(156, 90, 6, "#f2b8c8", line=0)]
    front = [blob([(CX, 124, 50, 42), (CX, 168, 58, 34)], fur),
             ellipse(CX, 170, 50, 27, shade(fur, 1.25), line=0),
             ellipse(102, 160, 6, 4, shade(fur, 0.5), line=0),
             ellipse(138, 160, 6, 4, shade(fur, 0.5), line=0)]
    return back, front


def mao(fur, light):
    pink = "#f4a6b8"
    ear_l = [(70, 116), (74, 62), (112, 94)]
    inner_l = [(78, 108), (80, 76), (102, 96)]
    back = [poly(ear_l, fur), poly(mirror(ear_l), fur),
            poly(inner_l, pink, line=0), poly(mirror(inner_l), pink, line=0)]
    stripe = shade(fur, 0.72)
    whisk = shade(fur, 0.45)
    front = [ellipse(CX, CY, 60, 53, fur),
             stroke_path("M110 88 L112 102 M120 86 L120 102 M130 88 L128 102", stripe, 5),
             blob([(109, 162, 15, 13), (131, 162, 15, 13)], light),
             poly([(112, 150), (128, 150), (120, 158)], pink),
             stroke_path("M92 158 L60 152 M92 166 L60 170 M148 158 L180 152 M148 166 L180 170",
                         whisk, 2.5)]
    return back, front


def niao(fur, light):
    back = [ellipse(82, 100, 9, 20, fur, rotate=-50), ellipse(158, 100, 9, 20, fur, rotate=50),
            ellipse(108, 84, 8, 20, fur, rotate=-25), ellipse(120, 78, 8, 22, fur),
            ellipse(132, 84, 8, 20, fur, rotate=25)]
    front = [circle(CX, CY, 55, fur), ellipse(CX, 152, 40, 34, light, line=0)]
    return back, front


def shizi(fur, light):
    mane = "#d9822b"
    puffs = [(CX + 62 * math.cos(math.radians(a)), CY + 62 * math.sin(math.radians(a)), 24, 24)
             for a in range(0, 360, 30)]
    back = [blob(puffs + [(CX, CY, 62, 62)], mane),
            circle(84, 94, 13, fur), circle(156, 94, 13, fur)]
    front = [circle(CX, CY, 50, fur),
             blob([(110, 162, 15, 13), (130, 162, 15, 13)], light),
             poly([(111, 148), (129, 148), (120, 158)], "#8a4a22")]
    return back, front


def tuzi(fur, light):
    pink = "#f6b7c8"
    back = [ellipse(100, 62, 16, 46, fur, rotate=-8), ellipse(140, 62, 16, 46, fur, rotate=8),
            ellipse(100, 66, 7, 32, pink, line=0, rotate=-8),
            ellipse(140, 66, 7, 32, pink, line=0, rotate=8)]
    front = [circle(CX, CY, 54, fur),
             blob([(108, 162, 15, 13), (132, 162, 15, 13)], "#ffffff"),
             ellipse(CX, 151, 7, 5, pink),
             circle(84, 156, 9, pink, line=0), circle(156, 156, 9, pink, line=0)]
    return back, front


def zhu(fur, light):
    ear_l = [(74, 102), (68, 62), (106, 86)]
    back = [poly(ear_l, fur), poly(mirror(ear_l), fur)]
    snout = shade(fur, 0.9)
    front = [ellipse(CX, CY, 60, 54, fur),
             poly([(76, 98), (72, 70), (100, 88)], shade(fur, 0.88)),
             poly(mirror([(76, 98), (72, 70), (100, 88)]), shade(fur, 0.88)),
             ellipse(CX, 158, 25, 18, snout),
             ellipse(111, 158, 4, 6, shade(fur, 0.5), line=0),
             ellipse(129, 158, 4, 6, shade(fur, 0.5), line=0)]
    return back, front


# kind: (draw, palette, head fur, head light, eye dx, eye y, mouth x, mouth y, beak)
KINDS = {
    "houzi": (houzi, "brown", None, None, 16, 132, 120, 166, False),
    "gou": (gou, "tan", None, None, 21, 128, 120, 177, False),
    "cjl": (cjl, "gold", None, None, 19, 128, 120, 176, False),
    "dx": (dx, "grey", "#9fb4c9", None, 24, 128, 96, 170, False),
    "huli": (huli, "orange", None, None, 18, 132, 120, 176, False),
    "ls": (ls, "chestnut", None, None, 21, 128, 120, 164, False),
    "lu": (lu, "tan", "#cf9a62", None, 21, 130, 120, 176, False),
    "hm": (hm, "lavender", None, None, 22, 116, 120, 184, False),
    "mao": (mao, "grey", None, None, 22, 130, 120, 168, False),
    "niao": (niao, "blue", None, None, 21, 130, 120, 156, True),
    "shizi": (shizi, "gold", None, None, 20, 130, 120, 170, False),
    "tuzi": (tuzi, "white", None, None, 21, 132, 120, 170, False),
    "zhu": (zhu, "pink", None, None, 25, 126, 120, 184, False),
}

BEAK = "#f59a2a"


def eyes_open(ex, dx, ey):
    out = []
    for x in (ex - dx, ex + dx):
        out += [ellipse(x, ey, 7, 9, INK, line=0), circle(x + 2.5, ey - 3.5, 2.8, "#ffffff", line=0)]
    return out


def eyes_happy(ex, dx, ey):
    return [stroke_path("M%g %g Q%g %g %g %g" % (x - 9, ey + 3, x, ey - 9, x + 9, ey + 3), INK, 5)
            for x in (ex - dx, ex + dx)]


def eyes_shut(ex, dx, ey):
    return [stroke_path("M%g %g Q%g %g %g %g" % (x - 9, ey, x, ey + 8, x + 9, ey), INK, 5)
            for x in (ex - dx, ex + dx)]


def cheeks(ex, dx, ey):
    return [ellipse(ex - dx - 14, ey + 20, 10, 6, BLUSH, line=0),
            ellipse(ex + dx + 14, ey + 20, 10, 6, BLUSH, line=0)]


def beak(my, open_):
    if not open_:
        return [poly([(CX - 16, my - 8), (CX + 16, my - 8), (CX, my + 14)], BEAK)]
    return [poly([(CX - 18, my - 12), (CX + 18, my - 12), (CX, my + 2)], BEAK),
            ellipse(CX, my + 6, 10, 8, MOUTH, line=0),
            poly([(CX - 12, my + 6), (CX + 12, my + 6), (CX, my + 22)], shade(BEAK, 0.9))]


def faces(kind, dx, ey, mx, my, has_beak):
    """The four faces; the eyes (and the fox's whole face) sit where rig.FACE_SHIFT says. A
    cocked head (rig.HEAD_TILT) turns its face with it but keeps its eyes level, as the
    glasses it wears sit level."""
    sx, sy = rig.FACE_SHIFT.get(kind, (0, 0))
    ux, uy = CX + sx, ey + sy
    if kind == "huli":
        mx, my = mx + sx, my + sy
    tilt = rig.tilt_transform(kind)
    ex, ey = rig.tilted(kind, (ux, uy)) if tilt else (ux, uy)
    small_smile = stroke_path("M%g %g Q%g %g %g %g" % (mx - 10, my - 2, mx, my + 8, mx + 10, my - 2),
                              INK, 4.5)
    grin = [path("M%g %g Q%g %g %g %g Z" % (mx - 17, my - 4, mx, my + 24, mx + 17, my - 4),
                 MOUTH, stroke=INK),
            ellipse(mx, my + 8, 7, 4, TONGUE, line=0)]
    open_mouth = [ellipse(mx, my + 4, 11, 13, MOUTH, stroke=INK),
                  ellipse(mx, my + 10, 7, 5, TONGUE, line=0)]
    if has_beak:
        small_smile, grin, open_mouth = beak(my, False), beak(my, False), beak(my, True)
        small_smile, grin = [small_smile], [grin]
    else:
        small_smile = [small_smile]
    # Each face: what comes before the eyes, the eyes, what comes after them.
    parts = {
        "general": ([], eyes_open(ex, dx, ey), small_smile),
        "smile": (cheeks(ux, dx, uy), eyes_happy(ex, dx, ey), grin),
        "eat": ([], eyes_open(ex, dx, ey), open_mouth),
        "blink": ([], eyes_shut(ex, dx, ey), small_smile),
    }
    if tilt:
        return {face: [group(flat(before + after), tilt)] + eyes
                for face, (before, eyes, after) in parts.items()}
    return {face: before + eyes + after for face, (before, eyes, after) in parts.items()}


def flat(items):
    out = []
    for it in items:
        out += it if isinstance(it, list) else [it]
    return out


def draw(sheet):
    for name, (fur, belly) in PALETTES.items():
        for part, items in body_pieces(fur, belly).items():
            w, h = rig.SIZE[part]
            sheet.save("characters/body/%s/%s.svg" % (name, part), w, h, items)
    previews = {}
    for kind, (fn, palette, head_fur, head_light, dx, ey, mx, my, has_beak) in KINDS.items():
        fur, light = PALETTES[palette]
        back, front = fn(head_fur or fur, head_light or light)
        tilt = rig.tilt_transform(kind)
        head = [group(back + front, tilt)] if tilt else back + front
        pivot = rig.normalised_head_pivot(kind)
        sheet.save("characters/%s/tou.svg" % kind, rig.HEAD_W, rig.HEAD_H, head, pivot)
        for face, items in faces(kind, dx, ey, mx, my, has_beak).items():
            items = flat(items)
            sheet.save("characters/%s/face_%s.svg" % (kind, face), rig.HEAD_W, rig.HEAD_H, items,
                       pivot)
            sheet.save("characters/%s/tou_%s.svg" % (kind, face), rig.HEAD_W, rig.HEAD_H,
                       head + items, pivot)
        previews[kind] = (palette, head)
    return previews


def preview(kind, palette, head_items, face_items, garment=None, hat=None):
    """A whole figure in one picture, for review sheets only (not game content)."""
    fur, belly = PALETTES[palette]
    pieces = body_pieces(fur, belly)
    pieces["tou"] = head_items + face_items
    origin = (160, 370)
    out = []
    for part in rig.DRAW_ORDER:
        layer = list(pieces[part])
        if garment and part in garment:
            layer += garment[part]
        if part == "tou" and hat:
            layer.append(hat)
        out.append(rig.placed(part, layer, origin))
    return out

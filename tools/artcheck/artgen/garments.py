"""Twenty garments cut to the shared body plan: a torso piece on the body's canvas, sleeves
on the arms' canvas and trouser legs on the legs' canvas, each with the same pivot as the
body part it covers, plus a resting and a carried picture of the whole garment."""
from kit import (circle, ellipse, rect, poly, path, stroke_path, limb, shade, outline,
                 star_points, heart_path)
import rig

SHIRT = ("M20 8 Q55 0 90 8 Q102 12 104 40 L107 84 Q107 90 100 90 L10 90 Q3 90 3 84 "
         "L6 40 Q8 12 20 8 Z")
DRESS = ("M22 8 Q55 0 88 8 Q100 14 101 36 L108 90 Q108 97 100 97 L10 97 Q2 97 2 90 L9 36 "
         "Q10 14 22 8 Z")
BIB = "M26 34 L84 34 L88 62 L104 66 L106 90 Q106 96 100 96 L10 96 Q4 96 4 90 L6 66 L22 62 Z"

# name: (colour, torso cut, sleeves none/short/long, legs none/shorts/long, pattern, trim)
GARMENTS = {
    "yi1": ("#e8473c", "shirt", "short", "none", "star", "#f7d23e"),
    "yi2": ("#3f8fe0", "shirt", "long", "none", "stripes", "#ffffff"),
    "yi3": ("#f7c93e", "dress", "short", "none", "dots", "#ffffff"),
    "yi4": ("#4fa86a", "bib", "none", "long", "buttons", "#f7d23e"),
    "yi5": ("#f08fb0", "shirt", "long", "none", "heart", "#e8473c"),
    "yi6": ("#f08a3c", "vest", "none", "none", "buttons", "#fff1e0"),
    "yi7": ("#9a6fd0", "shirt", "short", "none", "star", "#ffffff"),
    "yi8": ("#2fb3a8", "shirt", "long", "none", "pocket", "#d8f4f0"),
    "yi9": ("#ffffff", "shirt", "short", "none", "stripes", "#3f6fd0"),
    "yi10": ("#e84a6a", "dress", "none", "none", "collar", "#ffffff"),
    "yi11": ("#a8703a", "shirt", "long", "none", "buttons", "#f2d16b"),
    "yi12": ("#8fc8f0", "shirt", "long", "long", "dots", "#ffffff"),
    "yi13": ("#a6d84a", "vest", "none", "none", "stripes", "#ffffff"),
    "yi14": ("#34508a", "shirt", "long", "none", "stripes", "#f2d16b"),
    "yi15": ("#f4816a", "shirt", "short", "none", "dots", "#fff4e8"),
    "yi16": ("#f7d23e", "shirt", "long", "none", "buttons", "#3a6fb0"),
    "yi17": ("#f8f6f2", "shirt", "long", "none", "buttons", "#e8473c"),
    "yi18": ("#e8473c", "shirt", "short", "shorts", "band", "#ffffff"),
    "yi19": ("#5a9a4a", "bib", "none", "shorts", "pocket", "#f7d23e"),
    "yi20": ("#e8473c", "shirt", "long", "none", "rainbow", "#ffffff"),
}

RAINBOW = ["#e8473c", "#f28a2e", "#f7d23e", "#5bb04a", "#3f8fe0", "#9a6fd0"]


def shirt_x(y, cut):
    """Inner left and right x of the torso at height y, for patterns that must stay inside."""
    if cut == "dress":
        left = 9 - 7 * max(0, y - 36) / 54
    else:
        left = 6 - 3 * max(0, y - 40) / 44
    return left + 4, 110 - left - 4


def band(y0, y1, colour, cut):
    l0, r0 = shirt_x(y0, cut)
    l1, r1 = shirt_x(y1, cut)
    return poly([(l0, y0), (r0, y0), (r1, y1), (l1, y1)], colour, line=0)


def torso(colour, cut, pattern, trim):
    shape = {"shirt": SHIRT, "vest": SHIRT, "dress": DRESS, "bib": BIB}[cut]
    items = [path(shape, colour)]
    bottom = 94 if cut == "dress" else 86
    if pattern == "stripes":
        items += [band(y, y + 9, trim, cut) for y in range(28, bottom - 4, 18)]
    elif pattern == "rainbow":
        step = (bottom - 24) / len(RAINBOW)
        items += [band(24 + i * step, 24 + (i + 1) * step, c, cut) for i, c in enumerate(RAINBOW)]
    elif pattern == "dots":
        items += [circle(x, y, 5, trim, line=0)
                  for y in range(30, bottom - 4, 18) for x in range(22 + (y // 18 % 2) * 11, 96, 22)]
    elif pattern == "star":
        items.append(poly(star_points(55, 52, 18, 8), trim))
    elif pattern == "heart":
        items.append(path(heart_path(55, 54, 11), trim))
    elif pattern == "pocket":
        items.append(rect(42, 50, 26, 20, shade(colour, 0.85), r=5))
    elif pattern == "collar":
        items += [poly([(34, 8), (55, 12), (44, 28)], trim), poly([(76, 8), (55, 12), (66, 28)], trim)]
    elif pattern == "band":
        items.append(band(40, 52, trim, cut))
    if pattern == "buttons":
        items += [circle(55, y, 4.5, trim) for y in range(30, bottom - 6, 16)]
    if cut == "vest":
        items.append(stroke_path("M55 10 L55 86", outline(colour), 3))
    if cut == "bib":
        items += [limb(30, 34, 24, 6, 9, colour), limb(80, 34, 86, 6, 9, colour),
                  circle(32, 38, 4, trim), circle(78, 38, 4, trim)]
    # Short-sleeved and sleeveless cuts keep their outline all round; the hem gets a seam.
    hem = bottom - 6 if cut != "bib" else 88
    items.append(stroke_path("M%g %g L%g %g" % (shirt_x(hem, cut)[0] - 2, hem, shirt_x(hem, cut)[1] + 2, hem),
                             shade(colour, 0.8), 2.5))
    return items


def sleeve(colour, trim, length, side):
    flip = (lambda x: x) if side == "zuoshou" else (lambda x: rig.ARM_W - x)
    if length == "short":
        return [limb(flip(24), 10, flip(22), 24, 28, colour)]
    return [limb(flip(24), 10, flip(17), 48, 26, colour),
            limb(flip(17.2), 47, flip(16.6), 50, 26, shade(colour, 0.85))]


def trouser(colour, length):
    end = 26 if length == "shorts" else 48
    return [limb(24, 8, 24, end, 28, colour)]


def pieces(name):
    colour, cut, sleeves, legs, pattern, trim = GARMENTS[name]
    out = [("shenti", torso(colour, cut, pattern, trim))]
    if sleeves != "none":
        out += [(side, sleeve(colour, trim, sleeves, side)) for side in ("zuoshou", "youshou")]
    if legs != "none":
        leg = shade(colour, 0.85) if cut != "bib" else colour
        out += [(side, trouser(leg, legs)) for side in ("zuotui", "youtui")]
    return out


def laid_out(parts, arm_turn, origin):
    """The pieces arranged as worn, arms turned outward by arm_turn degrees."""
    out = []
    for part, items in parts:
        (px, py), (rx, ry) = rig.PIVOT[part], rig.ROOT[part]
        turn = 0
        if part == "zuoshou":
            turn = arm_turn
        elif part == "youshou":
            turn = -arm_turn
        out.append('<g transform="translate(%g %g) rotate(%g) translate(%g %g)">%s</g>' % (
            origin[0] + rx, origin[1] - ry, turn, -px, -py, "".join(items)))
    return out


def draw(sheet):
    table = {}
    for name in GARMENTS:
        parts = pieces(name)
        names = []
        for index, (part, items) in enumerate(parts):
            w, h = rig.SIZE[part]
            piece = "%s_%d" % (name, index)
            sheet.save("yifu/%s/%s.svg" % (name, piece), w, h, items)
            names.append((piece, part))
        has_legs = any(p in ("zuotui", "youtui") for p, _ in parts)
        bottom = 0 if has_legs else 40
        w, h = 190, 160 - bottom
        sheet.save("yifu/%s/%s_rest.svg" % (name, name), w, h, laid_out(parts, 0, (w / 2, h + bottom)))
        sheet.save("yifu/%s/%s_carry.svg" % (name, name), w, h, laid_out(parts, 35, (w / 2, h + bottom)))
        table[name] = names
    return table

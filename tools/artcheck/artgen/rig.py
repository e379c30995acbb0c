"""The one body plan every character shares. Piece sizes and pivots are in px of each
piece (x right, y down from its top-left); ROOT_* are where each piece's pivot sits in the
character, in px from the character's feet (x right, y up). docs/art/characters.md lists the same."""
import math

HEAD_W, HEAD_H = 240, 240
HEAD_PIVOT = (120, 140)        # centre of the face
BODY_W, BODY_H = 110, 100
BODY_PIVOT = (55, 100)         # bottom centre
ARM_W, ARM_H = 44, 76
ARM_PIVOT = (22, 10)           # shoulder
HAND_POINT = {"zuoshou": (15, 60), "youshou": (29, 60)}
LEG_W, LEG_H = 48, 70
LEG_PIVOT = (24, 8)            # hip

ROOT = {"zuotui": (-22, 62), "youtui": (22, 62), "shenti": (0, 52),
        "zuoshou": (-41, 134), "youshou": (41, 134), "tou": (0, 190)}
SIZE = {"tou": (HEAD_W, HEAD_H), "shenti": (BODY_W, BODY_H), "zuoshou": (ARM_W, ARM_H),
        "youshou": (ARM_W, ARM_H), "zuotui": (LEG_W, LEG_H), "youtui": (LEG_W, LEG_H)}
PIVOT = {"tou": HEAD_PIVOT, "shenti": BODY_PIVOT, "zuoshou": ARM_PIVOT, "youshou": ARM_PIVOT,
         "zuotui": LEG_PIVOT, "youtui": LEG_PIVOT}
DRAW_ORDER = ["zuotui", "youtui", "shenti", "zuoshou", "youshou", "tou"]


def normalised_pivot(part):
    """Pivot as (x from the left, y from the bottom), each 0..1."""
    (w, h), (px, py) = SIZE[part], PIVOT[part]
    return round(px / w, 4), round((h - py) / h, 4)


def placed(part, items, origin):
    """The piece's items moved so its pivot sits at its ROOT point; origin = feet in px."""
    (px, py), (rx, ry) = PIVOT[part], ROOT[part]
    return '<g transform="translate(%g %g)">%s</g>' % (
        origin[0] + rx - px, origin[1] - ry - py, "".join(items))


# The hat-fit table places hats relative to the head node. Each kind's head picture gets
# its own pivot so that the table's ordinary hat height (hat 1's row) lands 8 px under the
# top of that kind's crown: the node origin sits HAT_LINE below the crown.
HAT1_Y = {"houzi": 0.65, "gou": 0.82, "cjl": 0.36, "dx": 0.77, "huli": -0.15, "ls": 0.27,
          "lu": 0.42, "hm": 0.82, "mao": 0.69, "niao": 0.6, "shizi": 0.65, "tuzi": 0.08,
          "zhu": 0.67}
CROWN_PX = {"houzi": 56, "gou": 56, "cjl": 56, "dx": 54, "huli": 54, "ls": 53, "lu": 53,
            "hm": 58, "mao": 53, "niao": 55, "shizi": 62, "tuzi": 54, "zhu": 54}


# The table's crown-hat rows for the cat and the squirrel fall in two groups about 0.3
# apart sideways (the squirrel's also 0.1 to 0.2 apart in height), while their heads are
# symmetric: their crowns sit between the groups, this many px left of and above hat 1's
# seat, so every hat comes within a fifth of a unit of the crown's middle. The fox's rows
# all sit 0.14 left of its head node: its crown sits under them.
CROWN_SHIFT = {"huli": (14, 0), "ls": (14, 8), "mao": (11, 0)}


# The fit table wears the fox's hats at -24.7 degrees: its head is drawn cocked that far
# (clockwise, degrees) about the top of its crown, where the hats sit.
HEAD_TILT = {"huli": 24.7}

# Where the table's glasses (hat 7) ring each kind's eyes: the eyes sit this many px (x
# right, y down) from the face's usual place. The fox turns its whole face so, to our left.
FACE_SHIFT = {"gou": (0, 9), "dx": (0, 6), "ls": (14, -19), "mao": (12, 7), "niao": (0, 16),
              "tuzi": (10, 8), "zhu": (0, 8), "huli": (-14, -3)}


def crown_point(kind):
    """Top of the crown's middle in head px, the point a tilted head turns about."""
    return HEAD_PIVOT[0], HEAD_PIVOT[1] - CROWN_PX[kind]


def tilted(kind, point):
    """A point of the upright drawing where the kind's tilted head shows it, in head px."""
    angle = math.radians(HEAD_TILT.get(kind, 0))
    (tx, ty), (x, y) = crown_point(kind), point
    dx, dy = x - tx, y - ty
    return (tx + dx * math.cos(angle) - dy * math.sin(angle),
            ty + dx * math.sin(angle) + dy * math.cos(angle))


def tilt_transform(kind):
    """The SVG transform that cocks the kind's head, or None."""
    if kind not in HEAD_TILT:
        return None
    return "rotate(%g %g %g)" % ((HEAD_TILT[kind],) + crown_point(kind))


def head_pivot(kind):
    """Pivot of the kind's head and face pictures, px from the top-left."""
    left, up = CROWN_SHIFT.get(kind, (0, 0))
    line = (HAT1_Y[kind] + 0.08) * 100 + up
    return HEAD_PIVOT[0] + left, HEAD_PIVOT[1] - CROWN_PX[kind] + line


def normalised_head_pivot(kind):
    px, py = head_pivot(kind)
    return round(px / HEAD_W, 4), round((HEAD_H - py) / HEAD_H, 4)


def head_root(kind):
    """Where the head node sits, px from the feet, so the head's centre (as drawn, tilted
    or not) is at ROOT['tou'], over the body."""
    (px, py), (cx, cy) = head_pivot(kind), tilted(kind, HEAD_PIVOT)
    return ROOT["tou"][0] + (px - cx), ROOT["tou"][1] - (py - cy)


def crown_top(kind):
    """Top of the crown in units from the head node: where the head's 2D box ends."""
    return (head_pivot(kind)[1] - (HEAD_PIVOT[1] - CROWN_PX[kind])) / 100

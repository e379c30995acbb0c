"""The play-ground cast's own pictures: the wardrobe and its doors, the hen with its parts
and the mud stain a figure can wear."""
from kit import circle, ellipse, rect, poly, path, stroke_path, limb

FEATHER = "#fbf4e6"
WING = "#e9e3d6"
COMB = "#e5483d"
BEAK = "#f2b134"
HEN_LEG = "#e8a13a"
EYE = "#3b2a20"

MUD = "#8a6a45"

OAK = "#b97f45"
OAK_INSIDE = "#6b4526"
OAK_RAIL = "#a16e3c"
OAK_TOP = "#c98a4b"
DOOR = "#d99a5b"
DOOR_PANEL = "#c88e54"
KNOB = "#f2d16b"

# The hen, the stain and the wardrobe stand on their bottom centre.
FEET = (0.5, 0)
# The wardrobe's pieces share one canvas so that the doors sit on the body wherever it is.
WARDROBE_W, WARDROBE_H = 420, 380


def hen(sheet):
    sheet.save("cast/hen_body.svg", 140, 120, pivot=FEET, items=[
        limb(56, 92, 52, 116, 6, HEN_LEG),
        limb(84, 92, 88, 116, 6, HEN_LEG),
        poly([(8, 30), (26, 58), (10, 70)], FEATHER),  # tail
        ellipse(70, 64, 56, 40, FEATHER)])
    sheet.save("cast/hen_head.svg", 80, 90, [
        path("M24 22 C24 6 34 4 38 14 C42 2 54 4 52 18 C60 12 66 22 56 30 Z", COMB),
        ellipse(40, 50, 28, 32, FEATHER),
        poly([(66, 46), (80, 54), (66, 60)], BEAK),
        circle(50, 42, 5, EYE, line=0),
        ellipse(64, 70, 5, 8, COMB)])  # wattle
    sheet.save("cast/hen_wing.svg", 80, 56, [
        path("M6 14 C30 0 70 4 74 26 C70 48 30 54 10 40 C20 32 20 24 6 14 Z", WING)])


def stain(sheet):
    sheet.save("cast/stain.svg", 110, 100, pivot=FEET, items=[
        ellipse(38, 58, 14, 10, MUD, rotate=-15), circle(24, 44, 5, MUD),
        ellipse(70, 70, 12, 8, MUD, rotate=20), circle(84, 54, 5, MUD), circle(58, 40, 4, MUD),
        ellipse(50, 82, 9, 6, MUD)])


def closed_door(x, knob_x):
    return [rect(x, 50, 125, 290, DOOR, r=6),
            rect(x + 16, 70, 93, 110, DOOR_PANEL, r=6),
            rect(x + 16, 200, 93, 120, DOOR_PANEL, r=6),
            circle(knob_x, 195, 7, KNOB)]


def wardrobe(sheet):
    w, h = WARDROBE_W, WARDROBE_H
    sheet.save("cast/wardrobe_body.svg", w, h, pivot=FEET, items=[
        rect(80, 350, 30, 26, OAK, r=6), rect(310, 350, 30, 26, OAK, r=6),  # feet
        rect(65, 30, 290, 326, OAK, r=10),
        rect(85, 50, 250, 290, OAK_INSIDE, r=6),
        stroke_path("M92 74 L328 74", OAK_RAIL, 6),  # hanging rail
        rect(55, 8, 310, 30, OAK_TOP, r=10)])
    sheet.save("cast/wardrobe_left_closed.svg", w, h, closed_door(85, 198), pivot=FEET)
    sheet.save("cast/wardrobe_right_closed.svg", w, h, closed_door(210, 222), pivot=FEET)
    sheet.save("cast/wardrobe_left_open.svg", w, h, pivot=FEET, items=[
        poly([(85, 50), (32, 66), (32, 326), (85, 340)], DOOR), circle(42, 195, 6, KNOB)])
    sheet.save("cast/wardrobe_right_open.svg", w, h, pivot=FEET, items=[
        poly([(335, 50), (388, 66), (388, 326), (335, 340)], DOOR), circle(378, 195, 6, KNOB)])


def draw(sheet):
    hen(sheet)
    stain(sheet)
    wardrobe(sheet)

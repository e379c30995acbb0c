"""Eighteen hats and head things, numbered as the hat-fit table numbers them. Each hat's
pivot is the centre of its brim (for glasses and clips: their middle), see PIVOTS; the
pivot goes into the picture's .meta."""
from kit import (circle, ellipse, rect, poly, path, stroke_path, limb, shade, outline,
                 star_points, heart_path)

# hat number: (canvas w, h, pivot x, pivot y in px from the top-left). Each canvas ends at
# its drawing's lowest line: a hat let go rests on the ground by its box, which is the
# canvas, so any space below the drawing would leave it hanging above the ground line.
PIVOTS = {}

# The fit table seats these hats higher on every head than the ordinary hats (hat 1's
# row): their pivots lie this many px above the brim, so that the drawing comes down onto
# the crown.
LIFT = {9: 16, 10: 32, 15: 29, 16: 25}


def hat(sheet, number, w, h, pivot, items):
    pivot = (pivot[0], pivot[1] - LIFT.get(number, 0))
    PIVOTS[number] = (w, h) + pivot
    sheet.save("hats/hat%d.svg" % number, w, h, items,
               pivot=(round(pivot[0] / w, 4), round((h - pivot[1]) / h, 4)))


def draw(sheet):
    red, blue, yellow, green = "#e8473c", "#3f8fe0", "#f7d23e", "#5bb04a"
    pink, gold, brown, white = "#f08fb0", "#f5c02e", "#a8703a", "#f8f6f2"
    hat(sheet, 0, 140, 69, (62, 62), [
        path("M18 62 Q18 8 62 8 Q106 8 106 62 Z", red),
        path("M96 54 Q124 52 136 62 Q120 70 96 66 Z", shade(red, 0.85)),
        circle(62, 8, 6, shade(red, 0.85)), stroke_path("M62 14 L62 60", shade(red, 0.75), 3)])
    straw = "#f2cf6a"
    hat(sheet, 1, 176, 82, (88, 62), [
        ellipse(88, 64, 84, 16, straw), path("M48 64 Q48 12 88 12 Q128 12 128 64 Z", straw),
        path("M49 50 L127 50 L128 62 L48 62 Z", red), ellipse(120, 56, 9, 7, red)])
    wool = "#7fb0e8"
    hat(sheet, 2, 124, 92, (62, 80), [
        circle(62, 14, 12, white, stroke="#c8c0b8"),
        path("M14 78 Q14 22 62 22 Q110 22 110 78 Z", wool),
        stroke_path("M38 30 L34 72 M62 26 L62 72 M86 30 L90 72", shade(wool, 0.8), 3),
        rect(8, 68, 108, 22, shade(wool, 0.85), r=10)])
    navy = "#3b3f6b"
    hat(sheet, 3, 130, 123, (65, 110), [
        ellipse(65, 110, 62, 11, navy), rect(28, 10, 74, 100, navy, r=8),
        rect(28, 78, 74, 16, red, line=0), stroke_path("M28 78 L102 78 M28 94 L102 94", outline(navy), 3)])
    hat(sheet, 4, 88, 117, (44, 108), [
        poly([(8, 106), (44, 14), (80, 106)], blue),
        poly([(30, 50), (58, 50), (66, 70), (22, 70)], yellow, line=0),
        poly([(14, 90), (74, 90), (78, 100), (10, 100)], yellow, line=0),
        stroke_path("M8 106 L44 14 L80 106 Z", outline(blue), 3),
        circle(44, 12, 9, red), ellipse(44, 108, 40, 7, pink)])
    hat(sheet, 5, 124, 110, (62, 104), [
        circle(34, 48, 26, white, stroke="#c8c0b8"), circle(90, 48, 26, white, stroke="#c8c0b8"),
        circle(62, 32, 30, white, stroke="#c8c0b8"),
        rect(24, 56, 76, 52, white, r=6, stroke="#c8c0b8"),
        stroke_path("M44 62 L44 100 M62 62 L62 100 M80 62 L80 100", "#ddd6cc", 3)])
    hat(sheet, 6, 180, 74, (90, 64), [
        path("M6 52 Q20 72 90 72 Q160 72 174 52 Q160 66 130 62 L50 62 Q20 66 6 52 Z", brown),
        path("M52 64 Q46 14 70 12 Q90 24 110 12 Q134 14 128 64 Z", brown),
        path("M50 52 L130 52 L128 62 L52 62 Z", shade(brown, 0.65), line=0)])
    # Glasses: the table puts them at the head node, which sits 25 px below the eyes.
    hat(sheet, 7, 132, 47, (66, 50), [
        stroke_path("M4 18 L14 20 M118 20 L128 18", red, 5),
        stroke_path("M38 24 m-20 0 a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0", red, 6),
        stroke_path("M94 24 m-20 0 a20 20 0 1 0 40 0 a20 20 0 1 0 -40 0", red, 6),
        stroke_path("M58 22 Q66 14 74 22", red, 5),
        ellipse(30, 16, 6, 3, "#ffffff", line=0, rotate=-30),
        ellipse(86, 16, 6, 3, "#ffffff", line=0, rotate=-30)])
    hat(sheet, 8, 128, 55, (64, 50), [
        ellipse(70, 30, 58, 22, red, rotate=-6), rect(30, 38, 68, 14, shade(red, 0.85), r=7),
        limb(70, 8, 72, 2, 5, shade(red, 0.7))])
    hat(sheet, 9, 108, 72, (54, 66), [
        path("M10 66 L6 16 L30 40 L54 8 L78 40 L102 16 L98 66 Z", gold),
        rect(8, 54, 92, 16, shade(gold, 0.9), r=4),
        circle(6, 16, 5, red), circle(54, 8, 6, blue), circle(102, 16, 5, red),
        circle(54, 44, 7, red)])
    hat(sheet, 10, 140, 43, (70, 32), [
        stroke_path("M10 34 Q70 12 130 34", outline(green), 12), stroke_path("M10 34 Q70 12 130 34", green, 6)]
        + [circle(x, y, 11, c) for x, y, c in [(22, 30, pink), (46, 22, yellow), (70, 19, white),
                                               (94, 22, pink), (118, 30, yellow)]]
        + [circle(x, y, 4, c, line=0) for x, y, c in [(22, 30, yellow), (46, 22, red), (70, 19, yellow),
                                                      (94, 22, yellow), (118, 30, red)]])
    hat(sheet, 11, 92, 50, (46, 28), [
        path("M46 28 L8 8 Q2 28 8 48 Z", pink), path("M46 28 L84 8 Q90 28 84 48 Z", pink),
        circle(46, 28, 10, shade(pink, 0.85))])
    petals = [circle(30 + 14 * dx, 30 + 14 * dy, 12, "#f2709a")
              for dx, dy in [(0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)]]
    hat(sheet, 12, 60, 55, (30, 30), petals + [circle(30, 30, 9, yellow)])
    hat(sheet, 13, 62, 56, (31, 31), [poly(star_points(31, 32, 28, 12), yellow),
                                      circle(24, 26, 3, "#ffffff", line=0)])
    hat(sheet, 14, 60, 50, (30, 28), [path(heart_path(30, 30, 18), red),
                                      ellipse(18, 20, 4, 6, "#ffffff", line=0, rotate=30)])
    silver = "#cfd8e3"
    hat(sheet, 15, 116, 50, (58, 48), [
        path("M6 48 Q58 30 110 48 L104 40 L84 34 L72 18 L58 4 L44 18 L32 34 L12 40 Z", silver),
        circle(58, 24, 8, "#e84a8a"), circle(34, 38, 4, blue), circle(82, 38, 4, blue)])
    hat(sheet, 16, 128, 88, (64, 86), [
        rect(60, 10, 8, 16, "#8a8f99", r=3),
        ellipse(40, 10, 26, 7, red), ellipse(88, 10, 26, 7, blue),
        path("M14 86 Q14 26 64 26 Q114 26 114 86 Z", yellow),
        path("M64 26 Q114 26 114 86 L64 86 Z", green, line=0),
        stroke_path("M14 86 Q14 26 64 26 Q114 26 114 86 Z", outline(yellow), 3),
        circle(64, 10, 6, "#8a8f99")])
    orange = "#f7b030"
    hat(sheet, 17, 136, 76, (68, 68), [
        path("M20 66 Q20 10 68 10 Q116 10 116 66 Z", orange),
        rect(4, 60, 128, 14, shade(orange, 0.9), r=7),
        path("M56 12 Q68 8 80 12 L80 62 L56 62 Z", shade(orange, 1.3), line=0)])

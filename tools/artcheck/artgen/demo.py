"""The demo world's pictures: plain flat shapes without outlines, for trying the engine
(drag, drop targets, a flapping bird) apart from the town's look."""
from kit import circle, ellipse, rect, poly

ORANGE = "#f28c28"
PURPLE = "#8a4fc7"
LILAC = "#c89ef0"
BLUE = "#2f5fd0"
GREEN = "#2e9e44"
RED = "#e8453c"
SKY = "#8fd3f4"
MEADOW = "#6cbf4b"
SUN = "#ffd84d"
STAR = "#fff27a"
WHITE = "#ffffff"


def draw(sheet):
    sheet.save("demo/ball.svg", 160, 160, [circle(80, 80, 80, ORANGE, line=0),
                                           rect(0, 70, 160, 20, WHITE, line=0)])
    sheet.save("demo/bird_body.svg", 120, 80, [ellipse(60, 40, 60, 40, PURPLE, line=0),
                                               circle(90, 28, 8, WHITE, line=0)])
    sheet.save("demo/bird_wing.svg", 80, 40, [ellipse(40, 20, 40, 20, LILAC, line=0)])
    sheet.save("demo/blue_diamond.svg", 200, 200,
               [poly([(100, 0), (200, 100), (100, 200), (0, 100)], BLUE, line=0)])
    sheet.save("demo/green_square.svg", 200, 200, [rect(0, 0, 200, 200, GREEN, line=0)])
    sheet.save("demo/red_circle.svg", 200, 200, [circle(100, 100, 100, RED, line=0)])
    sheet.save("demo/sky.svg", 1920, 1080, [rect(0, 0, 1920, 1080, SKY, line=0),
                                            rect(0, 760, 1920, 320, MEADOW, line=0),
                                            circle(1660, 180, 90, SUN, line=0)])
    sheet.save("demo/star.svg", 40, 40, [poly([(20, 0), (25, 14), (40, 15), (28, 24), (32, 40), (20, 31),
                                               (8, 40), (12, 24), (0, 15), (15, 14)], STAR, line=0)])

#!/usr/bin/env python3
"""Draws the pictures of the studies (data/resources/pictures/studies/) and of the household variants
(data/resources/pictures/households/): a square tile in the subject's or household's colours with an
emblem on a light medallion. Only the standard library; the shapes are the glyph sheet's
(scripts/draw-glyph-sheet.py). The pictures are committed; the blueprints name them by location.

Run from the repository root: python3 scripts/make-school-home-pictures.py
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_glyphs_source = importlib.util.spec_from_file_location("glyphs", os.path.join(HERE, "draw-glyph-sheet.py"))
g = importlib.util.module_from_spec(_glyphs_source)
_glyphs_source.loader.exec_module(g)

SIZE = 256
ROOT = os.path.join("data", "resources", "pictures")
PAPER, INK = (250, 246, 232), (70, 70, 84)


def book():
    return [(g.box(12, 12, 52, 54, 4), g.BLUE_DARK), (g.box(16, 14, 50, 50, 2), PAPER), (g.box(12, 12, 20, 54, 3), g.BLUE),
            (g.segment(26, 24, 44, 24, 3), g.GREY), (g.segment(26, 32, 44, 32, 3), g.GREY), (g.segment(26, 40, 38, 40, 3), g.GREY)]


def abacus():
    layers = [(g.box(8, 8, 56, 56, 4), g.BROWN), (g.box(13, 13, 51, 51, 2), PAPER)]
    for row, y in enumerate((22, 32, 42)):
        layers.append((g.segment(13, y, 51, y, 2), g.GREY))
        for i in range(3 - row % 2):
            layers.append((g.circle(20 + i * 8 + row * 4, y, 4), (g.RED, g.BLUE, g.GREEN)[row]))
    return layers


def pencil():
    return [(g.polygon([(14, 50), (44, 12), (52, 18), (22, 56)]), g.YELLOW), (g.polygon([(14, 50), (22, 56), (10, 60)]), (236, 200, 160)),
            (g.polygon([(44, 12), (48, 7), (56, 13), (52, 18)]), g.PINK), (g.circle(48, 46, 7), g.RED), (g.circle(40, 54, 5), g.BLUE)]


def note():
    return [(g.circle(22, 48, 9), g.PURPLE), (g.circle(46, 42, 9), g.PURPLE), (g.segment(29, 14, 29, 48, 5), g.PURPLE),
            (g.segment(53, 8, 53, 42, 5), g.PURPLE), (g.polygon([(27, 10), (55, 4), (55, 14), (27, 20)]), g.PURPLE)]


def tree():
    return g.ICONS[33]


def hammer():
    return [(g.segment(20, 54, 40, 22, 6), g.BROWN), (g.polygon([(26, 14), (44, 6), (56, 24), (38, 32)]), g.GREY),
            (g.polygon([(26, 14), (32, 11), (44, 29), (38, 32)]), INK)]


def quill():
    return [(g.box(10, 34, 54, 56, 3), g.RED), (g.box(12, 38, 52, 52, 1), PAPER), (g.box(14, 28, 50, 36, 3), g.BLUE),
            (g.polygon([(30, 30), (50, 4), (56, 8), (36, 32)]), (236, 236, 240)), (g.segment(30, 30, 52, 6, 1.5), g.GREY)]


def shapes():
    return [(g.polygon([(8, 54), (30, 14), (52, 54)]), g.BLUE), (g.polygon([(17, 48), (30, 25), (43, 48)]), PAPER),
            (g.circle(46, 22, 11), g.ORANGE), (g.segment(10, 8, 24, 8, 4), g.RED), (g.segment(17, 1, 17, 15, 4), g.RED)]


def column():
    return [(g.polygon([(6, 22), (32, 6), (58, 22)]), (214, 200, 170)), (g.box(10, 50, 54, 58, 1), (214, 200, 170)),
            (g.box(14, 24, 20, 50), (236, 226, 200)), (g.box(29, 24, 35, 50), (236, 226, 200)), (g.box(44, 24, 50, 50), (236, 226, 200))]


def ball():
    return [(g.circle(32, 32, 25), g.WHITE), (g.ring(32, 32, 25, 3), INK), (g.star(32, 32, 10, 8, 5), INK),
            (g.segment(32, 22, 32, 8, 2.5), INK), (g.segment(41, 35, 54, 40, 2.5), INK), (g.segment(23, 35, 10, 40, 2.5), INK)]


def pot():
    return [(g.segment(22, 12, 20, 20, 3), g.GREY), (g.segment(32, 10, 30, 20, 3), g.GREY), (g.segment(42, 12, 40, 20, 3), g.GREY),
            (g.box(12, 26, 52, 54, 6), g.RED), (g.box(8, 24, 56, 30, 2), (180, 40, 50)), (g.segment(4, 34, 12, 34, 4), INK),
            (g.segment(52, 34, 60, 34, 4), INK)]


def magnet():
    return [(g.clip(g.ring(32, 30, 18, 12), g.box(0, 0, 64, 30)), g.RED), (g.box(8, 30, 20, 46), g.RED), (g.box(44, 30, 56, 46), g.RED),
            (g.box(8, 46, 20, 56), g.GREY), (g.box(44, 46, 56, 56), g.GREY), (g.polygon([(34, 36), (26, 50), (32, 50), (28, 62), (38, 46), (32, 46)]), g.YELLOW)]


def flask():
    return [(g.box(26, 6, 38, 26, 1), (220, 236, 244)), (g.polygon([(26, 24), (38, 24), (54, 56), (10, 56)]), (220, 236, 244)),
            (g.polygon([(18, 40), (46, 40), (54, 56), (10, 56)]), g.GREEN), (g.box(24, 4, 40, 9, 2), g.GREY),
            (g.circle(26, 48, 3), (200, 240, 200)), (g.circle(36, 44, 2), (200, 240, 200))]


def cell():
    return [(g.circle(32, 32, 25), (200, 236, 190)), (g.ring(32, 32, 25, 3), g.GREEN_DARK), (g.circle(36, 28, 9), g.PURPLE),
            (g.circle(20, 40, 3), g.GREEN), (g.circle(40, 46, 3), g.GREEN), (g.circle(22, 24, 2.5), g.GREEN)]


def plate():
    return [(g.circle(32, 36, 24), g.WHITE), (g.ring(32, 36, 16, 2), (220, 220, 226)), (g.circle(26, 34, 3), g.BROWN),
            (g.circle(36, 40, 2.5), g.BROWN), (g.circle(34, 30, 2), g.BROWN), (g.segment(6, 10, 6, 60, 3), g.GREY)]


def apple():
    return [(g.union(g.circle(24, 38, 17), g.circle(40, 38, 17)), g.RED), (g.segment(32, 20, 34, 10, 3), g.BROWN),
            (g.polygon([(34, 16), (46, 8), (50, 14), (38, 20)]), g.GREEN), (g.circle(22, 32, 4), (250, 150, 150))]


def cloche():
    return [(g.clip(g.circle(32, 46, 24), g.box(0, 0, 64, 46)), (210, 214, 222)), (g.box(4, 46, 60, 52, 2), g.GREY),
            (g.circle(32, 20, 4), g.GREY), (g.clip(g.circle(24, 40, 12), g.box(0, 0, 64, 36)), g.WHITE)]


def shirt(colour, patch=False, tie=False):
    layers = [(g.polygon([(20, 8), (32, 14), (44, 8), (58, 20), (50, 30), (46, 26), (46, 58), (18, 58), (18, 26), (14, 30), (6, 20)]), colour),
              (g.polygon([(26, 9), (32, 20), (38, 9)]), PAPER)]
    if patch:
        layers += [(g.box(22, 38, 32, 48, 1), g.ORANGE), (g.box(38, 28, 44, 34, 1), g.GREEN)]
    if tie:
        layers += [(g.polygon([(30, 16), (34, 16), (37, 46), (32, 52), (27, 46)]), g.RED)]
    return layers


def house(colour, extra):
    return [(g.polygon([(6, 32), (32, 8), (58, 32)]), colour), (g.box(12, 30, 52, 58, 2), (236, 226, 206)),
            (g.box(27, 40, 37, 58, 2), g.BROWN)] + extra


def sofa():
    return [(g.box(8, 26, 56, 46, 6), g.TEAL), (g.box(4, 32, 14, 52, 4), (30, 120, 130)), (g.box(50, 32, 60, 52, 4), (30, 120, 130)),
            (g.box(12, 40, 52, 50, 3), (70, 190, 200)), (g.segment(12, 54, 12, 58, 3), g.BROWN), (g.segment(52, 54, 52, 58, 3), g.BROWN)]


def shoe():
    return [(g.polygon([(8, 44), (10, 20), (24, 18), (30, 30), (56, 38), (58, 48), (8, 48)]), g.BLUE), (g.box(6, 46, 60, 54, 3), g.WHITE),
            (g.segment(22, 26, 30, 24, 2.5), g.WHITE), (g.segment(26, 32, 34, 30, 2.5), g.WHITE), (g.segment(40, 10, 56, 10, 3), g.GREY),
            (g.segment(44, 18, 60, 18, 3), g.GREY)]


def dumbbell():
    return [(g.segment(14, 32, 50, 32, 6), g.GREY), (g.box(8, 18, 18, 46, 3), INK), (g.box(46, 18, 56, 46, 3), INK),
            (g.box(2, 24, 10, 40, 2), INK), (g.box(54, 24, 62, 40, 2), INK)]


def trainer():
    return [(g.person(26, 30, 1.1), g.ORANGE), (g.segment(40, 40, 60, 40, 4), g.GREY), (g.box(38, 32, 44, 48, 2), INK),
            (g.box(56, 32, 62, 48, 2), INK), (g.circle(48, 14, 5), g.YELLOW), (g.segment(44, 14, 36, 20, 2), g.YELLOW)]


STUDIES = {
    "Reading": (book, (214, 232, 252), (150, 190, 236)),
    "Counting": (abacus, (255, 236, 200), (244, 196, 140)),
    "Drawing": (pencil, (252, 228, 236), (236, 160, 190)),
    "Music": (note, (236, 220, 250), (190, 160, 230)),
    "Nature": (tree, (226, 246, 220), (150, 210, 140)),
    "Crafts": (hammer, (240, 232, 220), (200, 170, 130)),
    "Literature": (quill, (250, 232, 220), (226, 170, 150)),
    "Mathematics": (shapes, (226, 236, 250), (160, 186, 230)),
    "History": (column, (244, 238, 222), (206, 190, 150)),
    "PhysicalEducation": (ball, (220, 244, 226), (120, 200, 140)),
    "HomeEconomics": (pot, (252, 236, 220), (236, 180, 140)),
    "Physics": (magnet, (232, 232, 246), (170, 170, 220)),
    "Chemistry": (flask, (220, 244, 240), (130, 204, 200)),
    "Biology": (cell, (232, 246, 214), (170, 214, 120)),
}

VARIANTS = {
    "Diet-Leftovers": (plate, (236, 232, 226), (190, 182, 170)),
    "Diet-HomeCooking": (pot, (252, 236, 220), (236, 180, 140)),
    "Diet-Balanced": (apple, (232, 246, 220), (170, 214, 130)),
    "Diet-Restaurants": (cloche, (252, 240, 214), (226, 190, 120)),
    "Clothes-HandMeDowns": (lambda: shirt((170, 150, 120), patch=True), (236, 232, 226), (190, 182, 170)),
    "Clothes-HighStreet": (lambda: shirt(g.BLUE), (220, 234, 250), (150, 186, 232)),
    "Clothes-Tailored": (lambda: shirt(g.DARK, tie=True), (236, 230, 244), (170, 156, 200)),
    "Housewares-BareRooms": (lambda: house(g.GREY, []), (236, 232, 226), (190, 182, 170)),
    "Housewares-CosyHome": (lambda: house(g.RED, [(g.box(15, 36, 23, 44, 1), g.YELLOW), (g.box(41, 36, 49, 44, 1), g.YELLOW)]),
                            (252, 230, 214), (232, 170, 130)),
    "Housewares-SmartHome": (lambda: house(g.TEAL, [(g.polygon([(44, 34), (38, 44), (43, 44), (40, 54), (48, 42), (43, 42)]), g.YELLOW),
                                                    (g.box(15, 36, 23, 44, 1), (150, 220, 250))]),
                             (220, 240, 246), (130, 196, 214)),
    "Sport-Couch": (sofa, (236, 232, 226), (190, 182, 170)),
    "Sport-Running": (shoe, (220, 236, 250), (150, 190, 236)),
    "Sport-Gym": (dumbbell, (232, 232, 240), (170, 172, 196)),
    "Sport-PersonalTrainer": (trainer, (255, 236, 210), (240, 190, 130)),
}


def over(base, colour, alpha):
    return tuple(base[i] + (colour[i] - base[i]) * alpha for i in range(3))


def draw(emblem, top, bottom):
    cx = cy = SIZE / 2
    radius = SIZE * 0.4
    scale = radius * 1.55 / 64
    ox, oy = cx - 32 * scale, cy - 32 * scale
    corner = g.box(0, 0, SIZE, SIZE, 28)
    layers = emblem()
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            alpha = g.clamp(0.5 - corner(px, py))
            colour = tuple(top[i] + (bottom[i] - top[i]) * py / SIZE for i in range(3))
            colour = over(colour, (255, 255, 255), 0.14 * g.clamp(0.5 - (math.hypot(px - 40, py - 36) - 46)))
            colour = over(colour, (0, 0, 0), 0.16 * g.clamp((radius + 8 - math.hypot(px - cx, py - cy - 5)) / 12))
            distance = math.hypot(px - cx, py - cy)
            colour = over(colour, (255, 253, 248), g.clamp(0.5 - (distance - radius)))
            if distance < radius:
                ux, uy = (px - ox) / scale, (py - oy) / scale
                for shape, paint in layers:
                    coverage = g.clamp(0.5 - shape(ux, uy) * scale)
                    if coverage > 0:
                        colour = over(colour, paint, coverage)
            pixels += bytes((round(colour[0]), round(colour[1]), round(colour[2]), round(alpha * 255)))
    return pixels


if __name__ == "__main__":
    for folder, table in (("studies", STUDIES), ("households", VARIANTS)):
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
        for name, (emblem, top, bottom) in table.items():
            g.write_png(os.path.join(ROOT, folder, name + ".png"), SIZE, SIZE, draw(emblem, top, bottom))

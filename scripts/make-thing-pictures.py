#!/usr/bin/env python3
"""Draws the pictures of the item catalog (data/resources/pictures/items/) and of the buffs and curses
(data/resources/pictures/buffs/): each thing on a rounded tile, each buff on a round badge, green and
gold for a buff, violet for a curse. Only the standard library; the shapes are the glyph sheet's
(scripts/draw-glyph-sheet.py) in its 64-unit cell, scaled up. The pictures are committed; pets are
pictured by their avatars (scripts/make-avatars.py).

Run from the repository root: python3 scripts/make-thing-pictures.py
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("glyphs", os.path.join(HERE, "draw-glyph-sheet.py"))
g = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(g)

SIZE = 256
SCALE = SIZE / 64
OUT = os.path.join("data", "resources", "pictures")

LEAF = (92, 170, 70)
LEAF_DARK = (46, 112, 44)
BIRCH, BIRCH_MARK = (240, 234, 220), (70, 62, 56)
CLOUD, CLOUD_DARK = (96, 96, 116), (64, 62, 82)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def clover(cx, cy, r):
    return g.union(g.circle(cx - r, cy - r, r * 1.05), g.circle(cx + r, cy - r, r * 1.05),
                   g.circle(cx - r, cy + r, r * 1.05), g.circle(cx + r, cy + r, r * 1.05))


# Items, each a list of (shape, colour) layers in the cell's units.
def lucky_coin():
    return [(g.circle(32, 32, 26), g.GOLD_DARK), (g.circle(32, 32, 21), g.GOLD), (g.ring(32, 32, 17, 1.5), g.GOLD_DARK),
            (clover(32, 30, 5), LEAF_DARK), (g.segment(32, 34, 36, 44, 2.5), LEAF_DARK)]


def running_shoes():
    upper = g.union(g.box(8, 22, 30, 46, 7), ellipse(40, 39, 17, 8), g.box(24, 33, 54, 46, 5))
    return [(g.box(6, 44, 58, 53, 4), g.WHITE), (g.box(6, 50, 58, 54, 2), g.GREY), (upper, g.RED),
            (g.segment(12, 40, 52, 40, 3.5), g.WHITE), (g.segment(26, 31, 31, 34, 2.5), g.WHITE),
            (g.segment(31, 29, 36, 32, 2.5), g.WHITE), (g.box(7, 22, 13, 44, 3), (180, 34, 46))]


def birch_wand():
    marks = [(g.segment(x - 2, y, x + 2, y - 1, 1.6), BIRCH_MARK) for x, y in ((20, 45), (27, 38), (34, 31), (40, 25))]
    return [(g.segment(12, 54, 44, 22, 7), BIRCH_MARK), (g.segment(12, 54, 44, 22, 5), BIRCH), *marks,
            (g.star(49, 15, 11, 4.5), g.YELLOW), (g.star(22, 14, 5, 2), (250, 236, 150)), (g.star(55, 36, 4, 1.6), (250, 236, 150))]


def pocket_phone():
    return [(g.box(18, 5, 46, 59, 7), g.DARK), (g.box(21, 11, 43, 49, 2), (90, 170, 230)),
            (g.box(24, 15, 32, 23, 2), g.WHITE), (g.box(34, 15, 40, 23, 2), (250, 214, 60)),
            (g.box(24, 27, 40, 30, 1), g.WHITE), (g.box(24, 34, 36, 37, 1), g.WHITE), (g.circle(32, 54, 2.8), g.GREY)]


def old_cookbook():
    return [(g.box(10, 10, 54, 56, 4), (120, 60, 40)), (g.box(14, 12, 52, 52, 2), (250, 240, 214)),
            (g.box(10, 10, 20, 56, 3), (150, 78, 50)), (g.box(24, 18, 46, 30, 3), (190, 70, 60)),
            (g.circle(35, 24, 4), (250, 236, 200)), (g.segment(26, 38, 46, 38, 2.5), g.GREY), (g.segment(26, 45, 40, 45, 2.5), g.GREY)]


def healing_herbs():
    leaves = []
    for x0, y0, x1, y1 in ((24, 54, 16, 14), (32, 54, 32, 8), (40, 54, 48, 14)):
        leaves.append((g.segment(x0, y0, x1, y1, 2.5), LEAF_DARK))
        for t in (0.3, 0.55, 0.8):
            lx, ly = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            leaves.append((ellipse(lx - 5, ly, 5, 3), LEAF))
            leaves.append((ellipse(lx + 5, ly - 1, 5, 3), LEAF))
    return leaves + [(g.box(22, 44, 42, 49, 2), (200, 150, 80)), (g.circle(32, 8, 3), (240, 230, 120))]


# Buffs and curses.
def cloud_with_lightning():
    return [(g.union(g.circle(22, 28, 10), g.circle(34, 22, 13), g.circle(45, 29, 9), g.box(14, 28, 52, 38, 5)), CLOUD),
            (g.polygon([(34, 34), (24, 48), (32, 48), (27, 60), (42, 43), (34, 43), (38, 34)]), g.YELLOW),
            (g.segment(16, 42, 13, 48, 2.5), (140, 170, 230)), (g.segment(48, 40, 45, 46, 2.5), (140, 170, 230))]


def debt():
    return [(g.circle(28, 28, 20), g.GOLD_DARK), (g.circle(28, 28, 16), g.GOLD), (g.segment(28, 17, 28, 39, 3.5), g.GOLD_DARK),
            (g.ring(28, 24, 5, 3), g.GOLD_DARK), (g.ring(28, 32, 5, 3), g.GOLD_DARK),
            (g.polygon([(44, 34), (56, 34), (56, 46), (62, 46), (50, 60), (38, 46), (44, 46)]), g.RED)]


def dumbbell():
    return [(g.box(14, 29, 50, 35, 2), g.GREY), (g.box(8, 18, 18, 46, 3), g.DARK), (g.box(46, 18, 56, 46, 3), g.DARK),
            (g.box(3, 24, 9, 40, 2), g.DARK), (g.box(55, 24, 61, 40, 2), g.DARK)]


def gossip():
    bubble = g.union(ellipse(24, 26, 18, 13), g.polygon([(14, 34), (10, 46), (24, 37)]))
    other = g.union(ellipse(44, 38, 15, 11), g.polygon([(50, 45), (56, 56), (42, 48)]))
    dots = [(g.circle(x, 26, 2.6), g.DARK) for x in (16, 24, 32)]
    return [(bubble, g.WHITE), *dots, (other, g.PINK), (g.segment(38, 38, 50, 38, 3), g.WHITE)]


def bulb():
    return [(g.circle(32, 26, 18), g.YELLOW), (g.box(25, 38, 39, 50, 3), g.GREY), (g.segment(26, 54, 38, 54, 4), g.GREY),
            (g.segment(32, 24, 32, 40, 2.5), g.GOLD_DARK), (g.circle(26, 20, 4), (255, 250, 210))] + \
           [(g.segment(32 + 22 * math.cos(a), 26 + 22 * math.sin(a), 32 + 28 * math.cos(a), 26 + 28 * math.sin(a), 3), g.YELLOW)
            for a in (-math.pi / 2, -math.pi / 4, -3 * math.pi / 4, 0, math.pi)]


def lucky_charm():
    return [(g.segment(32, 34, 42, 58, 4), LEAF_DARK), (clover(32, 28, 10), LEAF), (g.circle(32, 28, 4), LEAF_DARK)]


def tree():
    return [(g.box(28, 36, 36, 58, 2), g.BROWN), (g.union(g.circle(32, 24, 15), g.circle(20, 32, 10), g.circle(44, 32, 10)), LEAF),
            (g.circle(26, 20, 4), (140, 210, 110)), (g.box(14, 56, 50, 60, 2), LEAF_DARK)]


def shield():
    outline = g.polygon([(32, 6), (54, 14), (52, 36), (32, 58), (12, 36), (10, 14)])
    inner = g.polygon([(32, 11), (49, 17), (47, 35), (32, 52), (17, 35), (15, 17)])
    return [(outline, g.BLUE_DARK), (inner, g.BLUE), (g.segment(22, 31, 29, 39, 5), g.WHITE), (g.segment(29, 39, 43, 23, 5), g.WHITE)]


def nervous_book():
    return [(g.box(8, 20, 44, 54, 4), g.BLUE_DARK), (g.box(12, 22, 42, 50, 2), (250, 246, 232)), (g.box(8, 20, 16, 54, 3), g.BLUE),
            (g.segment(20, 30, 38, 30, 2.5), g.GREY), (g.segment(20, 37, 38, 37, 2.5), g.GREY),
            (g.union(g.circle(50, 22, 7), g.polygon([(50, 6), (43.5, 19), (56.5, 19)])), (110, 180, 240)), (g.circle(48, 23, 2), g.WHITE)]


ITEMS = {
    "LuckyCoin": (lucky_coin, (255, 246, 214), (240, 214, 140)),
    "RunningShoes": (running_shoes, (232, 240, 250), (176, 200, 232)),
    "BirchWand": (birch_wand, (110, 90, 170), (50, 36, 100)),
    "PocketPhone": (pocket_phone, (230, 236, 244), (170, 184, 206)),
    "OldCookbook": (old_cookbook, (252, 236, 220), (226, 180, 140)),
    "HealingHerbs": (healing_herbs, (230, 246, 226), (160, 210, 150)),
}

BUFF = ((236, 248, 222), (150, 206, 130))
CURSE = ((196, 176, 228), (84, 56, 130))
BUFFS = {
    "CurseOfMisfortune": (cloud_with_lightning, CURSE),
    "DebtCurse": (debt, CURSE),
    "GossipCurse": (gossip, CURSE),
    "Fitness": (dumbbell, BUFF),
    "Inspiration": (bulb, BUFF),
    "LuckyCharm": (lucky_charm, BUFF),
    "Maturity": (tree, BUFF),
    "Protection": (shield, BUFF),
    "SchoolNerves": (nervous_book, ((250, 232, 214), (226, 170, 120))),
}


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def over(base, colour, alpha):
    return tuple(base[i] + (colour[i] - base[i]) * alpha for i in range(3))


def draw(emblem, top, bottom, backdrop):
    # The emblem fills the middle four fifths of the picture.
    inner, offset = 0.8 * SCALE, 0.1 * SIZE
    layers = emblem()
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            ux, uy = px / SCALE, py / SCALE
            alpha = g.clamp(0.5 - backdrop(ux, uy) * SCALE)
            colour = mix(top, bottom, py / SIZE)
            # A soft light from the upper left.
            colour = over(colour, (255, 255, 255), 0.25 * g.clamp(1 - math.hypot(ux - 18, uy - 14) / 30))
            ex, ey = (px - offset) / inner, (py - offset) / inner
            for shape, paint in layers:
                coverage = g.clamp(0.5 - shape(ex, ey) * inner)
                if coverage > 0:
                    colour = over(colour, paint, coverage)
            pixels += bytes((round(colour[0]), round(colour[1]), round(colour[2]), round(alpha * 255)))
    return pixels


if __name__ == "__main__":
    tile = g.box(1, 1, 63, 63, 12)
    badge = g.circle(32, 32, 31)
    for folder, table, backdrop in (("items", ITEMS, tile), ("buffs", BUFFS, badge)):
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        for name, entry in table.items():
            emblem, (top, bottom) = (entry[0], entry[1:]) if folder == "items" else (entry[0], entry[1])
            g.write_png(os.path.join(OUT, folder, name + ".png"), SIZE, SIZE, draw(emblem, top, bottom, backdrop))

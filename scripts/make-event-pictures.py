#!/usr/bin/env python3
"""Draws the pictures of the game events (data/resources/pictures/events/), one per group of events:
a banner in the group's colours with its emblem on a light medallion. Only the standard library; the
shapes are the glyph sheet's (scripts/draw-glyph-sheet.py), scaled up. The pictures are committed.

Run from the repository root: python3 scripts/make-event-pictures.py
With --assign, every event blueprint of the bundles that has no picture gets its group's, as a
PictureComponent line after its TypeComponent line; events that have one keep it.
"""

import importlib.util
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("glyphs", os.path.join(HERE, "draw-glyph-sheet.py"))
g = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(g)

WIDTH, HEIGHT = 480, 240
OUT = os.path.join("data", "resources", "pictures", "events")
BUNDLES = [os.path.join("data", "AssetBundles", name) for name in ("gameevents.json", "jobevents.json")]


def book():
    return [(g.box(12, 12, 52, 54, 4), g.BLUE_DARK), (g.box(16, 14, 50, 50, 2), (250, 246, 232)),
            (g.box(12, 12, 20, 54, 3), g.BLUE), (g.segment(26, 24, 44, 24, 3), g.GREY), (g.segment(26, 32, 44, 32, 3), g.GREY),
            (g.segment(26, 40, 38, 40, 3), g.GREY)]


def blocks():
    return [(g.box(8, 34, 30, 56, 3), g.RED), (g.box(34, 34, 56, 56, 3), g.BLUE), (g.box(21, 10, 43, 32, 3), g.YELLOW),
            (g.circle(19, 45, 4), g.WHITE), (g.circle(45, 45, 4), g.WHITE), (g.circle(32, 21, 4), g.WHITE)]


def note():
    return [(g.circle(22, 48, 9), g.PURPLE), (g.circle(46, 42, 9), g.PURPLE), (g.segment(29, 14, 29, 48, 5), g.PURPLE),
            (g.segment(53, 8, 53, 42, 5), g.PURPLE), (g.polygon([(27, 10), (55, 4), (55, 14), (27, 20)]), g.PURPLE)]


def plane():
    return [(g.polygon([(6, 30), (58, 10), (36, 56), (30, 38)]), g.TEAL), (g.polygon([(30, 38), (58, 10), (26, 52)]), (30, 120, 130))]


def house():
    return [(g.polygon([(6, 32), (32, 8), (58, 32)]), g.RED), (g.box(12, 30, 52, 58, 2), g.ORANGE), (g.box(27, 40, 37, 58, 2), g.BROWN),
            (g.box(16, 36, 24, 44, 1), g.WHITE), (g.box(40, 36, 48, 44, 1), g.WHITE)]


def teacup():
    return [(g.segment(24, 8, 22, 20, 3), g.GREY), (g.segment(34, 6, 32, 20, 3), g.GREY),
            (g.ring(48, 38, 7, 5), g.BROWN), (g.clip(g.circle(30, 30, 20), g.box(0, 28, 64, 64)), g.BROWN),
            (g.box(8, 26, 52, 30, 2), g.BROWN), (g.box(10, 52, 50, 57, 2), (110, 68, 36))]


def hearts():
    return g.ICONS[31]


def briefcase():
    return g.ICONS[28]


def coin():
    return g.ICONS[1]


def moon():
    return [(g.cut(g.circle(28, 34, 22), g.circle(38, 28, 18)), g.YELLOW), (g.star(48, 14, 9, 3.5), g.YELLOW),
            (g.star(52, 44, 6, 2.5), (250, 236, 150)), (g.star(14, 12, 5, 2), (250, 236, 150))]


def paw():
    return g.ICONS[34]


def health():
    return [(g.heart(32, 32, 52), g.RED), (g.box(28, 18, 36, 46, 1.5), g.WHITE), (g.box(18, 28, 46, 36, 1.5), g.WHITE)]


def candle():
    return [(g.union(g.circle(32, 20, 6), g.polygon([(32, 4), (26.5, 18), (37.5, 18)])), g.ORANGE), (g.circle(32, 20, 3), g.YELLOW),
            (g.segment(32, 26, 32, 30, 2), g.DARK), (g.box(24, 30, 40, 58, 3), (246, 240, 226)), (g.box(16, 56, 48, 60, 2), g.GREY)]


def friends():
    return g.ICONS[4]


def spark():
    return [(g.star(32, 32, 28, 12), g.GOLD), (g.star(32, 32, 14, 6), g.YELLOW)]


# Each group: its emblem and its two background colours (top, bottom).
GROUPS = {
    "childhood": (blocks, (255, 236, 200), (244, 196, 140)),
    "school": (book, (214, 232, 252), (150, 190, 236)),
    "teen": (note, (236, 220, 250), (190, 160, 230)),
    "youth": (plane, (210, 244, 240), (130, 204, 200)),
    "home": (house, (252, 228, 210), (230, 164, 130)),
    "elder": (teacup, (240, 232, 220), (200, 182, 160)),
    "love": (hearts, (252, 222, 234), (236, 150, 186)),
    "work": (briefcase, (232, 226, 214), (180, 160, 130)),
    "money": (coin, (252, 244, 200), (232, 200, 110)),
    "magic": (moon, (90, 70, 150), (40, 30, 90)),
    "pet": (paw, (236, 246, 220), (176, 210, 140)),
    "health": (health, (226, 246, 236), (150, 214, 180)),
    "farewell": (candle, (200, 204, 214), (120, 126, 144)),
    "friends": (friends, (255, 240, 214), (240, 196, 130)),
    "event": (spark, (226, 232, 244), (160, 176, 210)),
}

# The first rule whose pattern matches an event's id names its group; the rest show "event".
RULES = [
    ("farewell", r"^Death\.|^Followup\.Eulogy$|^Plot\.Disappearance$"),
    ("magic", r"Magic|Ancestry|^Plot\.StrangeLetter$|FortuneTeller|^Random\.BlackCat$|FourLeafClover|^CleansingRitual$"),
    ("pet", r"Kitten|\.Cat\.|Puppy|^Pet\."),
    ("love", r"^Interaction\.|^Followup\.(Gift|Argue|Kiss|Night|Flirt|Breakfast|Confess)\.|^Plot\.(FirstLove|Reunion)$|"
             r"^Followup\.(FirstDate|DateWent\w+|Proposal\w+)$|\.Teen\.Crush|\.Young\.Wedding"),
    ("work", r"^Job\.|^Random\.OddJobs$|^Followup\.(SummerJob|Apprenticeship)$|Mentor|\.Adult\.Promotion|\.Teen\.Job"),
    ("money", r"Wallet|Inheritance|FleaMarket|^Item\.Sell$|Debt|Lottery|Investment"),
    ("health", r"^Random\.(CaughtCold|StrangerCollapses)$|NewGym|Checkup|Illness|Knees|\.Old\.Fall|Marathon|Diet|"
               r"\.Teen\.Gym|^Item\.BrewHerbalTea$|^Course\.FirstAid$"),
    ("school", r"\.School\.|^Age\.FirstSchoolDay$|^SchoolYearEnd$|^Course\.|\.Teen\.Exam|\.Young\.Course|NewClassmate|"
               r"^Followup\.SchoolFriend$|^Item\.ReadCookbook$"),
    ("friends", r"Musician|OldFriend|^RumoursFade$|^ReputationRestored$|\.Adult\.Reunion|^Plot\.NewNeighbours$|"
                r"\.Adult\.Neighbour|\.Young\.(Roommate|Stranger)|\.Teen\.Party"),
    ("home", r"Burglary|^Plot\.Storm$|\.Young\.Flat|\.Adult\."),
    ("childhood", r"\.Toddler\.|^Age\.Birth$"),
    ("teen", r"\.Teen\.|^Age\.ComingOfAge$"),
    ("youth", r"\.Young\."),
    ("elder", r"\.Later\.|\.Old\.|^Age\.Retirement$"),
]


def group_of(event_id):
    for group, pattern in RULES:
        if re.search(pattern, event_id):
            return group
    return "event"


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def over(base, colour, alpha):
    return tuple(base[i] + (colour[i] - base[i]) * alpha for i in range(3))


def draw(emblem, top, bottom):
    dark = sum(top) < 400
    medallion = (60, 50, 110) if dark else (255, 253, 248)
    cx, cy, radius = WIDTH / 2, HEIGHT / 2 + 4, 92.0
    # The glyph's 64-unit cell, scaled into the medallion.
    scale, ox, oy = 2.3, cx - 32 * 2.3, cy - 32 * 2.3
    layers = emblem()
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            px, py = x + 0.5, y + 0.5
            colour = mix(top, bottom, py / HEIGHT)
            # Soft circles in the corners, the same on every picture.
            for bx, by, br in ((40, 30, 70), (440, 200, 90), (400, 20, 36)):
                colour = over(colour, (255, 255, 255), 0.12 * g.clamp(0.5 - (math.hypot(px - bx, py - by) - br)))
            distance = math.hypot(px - cx, py - cy)
            colour = over(colour, (0, 0, 0), 0.18 * g.clamp((radius + 10 - math.hypot(px - cx, py - cy - 6)) / 14))
            colour = over(colour, medallion, g.clamp(0.5 - (distance - radius)))
            if distance < radius:
                ux, uy = (px - ox) / scale, (py - oy) / scale
                for shape, paint in layers:
                    coverage = g.clamp(0.5 - shape(ux, uy) * scale)
                    if coverage > 0:
                        colour = over(colour, paint, coverage)
            row += bytes((round(colour[0]), round(colour[1]), round(colour[2]), 255))
        rows.append(row)
    return b"".join(rows)


def assign():
    line = re.compile(r'^(\s*)\{"component": "TypeComponent", "value": \{"alias": 10021\}\},\s*$')
    for bundle in BUNDLES:
        with open(bundle, encoding="utf-8") as source:
            lines = source.read().split("\n")
        out, event_id, changed = [], None, 0
        for index, text in enumerate(lines):
            found = re.match(r'^\s*"id": "([^"]+)",\s*$', text)
            if found:
                event_id = found.group(1)
            out.append(text)
            match = line.match(text)
            if match and event_id and '"PictureComponent"' not in lines[index + 1]:
                picture = "pictures/events/" + group_of(event_id) + ".png"
                out.append(match.group(1) + '{"component": "PictureComponent", "value": {"picture": "' + picture + '"}},')
                changed += 1
        with open(bundle, "w", encoding="utf-8") as target:
            target.write("\n".join(out))
        print(bundle + ": " + str(changed) + " pictures assigned")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, (emblem, top, bottom) in GROUPS.items():
        pixels = draw(emblem, top, bottom)
        g.write_png(os.path.join(OUT, name + ".png"), WIDTH, HEIGHT, pixels)
    if "--assign" in sys.argv[1:]:
        assign()

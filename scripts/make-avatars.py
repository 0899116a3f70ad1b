#!/usr/bin/env python3
"""Draws the game's avatar and skill pictures (small PNGs) into data/resources/pictures/.

Run from the repository root: python3 scripts/make-avatars.py
Only the standard library is used; the pictures are plain shapes, the same on every run.
"""

import math
import os
import struct
import zlib

SIZE = 64
OUT = os.path.join("data", "resources", "pictures")


def png(path, pixels):
    """Writes rows of (r, g, b, a) tuples as an RGBA PNG."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


class Canvas:
    def __init__(self, background):
        self.pixels = [[background for _ in range(SIZE)] for _ in range(SIZE)]

    def put(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = colour

    def ellipse(self, cx, cy, rx, ry, colour, upper_only=False):
        for y in range(SIZE):
            for x in range(SIZE):
                dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1 and (not upper_only or y + 0.5 <= cy):
                    self.put(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.put(x, y, colour)

    def triangle(self, points, colour):
        (ax, ay), (bx, by), (cx, cy) = points
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5, y + 0.5
                d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by)
                d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy)
                d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay)
                negative = d1 < 0 or d2 < 0 or d3 < 0
                positive = d1 > 0 or d2 > 0 or d3 > 0
                if not (negative and positive):
                    self.put(x, y, colour)

    def save(self, name):
        png(os.path.join(OUT, name), self.pixels)


SKIN = (238, 196, 160, 255)
EYE = (40, 40, 56, 255)
SHIRTS = {"male": (70, 110, 180, 255), "female": (190, 80, 120, 255), "any": (90, 150, 90, 255)}
BACKGROUNDS = {"male": (214, 228, 246, 255), "female": (248, 222, 232, 255), "any": (222, 240, 220, 255)}
# Age step: (head scale, hair colour, the oldest age it shows in the data).
HUMAN_STEPS = [
    ("baby", 0.70, (150, 110, 70, 255)),
    ("child", 0.82, (120, 80, 40, 255)),
    ("teen", 0.92, (100, 64, 30, 255)),
    ("adult", 1.00, (80, 50, 25, 255)),
    ("middle", 1.00, (120, 110, 100, 255)),
    ("elder", 1.00, (215, 215, 215, 255)),
]


def human(style, step, scale, hair):
    canvas = Canvas(BACKGROUNDS[style])
    cx, head_y = SIZE / 2, SIZE * 0.42
    r = 15 * scale
    canvas.ellipse(cx, SIZE + 6, 24 * scale, 22 * scale, SHIRTS[style])
    canvas.ellipse(cx, head_y, r, r * 1.1, SKIN)
    if step != "baby":
        canvas.ellipse(cx, head_y - r * 0.15, r * 1.05, r * 1.05, hair, upper_only=True)
        if style == "female":
            canvas.rect(cx - r * 1.05, head_y - r * 0.2, cx - r * 0.7, head_y + r * 1.1, hair)
            canvas.rect(cx + r * 0.7, head_y - r * 0.2, cx + r * 1.05, head_y + r * 1.1, hair)
    canvas.ellipse(cx - r * 0.38, head_y + r * 0.1, 1.8, 2.2, EYE)
    canvas.ellipse(cx + r * 0.38, head_y + r * 0.1, 1.8, 2.2, EYE)
    canvas.rect(cx - r * 0.3, head_y + r * 0.55, cx + r * 0.3, head_y + r * 0.55 + 1.5, (170, 90, 80, 255))
    if step == "elder":
        canvas.rect(cx - r * 0.6, head_y - r * 0.25, cx + r * 0.6, head_y - r * 0.25 + 1, (160, 130, 110, 255))
    canvas.save(f"avatars/human-{style}-{step}.png")


def cat(step, scale, fur):
    canvas = Canvas((250, 240, 214, 255))
    cx, head_y = SIZE / 2, SIZE * 0.55
    r = 17 * scale
    canvas.triangle([(cx - r, head_y - r * 0.2), (cx - r * 0.9, head_y - r * 1.4), (cx - r * 0.2, head_y - r * 0.8)], fur)
    canvas.triangle([(cx + r, head_y - r * 0.2), (cx + r * 0.9, head_y - r * 1.4), (cx + r * 0.2, head_y - r * 0.8)], fur)
    canvas.ellipse(cx, head_y, r, r * 0.9, fur)
    canvas.ellipse(cx - r * 0.4, head_y - r * 0.1, 2.5, 3.2, (90, 160, 60, 255))
    canvas.ellipse(cx + r * 0.4, head_y - r * 0.1, 2.5, 3.2, (90, 160, 60, 255))
    canvas.triangle([(cx - 2, head_y + r * 0.25), (cx + 2, head_y + r * 0.25), (cx, head_y + r * 0.4)], (200, 100, 110, 255))
    canvas.save(f"avatars/cat-{step}.png")


def skill_icon(name, colour, draw):
    canvas = Canvas((0, 0, 0, 0))
    canvas.ellipse(SIZE / 2, SIZE / 2, 30, 30, colour)
    draw(canvas)
    canvas.save(f"skills/{name}.png")


def main():
    for style in ("male", "female", "any"):
        for step, scale, hair in HUMAN_STEPS:
            human(style, step, scale, hair)
    for step, scale, fur in (("kitten", 0.75, (230, 150, 60, 255)), ("adult", 1.0, (210, 120, 40, 255)),
                             ("old", 1.0, (170, 140, 120, 255))):
        cat(step, scale, fur)

    white = (255, 255, 255, 255)
    skill_icon("carpentry", (150, 100, 50, 255), lambda c: (c.rect(18, 28, 46, 36, white), c.rect(40, 20, 46, 44, white)))
    skill_icon("cooking", (200, 90, 50, 255), lambda c: (c.ellipse(32, 36, 14, 8, white), c.rect(44, 33, 56, 37, white)))
    skill_icon("mathematics", (60, 90, 170, 255), lambda c: (c.rect(20, 30, 44, 34, white), c.rect(30, 20, 34, 44, white)))
    skill_icon("alchemy", (120, 60, 170, 255),
               lambda c: c.triangle([(32, 16), (46, 46), (18, 46)], white))
    print("pictures written to", OUT)


if __name__ == "__main__":
    main()

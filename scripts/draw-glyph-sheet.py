#!/usr/bin/env python3
"""Draws the glyph sheet of the rich text (data/resources/ui/Glyphs.png): 8 columns of 64-pixel cells,
one icon per index the game's Glyphs name. Only the standard library: shapes by signed distance,
anti-aliased, written as an RGBA PNG. Run again after changing an icon; the PNG is committed."""

import math
import struct
import sys
import zlib

CELL = 64
COLUMNS = 8
ROWS = 5


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


# Signed distances in pixels (negative inside), in cell coordinates from 0 to 64.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def segment(x0, y0, x1, y1, width):
    def d(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2
    return d


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def clip(shape, keep):
    return lambda x, y: max(shape(x, y), keep(x, y))


def heart(cx, cy, size):
    s = size / 2
    return union(circle(cx - s * 0.5, cy - s * 0.25, s * 0.55), circle(cx + s * 0.5, cy - s * 0.25, s * 0.55),
                 polygon([(cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.05)]))


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def person(cx, cy, scale=1.0):
    return union(circle(cx, cy - 10 * scale, 8 * scale),
                 clip(circle(cx, cy + 18 * scale, 15 * scale), box(0, 0, 64, cy + 14 * scale)))


GOLD, GOLD_DARK = (242, 184, 36), (196, 132, 18)
BLUE, BLUE_DARK = (52, 128, 230), (30, 80, 170)
RED, PINK = (222, 50, 60), (240, 110, 160)
GREEN, GREEN_DARK = (60, 176, 80), (30, 120, 50)
PURPLE, GREY = (140, 70, 190), (130, 136, 146)
WHITE, DARK, BROWN = (255, 255, 255), (50, 50, 60), (150, 96, 52)
ORANGE, TEAL, YELLOW = (240, 140, 40), (40, 160, 170), (250, 214, 60)


def gear():
    teeth = [segment(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 32 + 25 * math.cos(a), 32 + 25 * math.sin(a), 9)
             for a in (i * math.pi / 4 for i in range(8))]
    return cut(union(circle(32, 32, 19), *teeth), circle(32, 32, 7))


ICONS = {
    0: [(union(ring(21, 32, 10, 6), ring(43, 32, 10, 6)), BLUE_DARK)],
    1: [(circle(32, 32, 26), GOLD_DARK), (circle(32, 32, 21), GOLD),
        (ring(32, 26, 6, 4), GOLD_DARK), (ring(32, 38, 6, 4), GOLD_DARK), (segment(32, 14, 32, 50, 4), GOLD_DARK)],
    2: [(polygon([(38, 4), (14, 36), (30, 36), (24, 60), (50, 26), (34, 26)]), BLUE)],
    3: [(heart(30, 34, 44), PINK), (star(50, 14, 10, 3, 4, 0), YELLOW)],
    4: [(person(22, 30, 0.9), ORANGE), (person(42, 30, 0.9), GOLD_DARK)],
    10: [(circle(32, 32, 27), YELLOW), (circle(23, 25, 4), DARK), (circle(41, 25, 4), DARK),
         (clip(ring(32, 32, 15, 4), box(0, 36, 64, 64)), DARK)],
    11: [(box(6, 6, 58, 58, 12), WHITE), (box(26, 12, 38, 52, 2), RED), (box(12, 26, 52, 38, 2), RED),
         (cut(box(6, 6, 58, 58, 12), box(10, 10, 54, 54, 9)), RED)],
    12: [(circle(32, 26, 19), YELLOW), (box(24, 40, 40, 54, 3), GREY), (segment(26, 58, 38, 58, 4), GREY),
         (segment(32, 22, 32, 40, 3), GOLD_DARK)],
    13: [(circle(32, 32, 27), DARK), (clip(circle(32, 32, 25), box(32, 0, 64, 64)), WHITE),
         (circle(32, 19.5, 12.5), WHITE), (circle(32, 44.5, 12.5), DARK), (circle(32, 19.5, 4), DARK),
         (circle(32, 44.5, 4), WHITE)],
    14: [(star(32, 34, 28, 12), PURPLE), (star(32, 34, 14, 6), (200, 160, 240))],
    15: [(union(circle(32, 40, 18), polygon([(32, 4), (15, 34), (49, 34)])), BLUE),
         (circle(25, 42, 5), (150, 200, 250))],
    17: [(clip(ring(32, 46, 26, 6), box(0, 0, 64, 46)), RED), (clip(ring(32, 46, 20, 6), box(0, 0, 64, 46)), ORANGE),
         (clip(ring(32, 46, 14, 6), box(0, 0, 64, 46)), GREEN), (clip(ring(32, 46, 8, 6), box(0, 0, 64, 46)), BLUE)],
    18: [(heart(32, 32, 52), RED), (circle(22, 24, 5), (250, 150, 160))],
    21: [(circle(32, 32, 27), BLUE), (clip(ring(32, 24, 9, 6), union(box(0, 0, 64, 24), box(32, 0, 64, 32))), WHITE),
         (segment(38, 31, 32, 36, 6), WHITE), (segment(32, 36, 32, 40, 6), WHITE), (circle(32, 48, 3.5), WHITE)],
    22: [(gear(), GREY)],
    23: [(circle(32, 32, 22), GREY), (circle(32, 32, 8), WHITE)],
    24: [(circle(32, 28, 22), PURPLE), (box(20, 38, 44, 54, 4), PURPLE), (circle(24, 27, 6), DARK),
         (circle(40, 27, 6), DARK), (segment(28, 46, 28, 52, 2.5), DARK), (segment(36, 46, 36, 52, 2.5), DARK)],
    25: [(union(circle(32, 24, 18), box(14, 24, 50, 58)), GREY), (segment(32, 16, 32, 40, 5), WHITE),
         (segment(24, 24, 40, 24, 5), WHITE), (box(6, 56, 58, 62, 2), GREEN_DARK)],
    27: [(person(32, 28, 1.4), TEAL)],
    28: [(cut(box(22, 8, 42, 22, 5), box(27, 13, 37, 22, 2)), BROWN), (box(6, 18, 58, 56, 6), BROWN),
         (segment(6, 34, 58, 34, 3), (110, 68, 36)), (box(28, 30, 36, 39, 1), GOLD)],
    29: [(ring(23, 32, 13, 6), GREY), (ring(41, 32, 13, 6), DARK)],
    31: [(heart(25, 30, 34), PINK), (heart(40, 38, 34), RED)],
    33: [(segment(32, 34, 40, 60, 4), GREEN_DARK), (circle(22, 22, 11), GREEN), (circle(42, 22, 11), GREEN),
         (circle(22, 42, 11), GREEN), (circle(42, 42, 11), GREEN), (circle(32, 32, 5), GREEN_DARK)],
    34: [(circle(32, 42, 14), BROWN), (circle(14, 28, 7), BROWN), (circle(25, 16, 7), BROWN),
         (circle(39, 16, 7), BROWN), (circle(50, 28, 7), BROWN)],
    35: [(box(8, 24, 56, 58, 4), RED), (box(5, 18, 59, 28, 3), (240, 80, 90)), (box(28, 18, 36, 58), YELLOW),
         (ring(24, 13, 6, 4), YELLOW), (ring(40, 13, 6, 4), YELLOW)],
    36: [(circle(32, 32, 27), GREEN), (segment(18, 33, 28, 43, 7), WHITE), (segment(28, 43, 46, 22, 7), WHITE)],
}


def render():
    width, height = CELL * COLUMNS, CELL * ROWS
    pixels = bytearray(width * height * 4)
    for index, layers in ICONS.items():
        ox, oy = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        for y in range(CELL):
            for x in range(CELL):
                r = g = b = a = 0.0
                for shape, color in layers:
                    coverage = clamp(0.5 - shape(x + 0.5, y + 0.5))
                    if coverage <= 0:
                        continue
                    # "Over" composition of the layer on what is below.
                    out = coverage + a * (1 - coverage)
                    r = (color[0] * coverage + r * a * (1 - coverage)) / out
                    g = (color[1] * coverage + g * a * (1 - coverage)) / out
                    b = (color[2] * coverage + b * a * (1 - coverage)) / out
                    a = out
                offset = ((oy + y) * width + ox + x) * 4
                pixels[offset:offset + 4] = bytes((round(r), round(g), round(b), round(a * 255)))
    return width, height, pixels


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "data/resources/ui/Glyphs.png"
    write_png(target, *render())

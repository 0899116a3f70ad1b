#!/usr/bin/env python3
"""Draws the game-services pictures of the settings into data/resources/pictures/settings/: a game
controller in colour while the player is signed in and greyed, crossed out, while signed out.

Run from the repository root: python3 scripts/make-settings-pictures.py
Only the standard library is used; the pictures are plain shapes, the same on every run.
"""

import math
import os
import struct
import zlib

OUT = os.path.join("data", "resources", "pictures", "settings")
SIZE = 192
EDGE = 1.4


def png(path, width, height, pixel):
    """Writes an RGBA PNG whose pixel (x, y) is pixel(x, y) as (r, g, b, a) floats from 0 to 1."""
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            row.extend(max(0, min(255, round(c * 255))) for c in pixel(x + 0.5, y + 0.5))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(data)


def coverage(distance):
    """Anti-aliased edge: 1 inside (distance < 0), 0 outside."""
    return max(0.0, min(1.0, 0.5 - distance / EDGE))


def box(x, y, cx, cy, hw, hh, radius=0.0):
    """Signed distance to a rounded rectangle."""
    qx, qy = abs(x - cx) - hw + radius, abs(y - cy) - hh + radius
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def controller(body_rgb, detail_rgb, crossed):
    def pixel(x, y):
        c = SIZE / 2
        # The body: a wide rounded bar with a grip hanging at each end.
        body = min(box(x, y, c, c - 6, 72, 34, 30), circle(x, y, c - 50, c + 26, 28), circle(x, y, c + 50, c + 26, 28))
        alpha = coverage(body)
        rgb = body_rgb
        # The cross on the left and four buttons on the right.
        cross = min(box(x, y, c - 46, c - 4, 22, 7, 2), box(x, y, c - 46, c - 4, 7, 22, 2))
        buttons = min(circle(x, y, c + 46, c - 20, 8), circle(x, y, c + 46, c + 12, 8),
                      circle(x, y, c + 30, c - 4, 8), circle(x, y, c + 62, c - 4, 8))
        detail = coverage(min(cross, buttons))
        rgb = tuple(a + (b - a) * detail for a, b in zip(rgb, detail_rgb))
        if crossed:
            # A slash from top left to bottom right, with a gap of the background around it.
            d = abs((x - c) - (y - c)) / math.sqrt(2)
            within = max(abs((x - c) + (y - c)) / math.sqrt(2) - 86, 0)
            slash = math.hypot(d, within) - 7
            gap = coverage(math.hypot(d, within) - 13)
            alpha *= 1 - gap
            line = coverage(slash)
            if line > 0:
                rgb = (0.42, 0.47, 0.53)
            alpha = max(alpha, line)
        return (*rgb, alpha)
    return pixel


png(os.path.join(OUT, "services-on.png"), SIZE, SIZE, controller((0.18, 0.62, 0.36), (1.0, 1.0, 1.0), False))
png(os.path.join(OUT, "services-off.png"), SIZE, SIZE, controller((0.66, 0.71, 0.76), (0.93, 0.95, 0.96), True))

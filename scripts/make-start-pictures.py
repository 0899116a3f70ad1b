#!/usr/bin/env python3
"""Draws the logo of the first screens into data/resources/pictures/start/. The backgrounds are not
pictures: the screens draw their sky and hills at the window's size.

Run from the repository root: python3 scripts/make-start-pictures.py
Only the standard library is used; the pictures are plain shapes, the same on every run.
"""

import math
import os
import struct
import zlib

OUT = os.path.join("data", "resources", "pictures", "start")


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


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# The logo is drawn at twice the size the splash shows it at on a phone, so a 4K window shows it at
# about its own pixels; its edges are a little wider than a pixel, so they stay smooth shrunk to a phone.
SCALE = 2
EDGE = 1.6


def coverage(distance):
    """Anti-aliased edge: 1 inside (distance < 0), 0 outside, EDGE pixels wide."""
    return max(0.0, min(1.0, 0.5 - distance / EDGE))


def over(base, colour, alpha):
    return mix(base, colour, alpha)


# The logo: a sun-coloured disc with a sprout of two leaves on a stem, and a ring around it.
LOGO_W, LOGO_H = 324 * SCALE, 284 * SCALE


def logo(x, y):
    # Measured in the units of the design (324 x 284); distances back in pixels for the edges.
    x, y = x / SCALE, y / SCALE
    cx, cy = 324 / 2, 284 / 2
    r = math.hypot(x - cx, y - cy)
    colour = (0, 0, 0, 0)
    ring = coverage((abs(r - 128) - 8) * SCALE)
    disc = coverage((r - 112) * SCALE)
    rgb = (1.0, 1.0, 1.0)
    alpha = 0.0
    if ring > 0:
        rgb, alpha = (0.98, 0.82, 0.35), ring
    if disc > 0:
        rgb = over(rgb, (0.99, 0.93, 0.78), disc)
        alpha = max(alpha, disc)
    # Stem.
    stem = coverage(max(abs(x - cx) - 6, abs(y - (cy + 22)) - 60) * SCALE)
    # Leaves: two ellipses tilted away from the stem.
    def leaf(lx, ly, angle):
        c, s = math.cos(angle), math.sin(angle)
        u = ((x - lx) * c + (y - ly) * s) / 46
        v = (-(x - lx) * s + (y - ly) * c) / 22
        return coverage((math.hypot(u, v) - 1) * 22 * SCALE)
    leaves = max(leaf(cx - 38, cy - 20, math.radians(-30)), leaf(cx + 38, cy - 44, math.radians(30)))
    green = max(stem, leaves)
    if green > 0:
        shade = (0.24, 0.62, 0.36) if leaves >= stem else (0.2, 0.5, 0.3)
        rgb = over(rgb, shade, green)
        alpha = max(alpha, green)
    colour = (*rgb, alpha)
    return colour


png(os.path.join(OUT, "logo.png"), LOGO_W, LOGO_H, logo)

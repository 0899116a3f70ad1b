#!/usr/bin/env python3
"""Draws the pictures of the world effects (small PNGs) into data/resources/pictures/effects/.

Run from the repository root: python3 scripts/make-effect-pictures.py
Only the standard library is used; the pictures are plain shapes, the same on every run.
"""

import math
import os
import struct
import zlib

SIZE = 128
OUT = os.path.join("data", "resources", "pictures", "effects")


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


def coverage(distance, edge):
    """How much of a pixel lies inside an edge at the distance (one pixel of smoothing)."""
    return max(0.0, min(1.0, edge - distance + 0.5))


def draw(shade):
    """A picture whose every pixel is shade(x, y) around the centre, in pixels."""
    centre = (SIZE - 1) / 2
    return [[shade(x - centre, centre - y) for x in range(SIZE)] for y in range(SIZE)]


def ring(x, y):
    d = math.hypot(x, y)
    alpha = min(coverage(d, 62), coverage(-d, -46))
    return (255, 255, 255, round(255 * alpha))


def ring_back(x, y):
    d = math.hypot(x, y)
    alpha = min(coverage(d, 64), coverage(-d, -44))
    return (30, 30, 40, round(150 * alpha))


def angry(x, y):
    d = math.hypot(x, y)
    face = coverage(d, 60)
    colour = (226, 64, 52)
    # Eyes, slanted brows and a frown, darker on the red face.
    dark = 0.0
    for ex in (-22, 22):
        dark = max(dark, coverage(math.hypot(x - ex, y - 8), 8))
        # A brow: a thick line falling towards the nose.
        t = max(-14.0, min(14.0, (x - ex)))
        by = 24 - (t if ex < 0 else -t) * 0.45
        dark = max(dark, coverage(math.hypot(x - ex - t, y - by), 4))
    frown = math.hypot(x, y + 52)
    if y < -18:
        dark = max(dark, min(coverage(frown, 34), coverage(-frown, -28)))
    r, g, b = (round(c * (1 - 0.8 * dark)) for c in colour)
    return (r, g, b, round(255 * face))


def main():
    png(os.path.join(OUT, "ring.png"), draw(ring))
    png(os.path.join(OUT, "ring-back.png"), draw(ring_back))
    png(os.path.join(OUT, "angry.png"), draw(angry))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Paints the screens' shared sprites into resources/Image/UI/: the rounded
panel and button plates (white, so an Image's colour tints them; drawn
nine-sliced, see SLICE in scripts/uiforms/kit.py), a round dot, the small
glyph icons of the buttons (gear, back, restart, close, check, star, lock,
home, key card) and the chest-room effects (glow, rays, sparkle).

Standard library only; shares the signed-distance canvas of make-icons.py.

    python3 scripts/make-ui-sprites.py [--check]

--check writes nothing and fails when a committed file differs.
"""
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from generated import REPO, GeneratedFiles  # noqa: E402

_spec = importlib.util.spec_from_file_location("make_icons", os.path.join(HERE, "make-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)
Canvas = icons.Canvas

OUT = os.path.join(REPO, "resources", "Image", "UI")
WHITE = (255, 255, 255)


def plate(radius, lip, lip_shade):
    """A 128 x 128 rounded plate; the lowest `lip` pixels are shaded, so a
    tinted plate reads as a raised card or key."""
    cv = Canvas(128, 128)
    grey = tuple(int(255 * lip_shade) for _ in range(3))
    cv.rect(2, 2, 126, 126, grey, radius=radius)
    cv.rect(2, 2, 126, 126 - lip, WHITE, radius=radius)
    return cv


def flat_plate(size, radius):
    """A plain rounded plate without a lip, for bars and strips."""
    cv = Canvas(size, size)
    cv.rect(1, 1, size - 1, size - 1, WHITE, radius=radius)
    return cv


def gear():
    cv = Canvas(96, 96)
    for i in range(8):
        a = i * math.pi / 4
        cx, cy = 48 + math.cos(a) * 30, 48 + math.sin(a) * 30
        cv.segment(48, 48, cx, cy, 16, WHITE)
    cv.circle(48, 48, 28, WHITE)
    for y in range(96):  # the axle hole, with the same soft edge
        for x in range(96):
            d = math.hypot(x + 0.5 - 48, y + 0.5 - 48) - 11
            if d < 0.5:
                cv.px[y * 96 + x][3] *= max(0.0, min(1.0, d + 0.5))
    return cv


def strokes(width, *lines):
    """A 96-pixel glyph of white strokes, each line (x0, y0, x1, y1)."""
    cv = Canvas(96, 96)
    for line in lines:
        cv.segment(*line, width, WHITE)
    return cv


def back_arrow():
    return strokes(16, (62, 18, 32, 48), (32, 48, 62, 78))


def restart():
    cv = Canvas(96, 96)
    steps = 40
    for i in range(steps):
        a0 = math.radians(-60 + 300 * i / steps)
        a1 = math.radians(-60 + 300 * (i + 1) / steps)
        cv.segment(48 + 28 * math.cos(a0), 48 + 28 * math.sin(a0),
                   48 + 28 * math.cos(a1), 48 + 28 * math.sin(a1), 12, WHITE)
    tip = math.radians(-60)
    tx, ty = 48 + 28 * math.cos(tip), 48 + 28 * math.sin(tip)
    cv.polygon([(tx - 16, ty - 10), (tx + 14, ty - 14), (tx + 4, ty + 16)], WHITE)
    return cv


def close_cross():
    return strokes(15, (26, 26, 70, 70), (70, 26, 26, 70))


def check():
    return strokes(15, (20, 50, 40, 70), (40, 70, 78, 28))


def star(size=96, points=5, inner=0.45):
    cv = Canvas(size, size)
    c, r = size / 2, size * 0.46
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rad = r if i % 2 == 0 else r * inner
        pts.append((c + math.cos(a) * rad, c + math.sin(a) * rad))
    cv.polygon(pts, WHITE)
    return cv


def lock():
    cv = Canvas(96, 96)
    cv.ring(48, 38, 18, 10, WHITE)
    cv.rect(22, 40, 74, 84, WHITE, radius=8)
    return cv


def home():
    """A house: a pitched roof over a body with a door cut out (y grows downwards)."""
    cv = Canvas(96, 96)
    cv.polygon([(48, 12), (86, 46), (10, 46)], WHITE)
    cv.rect(20, 42, 76, 84, WHITE, radius=4)
    for y in range(58, 84):  # the door, with the same soft edge
        for x in range(40, 56):
            cv.px[y * 96 + x][3] = 0.0
    return cv


def key_card():
    """A key card: a rounded card with a stripe and a chip; white, tinted gold."""
    cv = Canvas(128, 96)
    cv.rect(6, 10, 122, 86, WHITE, radius=14)
    cv.rect(6, 26, 122, 40, (150, 180, 235))
    cv.rect(18, 52, 44, 74, (200, 200, 200), radius=4)
    return cv


def glow():
    cv = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            d = math.hypot(x + 0.5 - 64, y + 0.5 - 64) / 64
            a = max(0.0, 1 - d) ** 2
            cv.px[y * 128 + x] = [1, 1, 1, a]
    return cv


def rays(count=12):
    cv = Canvas(256, 256)
    for y in range(256):
        for x in range(256):
            dx, dy = x + 0.5 - 128, y + 0.5 - 128
            d = math.hypot(dx, dy) / 128
            if d >= 1:
                continue
            ang = math.atan2(dy, dx) * count / 2
            beam = max(0.0, math.cos(ang)) ** 3
            cv.px[y * 256 + x] = [1, 1, 1, beam * (1 - d) ** 1.2]
    return cv


def main():
    sprites = {
        "Panel": plate(44, 10, 0.86),
        "Button": plate(40, 14, 0.70),
        "Pill": flat_plate(64, 22),
        "Dot": icons.Canvas(64, 64),
        "Gear": gear(),
        "Back": back_arrow(),
        "Restart": restart(),
        "Close": close_cross(),
        "Check": check(),
        "Star": star(),
        "Lock": lock(),
        "Home": home(),
        "KeyCard": key_card(),
        "Glow": glow(),
        "Rays": rays(),
        "Sparkle": star(64, 4, 0.3),
    }
    sprites["Dot"].circle(32, 32, 29, WHITE)
    files = GeneratedFiles(__file__)
    files.owns(OUT, "*.png")
    for name, cv in sprites.items():
        files.write_bytes(os.path.join(OUT, name + ".png"), cv.png())
    if not files.check:
        print("wrote %d UI sprites" % len(sprites))
    files.finish()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Paints the game's icons into PNG files under resources/Image/Icon/:
Skin/ (a skin's icon and its boss icon), Trailing/, Skill/, Plot/, PlotBG/ and
Reward/ (the coin), UI/ (the claimed tick, the padlock, a burst) and App/ (the
program's own icon). Standard library only: shapes are signed-distance
functions sampled once per pixel with a one-pixel soft edge.

    python3 scripts/make-icons.py [--check]

--check writes nothing and fails when a committed file differs.
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated import REPO, GeneratedFiles  # noqa: E402
from progression_looks import SKINS, TRAILS, rgb  # noqa: E402

ROOT = os.path.join(REPO, "resources", "Image", "Icon")
SIZE = 128


class Canvas:
    def __init__(self, w=SIZE, h=SIZE):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def shape(self, sdf, colour, box, alpha=1.0):
        """Blends `colour` where sdf(x, y) < 0; box = (x0, y0, x1, y1) bounds the work."""
        r, g, b = (c / 255.0 for c in colour)
        x0, y0, x1, y1 = (max(0, int(box[0]) - 2), max(0, int(box[1]) - 2),
                          min(self.w, int(box[2]) + 3), min(self.h, int(box[3]) + 3))
        px = self.px
        for y in range(y0, y1):
            row = y * self.w
            cy = y + 0.5
            for x in range(x0, x1):
                d = sdf(x + 0.5, cy)
                if d >= 0.5:
                    continue
                a = alpha * (1.0 if d <= -0.5 else 0.5 - d)
                p = px[row + x]
                below, keep = p[3], 1 - a
                out_a = a + below * keep
                if out_a <= 0:
                    continue
                # Each channel over what lies below it; the products stay in this
                # order, as another order would move the pictures' last bits.
                p[0] = (r * a + p[0] * below * keep) / out_a
                p[1] = (g * a + p[1] * below * keep) / out_a
                p[2] = (b * a + p[2] * below * keep) / out_a
                p[3] = out_a

    # primitives (pixel coordinates, y down)
    def circle(self, cx, cy, rad, colour, alpha=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - rad, colour,
                   (cx - rad, cy - rad, cx + rad, cy + rad), alpha)

    def ellipse(self, cx, cy, rx, ry, colour, alpha=1.0):
        def sdf(x, y):
            nx, ny = (x - cx) / rx, (y - cy) / ry
            k = math.hypot(nx, ny)
            return (k - 1.0) * min(rx, ry)
        self.shape(sdf, colour, (cx - rx, cy - ry, cx + rx, cy + ry), alpha)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0, alpha=1.0):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

        def sdf(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
        self.shape(sdf, colour, (x0, y0, x1, y1), alpha)

    def segment(self, ax, ay, bx, by, width, colour, alpha=1.0):
        def sdf(x, y):
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
            return math.hypot(px - vx * t, py - vy * t) - width / 2
        self.shape(sdf, colour, (min(ax, bx) - width, min(ay, by) - width,
                                 max(ax, bx) + width, max(ay, by) + width), alpha)

    def polygon(self, pts, colour, alpha=1.0):
        def sdf(x, y):
            d = min(_seg_dist(x, y, pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts)))
            return -d if _inside(x, y, pts) else d
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape(sdf, colour, (min(xs), min(ys), max(xs), max(ys)), alpha)

    def ring(self, cx, cy, rad, width, colour, alpha=1.0):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - rad) - width / 2, colour,
                   (cx - rad - width, cy - rad - width, cx + rad + width, cy + rad + width), alpha)

    def png(self):
        """The picture as a PNG file's bytes (8-bit RGBA, no filter)."""
        raw = bytearray()
        # Pictures repeat few channel values: each is turned into a byte once.
        byte = _ChannelBytes()
        for y in range(self.h):
            raw.append(0)
            for p in self.px[y * self.w:(y + 1) * self.w]:
                raw += bytes(map(byte.__getitem__, p))
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        return png + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


class _ChannelBytes(dict):
    """A channel value (0..1, clamped) to its byte, remembered once asked."""

    def __missing__(self, v):
        b = self[v] = int(round(max(0, min(1, v)) * 255))
        return b


def _seg_dist(x, y, a, b):
    px, py, vx, vy = x - a[0], y - a[1], b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1)))
    return math.hypot(px - vx * t, py - vy * t)


def _inside(x, y, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def darker(c, f=0.7):
    return tuple(int(v * f) for v in c)


WHITE, BLACK, GOLD = (255, 255, 255), (30, 30, 36), (242, 194, 48)


def backdrop(cv, colour):
    cv.rect(4, 4, SIZE - 4, SIZE - 4, mix(colour, WHITE, 0.55), radius=22)
    cv.rect(4, 4, SIZE - 4, SIZE - 4, colour, radius=22, alpha=0.25)


# ---- skins ----------------------------------------------------------------

def hat(cv, kind, c, hx, hy, hr):
    top = hy - hr
    if kind == "cap":
        cv.ellipse(hx, top + 8, hr * 0.95, 10, c)
        cv.rect(hx - 4, top + 6, hx + hr + 12, top + 14, darker(c), radius=4)
    elif kind == "tophat":
        cv.rect(hx - hr - 6, top + 2, hx + hr + 6, top + 9, c, radius=3)
        cv.rect(hx - hr * 0.6, top - 26, hx + hr * 0.6, top + 4, c, radius=3)
    elif kind == "chef":
        cv.rect(hx - hr * 0.7, top - 8, hx + hr * 0.7, top + 8, c, radius=3)
        cv.circle(hx - 10, top - 14, 13, c)
        cv.circle(hx + 10, top - 14, 13, c)
        cv.circle(hx, top - 20, 13, c)
    elif kind == "beret":
        cv.ellipse(hx + 4, top + 6, hr * 1.05, 10, c)
        cv.circle(hx + 4, top - 4, 3, c)
    elif kind == "helmet":
        cv.shape(lambda x, y: max(math.hypot(x - hx, y - hy) - hr - 3, y - hy + 2), c,
                 (hx - hr - 4, hy - hr - 4, hx + hr + 4, hy))
    elif kind == "band":
        cv.rect(hx - hr, hy - 6, hx + hr, hy + 2, c, radius=2)
    elif kind == "crown":
        cv.polygon([(hx - hr * 0.8, top + 6), (hx - hr * 0.8, top - 14), (hx - hr * 0.4, top - 4),
                    (hx, top - 18), (hx + hr * 0.4, top - 4), (hx + hr * 0.8, top - 14),
                    (hx + hr * 0.8, top + 6)], c)
        cv.circle(hx, top - 1, 3.5, (216, 58, 58))
    elif kind == "horns":
        cv.shape(lambda x, y: max(math.hypot(x - hx, y - hy) - hr - 2, y - hy + 4), c,
                 (hx - hr - 4, hy - hr - 4, hx + hr + 4, hy))
        cv.polygon([(hx - hr + 2, hy - 8), (hx - hr - 12, top - 12), (hx - hr + 10, hy - 14)], (244, 240, 224))
        cv.polygon([(hx + hr - 2, hy - 8), (hx + hr + 12, top - 12), (hx + hr - 10, hy - 14)], (244, 240, 224))
    elif kind == "antenna":
        cv.segment(hx, top, hx, top - 16, 3, (90, 100, 112))
        cv.circle(hx, top - 18, 5, c)
    elif kind == "bowl":
        cv.ellipse(hx, top + 8, hr * 1.5, 6, c)
        cv.rect(hx - hr * 0.65, top - 10, hx + hr * 0.65, top + 8, c, radius=5)
    elif kind == "hood":
        cv.rect(hx - hr - 4, top - 2, hx + hr + 4, hy + hr * 0.9, c, radius=8)
        for i in range(3):
            cv.rect(hx - hr - 4, hy - 8 + i * 12, hx + hr + 4, hy - 4 + i * 12, (242, 194, 48), alpha=0.8)
    elif kind == "cone":
        cv.polygon([(hx - hr * 0.6, top + 6), (hx + hr * 0.6, top + 6), (hx, top - 24)], c)
        cv.circle(hx, top - 24, 5, GOLD)
    elif kind == "bun":
        cv.circle(hx, top - 2, 8, c)
    elif kind == "knot":
        cv.circle(hx, top - 1, 7, c)
        cv.rect(hx - 2, top - 12, hx + 2, top - 2, c)


def paint_figure(cv, name, look, scale=1.0, cx=64, base=118):
    body, head, hat_kind, hat_colour, extra = look
    body, head, hc = rgb(body), rgb(head), rgb(hat_colour)
    s = scale
    bw = 30 * s * (1.25 if name == "Sumo" else 1.0)
    top = base - 56 * s
    cv.rect(cx - bw, top, cx + bw, base, body, radius=24 * s)
    cv.ellipse(cx - bw - 2, top + 26 * s, 8 * s, 16 * s, darker(body, 0.85))
    cv.ellipse(cx + bw + 2, top + 26 * s, 8 * s, 16 * s, darker(body, 0.85))
    if name == "Penguin":
        cv.ellipse(cx, top + 32 * s, bw * 0.65, 24 * s, WHITE)
    if extra == "belt":
        cv.rect(cx - bw, top + 30 * s, cx + bw, top + 36 * s, darker(body, 0.45))
    elif extra == "stripes":
        stripe = hc if hc != body else WHITE
        cv.rect(cx - bw, top + 20 * s, cx + bw, top + 24 * s, stripe)
        cv.rect(cx - bw, top + 36 * s, cx + bw, top + 40 * s, stripe)
    elif extra == "cape":
        cv.rect(cx - bw - 6, top + 4, cx - bw + 2, base - 6, hc, radius=3)
        cv.rect(cx + bw - 2, top + 4, cx + bw + 6, base - 6, hc, radius=3)
    hr = 24 * s
    hx, hy = cx, top - hr + 6 * s
    if name == "Robot":
        cv.rect(hx - hr, hy - hr, hx + hr, hy + hr, head, radius=6)
    else:
        cv.circle(hx, hy, hr, head)
    if extra == "scarf":
        cv.rect(cx - bw * 0.8, top - 2, cx + bw * 0.8, top + 6 * s, hc, radius=3)
    eye = WHITE if head in ((30, 30, 36), (35, 38, 46)) else BLACK
    cv.circle(hx - 8 * s, hy + 2 * s, 3.2 * s, eye)
    cv.circle(hx + 8 * s, hy + 2 * s, 3.2 * s, eye)
    if name == "Pirate":
        cv.rect(hx + 3 * s, hy - 3 * s, hx + 14 * s, hy + 6 * s, BLACK, radius=2)
    if name == "Clown":
        cv.circle(hx, hy + 9 * s, 5 * s, (232, 49, 43))
    if name == "Penguin":
        cv.polygon([(hx - 5 * s, hy + 8 * s), (hx + 5 * s, hy + 8 * s), (hx, hy + 15 * s)], (242, 163, 61))
    if name == "Boxer":
        cv.circle(cx - bw - 4, top + 44 * s, 10 * s, (216, 49, 43))
        cv.circle(cx + bw + 4, top + 44 * s, 10 * s, (216, 49, 43))
    hat(cv, hat_kind, hc, hx, hy, hr)


def skin_icon(name, look):
    cv = Canvas()
    backdrop(cv, rgb(look[0]) if look[0] not in ("#FFFFFF", "#F4F4F0", "#F4F6FA") else rgb(look[3]))
    paint_figure(cv, name, look)
    return cv


def boss_icon(name, look):
    cv = Canvas()
    cv.rect(4, 4, SIZE - 4, SIZE - 4, (70, 40, 60), radius=22)
    cv.ring(64, 70, 50, 6, (216, 58, 58), alpha=0.8)
    paint_figure(cv, name, look, scale=1.12, base=124)
    cv.polygon([(92, 10), (100, 26), (118, 28), (104, 38), (108, 56), (92, 46), (76, 56),
                (80, 38), (66, 28), (84, 26)], GOLD)
    return cv


# ---- trails ---------------------------------------------------------------

def heart(cv, cx, cy, r, c):
    cv.circle(cx - r * 0.5, cy - r * 0.2, r * 0.55, c)
    cv.circle(cx + r * 0.5, cy - r * 0.2, r * 0.55, c)
    cv.polygon([(cx - r * 1.02, cy), (cx + r * 1.02, cy), (cx, cy + r * 1.1)], c)


def star(cv, cx, cy, r, c):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    cv.polygon(pts, c)


def trail_icon(name, look):
    main, second, kind = rgb(look[0]), rgb(look[1]), look[2]
    cv = Canvas()
    backdrop(cv, main if kind != "snow" else (90, 140, 200))
    # the streak, sweeping from lower left to upper right
    for i in range(14):
        t = i / 13
        cv.circle(22 + t * 80, 100 - t * 60 - math.sin(t * math.pi) * 12, 5 + t * 7, mix(second, main, t), alpha=0.35 + 0.5 * t)
    if kind == "rainbow":
        for i, c in enumerate([(232, 70, 60), (242, 194, 48), (93, 170, 58), (58, 111, 216), (142, 43, 181)]):
            cv.ring(64, 100, 50 - i * 7, 6, c)
    elif kind == "star":
        star(cv, 84, 40, 20, main)
        star(cv, 44, 70, 11, second)
        star(cv, 30, 34, 7, main)
    elif kind == "flame":
        cv.polygon([(64, 16), (90, 64), (84, 96), (44, 96), (38, 64)], main)
        cv.polygon([(64, 44), (78, 72), (74, 94), (54, 94), (50, 72)], second)
    elif kind == "bubble":
        for cx, cy, r in ((78, 40, 18), (46, 64, 12), (70, 86, 9), (36, 34, 7)):
            cv.ring(cx, cy, r, 3.5, WHITE)
            cv.circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, WHITE)
    elif kind == "foot":
        for i, (cx, cy, ang) in enumerate(((44, 92, -0.3), (74, 70, -0.3), (50, 46, -0.3), (82, 24, -0.3))):
            off = 0
            cv.ellipse(cx + off, cy, 9, 14, main)
            cv.circle(cx + off, cy - 17, 5, main)
    elif kind == "heart":
        heart(cv, 78, 42, 20, main)
        heart(cv, 42, 72, 12, second)
    elif kind == "leaf":
        cv.polygon([(40, 94), (50, 48), (88, 24), (80, 70)], main)
        cv.segment(42, 92, 86, 28, 3, darker(main, 0.6))
        cv.polygon([(70, 100), (74, 80), (96, 70), (92, 92)], second)
    elif kind == "bolt":
        cv.polygon([(72, 10), (38, 70), (60, 70), (48, 118), (92, 50), (68, 50), (84, 10)], main)
    elif kind == "snow":
        for cx, cy, r in ((70, 50, 28), (34, 88, 12)):
            for k in range(3):
                a = k * math.pi / 3
                cv.segment(cx - r * math.cos(a), cy - r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), 4, WHITE)
            cv.circle(cx, cy, r * 0.18, WHITE)
    elif kind == "puff":
        for cx, cy, r in ((80, 44, 18), (60, 58, 14), (44, 76, 11), (30, 92, 8)):
            cv.circle(cx, cy, r, second, alpha=0.9)
            cv.circle(cx + r * 0.3, cy - r * 0.3, r * 0.5, WHITE, alpha=0.6)
    return cv


# ---- skills, coin, plot packages -----------------------------------------

def skill_icon(kind):
    colours = {"Gun": (58, 111, 216), "Reducer": (93, 170, 58), "Potion": (142, 43, 181),
               "Shoe": (232, 70, 60), "Briefcase": (165, 106, 58)}
    cv = Canvas()
    backdrop(cv, colours[kind])
    dark, c = (50, 56, 68), colours[kind]
    if kind == "Gun":
        cv.rect(22, 42, 104, 62, dark, radius=6)
        cv.rect(30, 56, 52, 98, dark, radius=6)
        cv.rect(96, 46, 108, 58, (90, 100, 112), radius=3)
        cv.segment(54, 62, 62, 74, 5, dark)
    elif kind == "Reducer":
        cv.segment(30, 98, 90, 38, 12, dark)
        cv.circle(92, 36, 16, c)
        cv.ring(92, 36, 16, 4, dark)
        cv.polygon([(20, 108), (30, 88), (40, 98)], GOLD)
    elif kind == "Potion":
        cv.circle(64, 80, 30, c)
        cv.rect(54, 24, 74, 56, (200, 220, 235), radius=4)
        cv.rect(50, 18, 78, 28, (165, 106, 58), radius=3)
        cv.circle(54, 72, 7, WHITE, alpha=0.6)
    elif kind == "Shoe":
        cv.polygon([(24, 90), (30, 40), (56, 40), (62, 66), (104, 78), (104, 96), (24, 96)], c)
        cv.rect(22, 94, 106, 104, dark, radius=4)
        for i in range(3):
            cv.segment(34 + i * 8, 52 + i * 5, 50 + i * 8, 50 + i * 5, 3, WHITE)
    elif kind == "Briefcase":
        cv.rect(20, 44, 108, 104, c, radius=8)
        cv.rect(48, 30, 80, 46, dark, radius=5)
        cv.rect(54, 36, 74, 46, mix(c, WHITE, 0.55))
        cv.rect(20, 68, 108, 74, darker(c, 0.6))
        cv.rect(58, 64, 70, 78, GOLD, radius=2)
    return cv


def coin_icon():
    cv = Canvas()
    cv.circle(64, 64, 52, darker(GOLD, 0.75))
    cv.circle(64, 60, 52, GOLD)
    cv.ring(64, 60, 40, 4, darker(GOLD, 0.8))
    star(cv, 64, 60, 22, (255, 236, 150))
    return cv


def check_icon():
    cv = Canvas()
    cv.circle(64, 64, 56, (93, 190, 110))
    cv.segment(36, 66, 56, 86, 12, WHITE)
    cv.segment(56, 86, 94, 44, 12, WHITE)
    return cv


def lock_icon():
    cv = Canvas()
    cv.ring(64, 50, 24, 10, (220, 226, 236))
    cv.rect(32, 54, 96, 108, (220, 226, 236), radius=10)
    cv.circle(64, 76, 9, (60, 68, 90))
    cv.rect(60, 78, 68, 96, (60, 68, 90), radius=3)
    return cv


def burst_icon():
    cv = Canvas()
    star(cv, 64, 64, 60, (255, 236, 150))
    cv.circle(64, 64, 26, WHITE, alpha=0.8)
    return cv


PLOTS = {"Space": (58, 60, 140), "Football": (93, 170, 58), "Mirror": (127, 211, 240),
         "Hard": (216, 49, 43), "Glass": (160, 220, 230), "Dark": (40, 44, 70),
         "Kill": (120, 30, 40), "Small": (242, 163, 61)}


def plot_icon(name):
    """The package's card in the plot window: its colour on a rounded plate, its motif in the middle."""
    cv = Canvas()
    cv.rect(4, 4, cv.w - 4, cv.h - 4, PLOTS[name], radius=22)
    plot_motif(cv, name, cv.w / 2, cv.h / 2, cv.w, cv.h)
    return cv


def plot_background(name, w=270, h=480):
    """The backdrop of the package's levels: a portrait picture that runs to
    every edge (the game crops it to fill the screen, so nothing may be
    transparent), its colour a little lighter in the middle, its motif low
    down where the floor leaves it in sight."""
    c = PLOTS[name]
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            d = min(1.0, math.hypot((x + 0.5 - w / 2) / (w * 0.75), (y + 0.5 - h * 0.45) / (h * 0.5)))
            lift = 0.14 * (1 - d * d * (3 - 2 * d))
            cv.px[y * w + x] = [(v / 255.0) * (1 - lift) + lift for v in c] + [1.0]
    plot_motif(cv, name, w / 2, h * 0.8, 256, 144)
    return cv


def plot_motif(cv, name, cx, cy, w, h):
    """The package's picture in a w x h box centred on (cx, cy)."""
    c = PLOTS[name]
    x0, y0 = cx - w / 2, cy - h / 2
    if name == "Space":
        cv.circle(cx, cy, 30, (242, 163, 61))
        cv.ring(cx, cy, 44, 5, (242, 194, 48))
        for x, y in ((20, 20), (w - 26, 30), (30, h - 24), (w - 30, h - 20)):
            star(cv, x0 + x, y0 + y, 6, WHITE)
    elif name == "Football":
        cv.circle(cx, cy, 34, WHITE)
        cv.polygon([(cx, cy - 12), (cx + 11, cy - 4), (cx + 7, cy + 10), (cx - 7, cy + 10), (cx - 11, cy - 4)], BLACK)
    elif name == "Mirror":
        cv.rect(cx - 4, y0 + 14, cx + 4, y0 + h - 14, WHITE, alpha=0.8)
        cv.circle(cx - 24, cy, 14, (47, 58, 79))
        cv.circle(cx + 24, cy, 14, (47, 58, 79), alpha=0.6)
    elif name == "Hard":
        cv.polygon([(cx, cy - 36), (cx + 34, cy + 28), (cx - 34, cy + 28)], GOLD)
        cv.rect(cx - 4, cy - 16, cx + 4, cy + 10, BLACK, radius=2)
        cv.circle(cx, cy + 18, 4, BLACK)
    elif name == "Glass":
        cv.rect(cx - 30, cy - 34, cx + 30, cy + 34, WHITE, radius=4, alpha=0.5)
        cv.segment(cx - 20, cy - 20, cx + 6, cy + 4, 3, WHITE)
        cv.segment(cx + 6, cy + 4, cx + 20, cy - 10, 3, WHITE)
        cv.segment(cx + 6, cy + 4, cx - 2, cy + 26, 3, WHITE)
    elif name == "Dark":
        cv.circle(cx, cy, 30, (242, 230, 160))
        cv.circle(cx + 14, cy - 10, 28, c)
    elif name == "Kill":
        cv.polygon([(cx - 6, cy + 30), (cx + 6, cy + 30), (cx + 6, cy - 20), (cx, cy - 38), (cx - 6, cy - 20)], (200, 208, 218))
        cv.rect(cx - 18, cy + 18, cx + 18, cy + 24, GOLD, radius=2)
        cv.rect(cx - 4, cy + 24, cx + 4, cy + 40, (90, 60, 40), radius=2)
    elif name == "Small":
        cv.circle(cx - 20, cy + 10, 22, (47, 58, 79))
        cv.circle(cx + 26, cy + 22, 9, (47, 58, 79))
        cv.segment(cx - 2, cy - 22, cx + 26, cy + 4, 4, WHITE)
        cv.polygon([(cx + 30, cy + 8), (cx + 18, cy + 6), (cx + 28, cy - 4)], WHITE)


def wardrobe_ui_icons():
    """The wardrobe's page dots: the centred page's and the others'."""
    on, off = Canvas(32, 32), Canvas(32, 32)
    on.circle(16, 16, 13, (255, 200, 61))
    off.circle(16, 16, 11, (255, 255, 255), alpha=0.45)
    return {"Point_On": on, "Point_Off": off}


def app_icon():
    """The program's own icon (the desktop's launcher, the window): the agent
    in its first look tiptoeing past a guard's cone of sight."""
    cv = Canvas()
    cv.rect(4, 4, SIZE - 4, SIZE - 4, (58, 170, 104), radius=26)
    cv.polygon([(122, 14), (122, 78), (40, 40)], (255, 226, 110), alpha=0.85)
    paint_figure(cv, "Agent", SKINS["Agent"], scale=0.92, cx=60, base=120)
    return cv


def main():
    files = GeneratedFiles(__file__)
    for folder in ("App", "Skin", "Trailing", "Skill", "Plot", "PlotBG", "Reward", "UI"):
        files.owns(os.path.join(ROOT, folder), "*.png")

    def save(cv, folder, name):
        files.write_bytes(os.path.join(ROOT, folder, name + ".png"), cv.png())

    count = 0
    save(app_icon(), "App", "Tiptoe")
    count += 1
    for name, look in SKINS.items():
        save(skin_icon(name, look), "Skin", "Skin_" + name)
        save(boss_icon(name, look), "Skin", "Boss_" + name)
        count += 2
    for name, look in TRAILS.items():
        save(trail_icon(name, look), "Trailing", "Trailing_" + name)
        count += 1
    for kind in ("Gun", "Reducer", "Potion", "Shoe", "Briefcase"):
        save(skill_icon(kind), "Skill", "Skill_" + kind)
        count += 1
    for name in PLOTS:
        save(plot_icon(name), "Plot", "Plot_" + name)
        save(plot_background(name), "PlotBG", "PlotBG_" + name)
        count += 2
    save(coin_icon(), "Reward", "Gold")
    for name, paint in (("Check", check_icon), ("Lock", lock_icon), ("Burst", burst_icon)):
        save(paint(), "UI", name)
        count += 1
    for name, cv in wardrobe_ui_icons().items():
        save(cv, "UI", name)
        count += 1
    if not files.check:
        print("wrote %d icons" % (count + 1))
    files.finish()


if __name__ == "__main__":
    main()

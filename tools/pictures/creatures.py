"""The creatures and objects of the levels, seen from above and facing right
(angle 0), one picture each.

Every picture is its own image map with one cell, named after the entity
kind that shows it, so entitydefs.xml names the map and keeps cell 0. The
style is the game's: soft vertical gradients, a dark outline, a light gloss
on the upper half, and a few details (eyes, legs, spots) in flat colours.
The aspect ratio of each picture is the one entitydefs.xml gives its kind
(tools/make_levels.py reads it from KINDS here).
"""

import math
import random

from picture_kit import Gradient, Layer, mix, save_picture, vertical, with_alpha

OUTLINE = (30, 34, 48, 255)
WHITE = (255, 255, 255, 255)
BLACK = (20, 20, 26, 255)
BASE = 128  # the longer side of a picture, in pixels


def shade(colour, f):
    """The colour darkened (f < 1) or lightened towards white (f > 1)."""
    if f <= 1:
        return tuple(int(c * f) for c in colour[:3]) + (colour[3] if len(colour) > 3 else 255,)
    return mix(tuple(colour[:3]) + (255,), WHITE, min(1.0, f - 1))


def rgb(hex_text):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)


class Drawing:
    """A layer with the few strokes every creature is made of."""

    def __init__(self, w, h):
        self.layer = Layer(w, h)
        self.w, self.h = w, h

    def body(self, mask, colour, box, outline=2.5, gloss=True):
        """A shape with an outline, a gradient from a light top to a dark
        bottom, and a soft gloss over its upper part."""
        layer = self.layer
        layer.paint(Layer.grow(mask, outline), OUTLINE)
        layer.paint(mask, vertical(shade(colour, 1.25), shade(colour, 0.7)), box)
        if gloss:
            x1, y1, x2, y2 = box
            gloss_box = (x1 + (x2 - x1) * 0.22, y1 + (y2 - y1) * 0.1, x2 - (x2 - x1) * 0.22, y1 + (y2 - y1) * 0.45)
            layer.paint(Layer.union(layer.ellipse(gloss_box)) if gloss_box[2] > gloss_box[0] else mask,
                        with_alpha(WHITE, 0.28))

    def oval(self, box, colour, outline=2.5, gloss=True):
        self.body(self.layer.ellipse(box), colour, box, outline, gloss)

    def flat_oval(self, box, colour):
        self.layer.paint(self.layer.ellipse(box), colour)

    def poly(self, points, colour, outline=2.5, gloss=False):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.body(self.layer.polygon(points), colour, (min(xs), min(ys), max(xs), max(ys)), outline, gloss)

    def line(self, points, width, colour=OUTLINE):
        self.layer.paint(self.layer.stroke(points, width), colour)

    def eye(self, x, y, r, look=(0.35, 0)):
        """A white eye with a dark pupil looking forwards (to the right)."""
        self.oval((x - r, y - r, x + r, y + r), WHITE, outline=max(1.0, r * 0.25), gloss=False)
        p = r * 0.55
        cx, cy = x + look[0] * r, y + look[1] * r
        self.flat_oval((cx - p, cy - p, cx + p, cy + p), BLACK)
        g = p * 0.4
        self.flat_oval((cx - p * 0.3 - g, cy - p * 0.35 - g, cx - p * 0.3 + g, cy - p * 0.35 + g), WHITE)

    def legs(self, x_positions, y_mid, half_height, reach, width, bend=0.25):
        """Pairs of legs sticking out above and below the body."""
        for x in x_positions:
            for side in (-1, 1):
                y0 = y_mid + side * half_height * 0.5
                y1 = y_mid + side * half_height
                self.line([(x, y0), (x + reach * bend, y1), (x + reach * bend * 2, y1 + side * reach * 0.3)], width)

    def finish(self):
        return self.layer.finish()


# Shapes reused by many kinds.

def round_creature(d, colour, eyes=True, spots=None, eye_r=None):
    m = d.w * 0.08
    d.oval((m, m, d.w - m, d.h - m), colour)
    if spots:
        rnd = random.Random(spots[0])
        for _ in range(spots[1]):
            r = rnd.uniform(d.w * 0.04, d.w * 0.09)
            a = rnd.uniform(0, 2 * math.pi)
            dist = rnd.uniform(0, d.w * 0.28)
            x, y = d.w / 2 + math.cos(a) * dist, d.h / 2 + math.sin(a) * dist
            d.flat_oval((x - r, y - r, x + r, y + r), with_alpha(shade(colour, 0.6), 0.8))
    if eyes:
        r = eye_r or d.w * 0.1
        d.eye(d.w * 0.66, d.h * 0.38, r)
        d.eye(d.w * 0.66, d.h * 0.62, r)


def grain(d, colour, seed, sides=7):
    rnd = random.Random(seed)
    cx, cy = d.w / 2, d.h / 2
    pts = []
    for i in range(sides):
        a = 2 * math.pi * i / sides + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(0.36, 0.45)
        pts.append((cx + math.cos(a) * d.w * r, cy + math.sin(a) * d.h * r))
    d.poly(pts, colour, gloss=True)


def wobbly_blob(d, colour, seed, lobes=5, nucleus=None):
    rnd = random.Random(seed)
    cx, cy = d.w / 2, d.h / 2
    pts = []
    phase = [rnd.uniform(0, 6.28) for _ in range(3)]
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 0.36 + 0.05 * math.sin(lobes * a + phase[0]) + 0.03 * math.sin(3 * a + phase[1])
        pts.append((cx + math.cos(a) * d.w * r, cy + math.sin(a) * d.h * r))
    d.poly(pts, with_alpha(colour, 0.9), gloss=True)
    if nucleus:
        n = d.w * 0.12
        d.oval((cx - n, cy - n, cx + n, cy + n), nucleus, outline=1.5)


def fish_shape(d, colour, fin, stripe=None):
    w, h = d.w, d.h
    tail = [(w * 0.04, h * 0.15), (w * 0.28, h * 0.5), (w * 0.04, h * 0.85)]
    d.poly(tail, fin)
    d.oval((w * 0.18, h * 0.14, w * 0.96, h * 0.86), colour)
    if stripe:
        d.line([(w * 0.45, h * 0.22), (w * 0.45, h * 0.78)], h * 0.08, with_alpha(stripe, 0.85))
    d.eye(w * 0.78, h * 0.36, h * 0.09)
    d.eye(w * 0.78, h * 0.64, h * 0.09)


def bug_shape(d, colour, head, legs=3, spots=0, wings=None):
    w, h = d.w, d.h
    d.legs([w * (0.35 + 0.14 * i) for i in range(legs)], h / 2, h * 0.46, w * 0.12, 2.2)
    if wings:
        d.oval((w * 0.15, h * 0.02, w * 0.6, h * 0.42), with_alpha(wings, 0.6), outline=1.5, gloss=False)
        d.oval((w * 0.15, h * 0.58, w * 0.6, h * 0.98), with_alpha(wings, 0.6), outline=1.5, gloss=False)
    d.oval((w * 0.1, h * 0.2, w * 0.72, h * 0.8), colour)
    if spots:
        for i in range(spots):
            x = w * (0.25 + 0.16 * (i // 2))
            y = h * (0.38 if i % 2 == 0 else 0.62)
            r = h * 0.07
            d.flat_oval((x - r, y - r, x + r, y + r), BLACK)
    d.oval((w * 0.64, h * 0.3, w * 0.94, h * 0.7), head)
    d.eye(w * 0.84, h * 0.4, h * 0.06)
    d.eye(w * 0.84, h * 0.6, h * 0.06)


def vehicle(d, colour, roof, windows=True, lights=None):
    w, h = d.w, d.h
    box = (w * 0.04, h * 0.1, w * 0.96, h * 0.9)
    d.body(d.layer.rounded_rect(box, h * 0.2), colour, box)
    rb = (w * 0.3, h * 0.2, w * 0.72, h * 0.8)
    d.body(d.layer.rounded_rect(rb, h * 0.12), roof, rb, outline=1.5, gloss=False)
    if windows:
        d.layer.paint(d.layer.rounded_rect((w * 0.73, h * 0.22, w * 0.82, h * 0.78), 3), (120, 190, 230, 255))
        d.layer.paint(d.layer.rounded_rect((w * 0.2, h * 0.24, w * 0.28, h * 0.76), 3), (120, 190, 230, 255))
    if lights:
        for y in (0.2, 0.8):
            d.flat_oval((w * 0.9, h * y - 3, w * 0.96, h * y + 3), lights)


def plane(d, body_colour, wing_colour, biplane=False):
    w, h = d.w, d.h
    d.poly([(w * 0.42, h * 0.02), (w * 0.58, h * 0.02), (w * 0.62, h * 0.98), (w * 0.38, h * 0.98)] if biplane else
           [(w * 0.5, h * 0.48), (w * 0.62, h * 0.48), (w * 0.4, h * 0.02), (w * 0.3, h * 0.02), (w * 0.3, h * 0.98),
            (w * 0.4, h * 0.98), (w * 0.62, h * 0.52), (w * 0.5, h * 0.52)], wing_colour)
    d.poly([(w * 0.02, h * 0.3), (w * 0.12, h * 0.3), (w * 0.14, h * 0.7), (w * 0.02, h * 0.7)], wing_colour)
    d.oval((w * 0.02, h * 0.4, w * 0.98, h * 0.6), body_colour)


def star_burst(d, colour, points=5, inner=0.2):
    cx, cy = d.w / 2, d.h / 2
    glow = d.layer.ellipse((d.w * 0.05, d.h * 0.05, d.w * 0.95, d.h * 0.95))
    d.layer.paint(glow, with_alpha(colour, 0.25))
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        r = 0.42 if i % 2 == 0 else inner
        pts.append((cx + math.cos(a) * d.w * r, cy + math.sin(a) * d.h * r))
    d.poly(pts, colour, gloss=True)


def spiral_galaxy(d, core, arms, seed, count=1):
    rnd = random.Random(seed)
    centres = [(d.w / 2, d.h / 2)] if count == 1 else [
        (d.w * rnd.uniform(0.25, 0.75), d.h * rnd.uniform(0.25, 0.75)) for _ in range(count)]
    scale = 1.0 if count == 1 else 0.45
    layer = d.layer
    for cx, cy in centres:
        haze = layer.ellipse((cx - d.w * 0.45 * scale, cy - d.h * 0.45 * scale,
                              cx + d.w * 0.45 * scale, cy + d.h * 0.45 * scale))
        layer.paint(haze, with_alpha(arms, 0.18))
        for arm in range(2):
            pts = []
            for i in range(40):
                t = i / 39
                a = arm * math.pi + t * 3.2
                r = t * 0.42 * scale
                pts.append((cx + math.cos(a) * d.w * r, cy + math.sin(a) * d.h * r))
            d.line(pts, d.w * 0.06 * scale, with_alpha(arms, 0.7))
        c = d.w * 0.09 * scale
        layer.paint(layer.ellipse((cx - c, cy - c, cx + c, cy + c)), core)


def cloud(d, colour):
    w, h = d.w, d.h
    masks = [d.layer.ellipse(b) for b in (
        (w * 0.05, h * 0.3, w * 0.45, h * 0.85), (w * 0.25, h * 0.1, w * 0.7, h * 0.75),
        (w * 0.5, h * 0.25, w * 0.95, h * 0.9), (w * 0.2, h * 0.45, w * 0.8, h * 0.95))]
    mask = Layer.union(*masks)
    d.body(mask, colour, (0, 0, w, h), outline=1.5)


def planet(d, colour, band, ring=None):
    w, h = d.w, d.h
    if ring:
        d.line([(w * 0.02, h * 0.62), (w * 0.5, h * 0.5), (w * 0.98, h * 0.38)], h * 0.07, ring)
    d.oval((w * 0.16, h * 0.16, w * 0.84, h * 0.84), colour)
    for y in (0.36, 0.52, 0.66):
        d.line([(w * 0.24, h * y), (w * 0.76, h * y)], h * 0.04, with_alpha(band, 0.6))


def person(d, shirt, hair):
    w, h = d.w, d.h
    d.oval((w * 0.3, h * 0.05, w * 0.62, h * 0.3), shade(shirt, 0.8))  # arm
    d.oval((w * 0.3, h * 0.7, w * 0.62, h * 0.95), shade(shirt, 0.8))
    d.oval((w * 0.15, h * 0.15, w * 0.7, h * 0.85), shirt)
    d.oval((w * 0.35, h * 0.28, w * 0.8, h * 0.72), hair)


def house(d, roof, wall):
    w, h = d.w, d.h
    box = (w * 0.04, h * 0.04, w * 0.96, h * 0.96)
    d.body(d.layer.rect(box), wall, box, gloss=False)
    d.poly([(w * 0.04, h * 0.04), (w * 0.96, h * 0.04), (w * 0.5, h * 0.5)], roof)
    d.poly([(w * 0.04, h * 0.96), (w * 0.96, h * 0.96), (w * 0.5, h * 0.5)], shade(roof, 0.8))
    d.line([(w * 0.04, h * 0.04), (w * 0.96, h * 0.96)], 2)
    d.line([(w * 0.96, h * 0.04), (w * 0.04, h * 0.96)], 2)


def worm(d, colour):
    w, h = d.w, d.h
    pts = [(w * (0.08 + 0.84 * i / 10), h * (0.5 + 0.22 * math.sin(i * 0.9))) for i in range(11)]
    d.line(pts, h * 0.42, OUTLINE)
    d.line(pts, h * 0.34, colour)
    d.line(pts[2:9], h * 0.1, with_alpha(shade(colour, 1.3), 0.6))
    x, y = pts[-1]
    d.eye(x - h * 0.02, y - h * 0.08, h * 0.07)
    d.eye(x - h * 0.02, y + h * 0.08, h * 0.07)


def rod(d, colour, flagella=False):
    w, h = d.w, d.h
    if flagella:
        d.line([(w * 0.12, h * 0.5), (w * 0.05, h * 0.3), (0, h * 0.5)], 1.5)
        d.line([(w * 0.12, h * 0.5), (w * 0.04, h * 0.72), (0, h * 0.6)], 1.5)
    box = (w * 0.1, h * 0.15, w * 0.95, h * 0.85)
    d.body(d.layer.rounded_rect(box, h * 0.33), colour, box)
    d.flat_oval((w * 0.45, h * 0.4, w * 0.6, h * 0.6), with_alpha(shade(colour, 0.6), 0.7))


def spiral_rod(d, colour):
    w, h = d.w, d.h
    pts = [(w * (0.06 + 0.88 * i / 24), h * (0.5 + 0.3 * math.sin(i * 0.8))) for i in range(25)]
    d.line(pts, h * 0.26, OUTLINE)
    d.line(pts, h * 0.18, colour)


def virus(d, colour):
    w, h = d.w, d.h
    cx, cy = w / 2, h / 2
    for i in range(10):
        a = 2 * math.pi * i / 10
        d.line([(cx + math.cos(a) * w * 0.3, cy + math.sin(a) * h * 0.3),
                (cx + math.cos(a) * w * 0.44, cy + math.sin(a) * h * 0.44)], 2.5)
        r = w * 0.04
        x, y = cx + math.cos(a) * w * 0.44, cy + math.sin(a) * h * 0.44
        d.oval((x - r, y - r, x + r, y + r), shade(colour, 1.2), outline=1)
    d.oval((w * 0.2, h * 0.2, w * 0.8, h * 0.8), colour)


def red_cell(d):
    w, h = d.w, d.h
    d.oval((w * 0.06, h * 0.06, w * 0.94, h * 0.94), rgb("d8353a"))
    d.oval((w * 0.3, h * 0.3, w * 0.7, h * 0.7), rgb("a8222a"), outline=0.5, gloss=False)


def platelet(d):
    grain(d, rgb("f2c77a"), 11, sides=6)


def diatom(d):
    w, h = d.w, d.h
    d.oval((w * 0.04, h * 0.2, w * 0.96, h * 0.8), rgb("b9d86a"))
    for i in range(7):
        x = w * (0.18 + 0.107 * i)
        d.line([(x, h * 0.3), (x, h * 0.7)], 1.2, with_alpha(OUTLINE, 0.5))


def paramecium(d):
    w, h = d.w, d.h
    for i in range(16):
        x = w * (0.12 + 0.05 * i)
        for side in (-1, 1):
            d.line([(x, h / 2 + side * h * 0.3), (x - 3, h / 2 + side * h * 0.42)], 1.2)
    box = (w * 0.05, h * 0.18, w * 0.95, h * 0.82)
    d.body(d.layer.ellipse(box), rgb("9fd3c7"), box)
    d.oval((w * 0.45, h * 0.38, w * 0.62, h * 0.62), rgb("5f9f8f"), outline=1, gloss=False)


def jellyfish(d):
    w, h = d.w, d.h
    for i in range(6):
        y = h * (0.22 + 0.11 * i)
        d.line([(w * 0.45, y), (w * 0.25, y + 4), (w * 0.05, y - 3)], 2, with_alpha(rgb("c486d8"), 0.8))
    d.oval((w * 0.35, h * 0.12, w * 0.95, h * 0.88), with_alpha(rgb("e6a8f0"), 0.85))


def crab(d):
    w, h = d.w, d.h
    d.legs([w * 0.35, w * 0.48, w * 0.61], h / 2, h * 0.44, w * 0.1, 3, bend=-0.3)
    for side in (-1, 1):
        y = h / 2 + side * h * 0.28
        d.oval((w * 0.72, y - h * 0.12, w * 0.98, y + h * 0.12), rgb("e0603a"))
    d.oval((w * 0.2, h * 0.22, w * 0.8, h * 0.78), rgb("e8743f"))
    d.eye(w * 0.72, h * 0.42, h * 0.06)
    d.eye(w * 0.72, h * 0.58, h * 0.06)


def shark(d):
    w, h = d.w, d.h
    d.poly([(w * 0.02, h * 0.2), (w * 0.2, h * 0.5), (w * 0.02, h * 0.8)], rgb("6c7f95"))
    d.poly([(w * 0.45, h * 0.5), (w * 0.62, h * 0.05), (w * 0.7, h * 0.5)], rgb("6c7f95"))
    d.poly([(w * 0.45, h * 0.5), (w * 0.62, h * 0.95), (w * 0.7, h * 0.5)], rgb("6c7f95"))
    d.oval((w * 0.12, h * 0.3, w * 0.98, h * 0.7), rgb("8ea3ba"))
    d.eye(w * 0.86, h * 0.42, h * 0.04)
    d.eye(w * 0.86, h * 0.58, h * 0.04)


def spider(d):
    w, h = d.w, d.h
    for i in range(4):
        x = w * (0.38 + 0.1 * i)
        for side in (-1, 1):
            d.line([(x, h / 2), (x + w * 0.06, h / 2 + side * h * 0.3), (x + w * 0.14 - i * w * 0.06,
                                                                            h / 2 + side * h * 0.48)], 2.5)
    d.oval((w * 0.08, h * 0.28, w * 0.55, h * 0.72), rgb("3c3340"))
    d.oval((w * 0.5, h * 0.34, w * 0.78, h * 0.66), rgb("4d4252"))
    d.eye(w * 0.7, h * 0.44, h * 0.05)
    d.eye(w * 0.7, h * 0.56, h * 0.05)


def mouse(d):
    w, h = d.w, d.h
    d.line([(w * 0.1, h * 0.5), (w * 0.04, h * 0.3), (0, h * 0.45)], 2.5, rgb("d49a9a"))
    d.oval((w * 0.08, h * 0.2, w * 0.8, h * 0.8), rgb("9b9aa3"))
    for side in (-1, 1):
        y = h / 2 + side * h * 0.24
        d.oval((w * 0.58, y - h * 0.14, w * 0.78, y + h * 0.14), rgb("e3b3b8"), outline=1.5)
    d.oval((w * 0.68, h * 0.34, w * 0.96, h * 0.66), rgb("aaa9b2"))
    d.eye(w * 0.85, h * 0.42, h * 0.05)
    d.eye(w * 0.85, h * 0.58, h * 0.05)


def frog(d):
    w, h = d.w, d.h
    for side in (-1, 1):
        d.oval((w * 0.05, h / 2 + side * h * 0.3 - h * 0.12, w * 0.4, h / 2 + side * h * 0.3 + h * 0.12),
               rgb("4f9b3a"))
        d.oval((w * 0.55, h / 2 + side * h * 0.32 - h * 0.08, w * 0.75, h / 2 + side * h * 0.32 + h * 0.08),
               rgb("4f9b3a"))
    d.oval((w * 0.15, h * 0.22, w * 0.9, h * 0.78), rgb("6cc04a"))
    d.eye(w * 0.74, h * 0.34, h * 0.09)
    d.eye(w * 0.74, h * 0.66, h * 0.09)


def bird(d, colour):
    w, h = d.w, d.h
    d.poly([(w * 0.35, h * 0.5), (w * 0.55, h * 0.02), (w * 0.7, h * 0.1), (w * 0.6, h * 0.5)], shade(colour, 0.85))
    d.poly([(w * 0.35, h * 0.5), (w * 0.55, h * 0.98), (w * 0.7, h * 0.9), (w * 0.6, h * 0.5)], shade(colour, 0.85))
    d.poly([(w * 0.02, h * 0.38), (w * 0.2, h * 0.5), (w * 0.02, h * 0.62)], shade(colour, 0.7))
    d.oval((w * 0.12, h * 0.36, w * 0.82, h * 0.64), colour)
    d.poly([(w * 0.8, h * 0.45), (w * 0.98, h * 0.5), (w * 0.8, h * 0.55)], rgb("f0b030"), outline=1.5)
    d.eye(w * 0.72, h * 0.44, h * 0.035)
    d.eye(w * 0.72, h * 0.56, h * 0.035)


def balloon(d, colour):
    w, h = d.w, d.h
    d.line([(w * 0.1, h * 0.5), (w * 0.3, h * 0.5)], 1.5)
    d.oval((w * 0.25, h * 0.08, w * 0.95, h * 0.92), colour)


def blimp(d):
    w, h = d.w, d.h
    for side in (-1, 1):
        d.poly([(w * 0.02, h / 2 + side * h * 0.05), (w * 0.14, h / 2 + side * h * 0.45), (w * 0.24, h / 2)],
               rgb("c04a3a"))
    d.oval((w * 0.06, h * 0.15, w * 0.98, h * 0.85), rgb("d9d4c4"))
    d.line([(w * 0.3, h * 0.5), (w * 0.8, h * 0.5)], h * 0.1, rgb("c04a3a"))


def satellite(d):
    w, h = d.w, d.h
    for y1, y2 in ((0.02, 0.36), (0.64, 0.98)):
        box = (w * 0.3, h * y1, w * 0.7, h * y2)
        d.body(d.layer.rect(box), rgb("3a5fb0"), box, outline=1.5)
        for i in range(1, 4):
            d.line([(w * (0.3 + 0.1 * i), h * y1), (w * (0.3 + 0.1 * i), h * y2)], 1, with_alpha(WHITE, 0.5))
    box = (w * 0.36, h * 0.36, w * 0.64, h * 0.64)
    d.body(d.layer.rect(box), rgb("d8b040"), box)
    d.line([(w * 0.64, h * 0.5), (w * 0.9, h * 0.5)], 2)
    d.flat_oval((w * 0.86, h * 0.46, w * 0.94, h * 0.54), rgb("e04040"))


def rocket(d):
    w, h = d.w, d.h
    d.poly([(w * 0.02, h * 0.3), (w * 0.2, h * 0.5), (w * 0.02, h * 0.7)], rgb("f09030"))
    d.poly([(w * 0.15, h * 0.05), (w * 0.35, h * 0.35), (w * 0.35, h * 0.65), (w * 0.15, h * 0.95)], rgb("c03a3a"))
    d.poly([(w * 0.12, h * 0.3), (w * 0.78, h * 0.3), (w * 0.98, h * 0.5), (w * 0.78, h * 0.7), (w * 0.12, h * 0.7)],
           rgb("e8e8ee"), gloss=True)
    d.flat_oval((w * 0.55, h * 0.42, w * 0.67, h * 0.58), rgb("6ab0e0"))


def asteroid(d, seed):
    grain(d, rgb("8a8078"), seed, sides=9)
    rnd = random.Random(seed + 1)
    for _ in range(3):
        r = d.w * rnd.uniform(0.05, 0.09)
        x, y = d.w * rnd.uniform(0.3, 0.7), d.h * rnd.uniform(0.3, 0.7)
        d.oval((x - r, y - r, x + r, y + r), rgb("6a625c"), outline=1, gloss=False)


def crumb(d, colour, seed):
    grain(d, colour, seed, sides=6)


def sugar_cube(d):
    w, h = d.w, d.h
    box = (w * 0.1, h * 0.1, w * 0.9, h * 0.9)
    d.body(d.layer.rounded_rect(box, w * 0.08), rgb("f6f4ee"), box)


def cookie(d):
    w, h = d.w, d.h
    d.oval((w * 0.05, h * 0.05, w * 0.95, h * 0.95), rgb("c8924a"))
    rnd = random.Random(5)
    for _ in range(7):
        r = w * 0.05
        x, y = w * rnd.uniform(0.25, 0.75), h * rnd.uniform(0.25, 0.75)
        d.flat_oval((x - r, y - r, x + r, y + r), rgb("5a3416"))


def grape(d):
    w, h = d.w, d.h
    d.oval((w * 0.08, h * 0.08, w * 0.92, h * 0.92), rgb("7a3c8c"))


def leaf(d, colour):
    w, h = d.w, d.h
    d.poly([(w * 0.02, h * 0.5)] + [(w * (0.1 + 0.88 * t), h * (0.5 - 0.42 * math.sin(math.pi * t)))
                                   for t in [i / 12 for i in range(13)]] +
           [(w * (0.1 + 0.88 * t), h * (0.5 + 0.42 * math.sin(math.pi * t))) for t in [i / 12 for i in range(12, 0, -1)]],
           colour, gloss=True)
    d.line([(w * 0.04, h * 0.5), (w * 0.94, h * 0.5)], 1.5, shade(colour, 0.6))


def snake(d):
    w, h = d.w, d.h
    pts = [(w * (0.04 + 0.84 * i / 16), h * (0.5 + 0.3 * math.sin(i * 0.7))) for i in range(17)]
    d.line(pts, h * 0.24, OUTLINE)
    d.line(pts, h * 0.17, rgb("8cb43a"))
    x, y = pts[-1]
    d.oval((x - h * 0.05, y - h * 0.14, x + h * 0.2, y + h * 0.14), rgb("8cb43a"), outline=1.5)
    d.eye(x + h * 0.08, y - h * 0.06, h * 0.04)
    d.eye(x + h * 0.08, y + h * 0.06, h * 0.04)


def wexlo(d):
    """The guest creature: a round purple fellow with big eyes and antennae."""
    w, h = d.w, d.h
    for side in (-1, 1):
        d.line([(w * 0.6, h / 2 + side * h * 0.2), (w * 0.86, h / 2 + side * h * 0.42)], 2.5)
        d.oval((w * 0.82, h / 2 + side * h * 0.42 - 6, w * 0.94, h / 2 + side * h * 0.42 + 6), rgb("f0d040"),
               outline=1.5)
    d.oval((w * 0.1, h * 0.14, w * 0.8, h * 0.86), rgb("8a5ad0"))
    d.eye(w * 0.58, h * 0.36, h * 0.13)
    d.eye(w * 0.58, h * 0.64, h * 0.13)


def energy(d, colour):
    star_burst(d, colour, points=4, inner=0.16)


# name -> (aspect width/height, drawing). Width is BASE for aspect >= 1.
KINDS = {
    # soil
    "sandgrain": (1.0, lambda d: grain(d, rgb("e2c48a"), 1)),
    "pebble": (1.2, lambda d: grain(d, rgb("9a948c"), 2, sides=9)),
    "clay": (1.3, lambda d: wobbly_blob(d, rgb("b86a42"), 3, lobes=4)),
    "mite": (1.2, lambda d: bug_shape(d, rgb("c8643c"), rgb("a84a2c"), legs=4)),
    "earthworm": (3.0, lambda d: worm(d, rgb("d88a8a"))),
    # bacteria
    "coccus": (1.0, lambda d: round_creature(d, rgb("7ac0e0"), eyes=True, eye_r=11)),
    "bacillus": (2.2, lambda d: rod(d, rgb("9ad06a"), flagella=True)),
    "spirillum": (2.5, lambda d: spiral_rod(d, rgb("e0b04a"))),
    "virus": (1.0, lambda d: virus(d, rgb("d84a8a"))),
    # blood
    "redcell": (1.0, red_cell),
    "platelet": (1.1, platelet),
    "whitecell": (1.0, lambda d: wobbly_blob(d, rgb("eae6f2"), 7, lobes=6, nucleus=rgb("9a7ac0"))),
    # amoebas
    "amoeba": (1.0, lambda d: wobbly_blob(d, rgb("8ad0a0"), 9, lobes=3, nucleus=rgb("4a8a6a"))),
    "paramecium": (2.0, paramecium),
    "diatom": (2.0, diatom),
    # bugs
    "ant": (1.8, lambda d: bug_shape(d, rgb("5a3a2a"), rgb("4a2e20"))),
    "ladybug": (1.2, lambda d: bug_shape(d, rgb("e03a30"), BLACK, spots=4)),
    "beetle": (1.4, lambda d: bug_shape(d, rgb("3a7a5a"), rgb("2a5a42"))),
    "fly": (1.3, lambda d: bug_shape(d, rgb("4a4a5a"), rgb("7a3a3a"), wings=rgb("d0e8f8"))),
    "spider": (1.2, spider),
    # picnic table
    "crumb": (1.2, lambda d: crumb(d, rgb("d8aa62"), 21)),
    "sugarcube": (1.0, sugar_cube),
    "grape": (1.0, grape),
    "cookie": (1.0, cookie),
    "wasp": (1.6, lambda d: bug_shape(d, rgb("f0c030"), rgb("3a3020"), spots=4, wings=rgb("e0f0ff"))),
    "mouse": (1.6, mouse),
    # fish
    "minnow": (2.2, lambda d: fish_shape(d, rgb("b0c8d8"), rgb("8aa8c0"))),
    "goldfish": (1.8, lambda d: fish_shape(d, rgb("f09a30"), rgb("f0c060"))),
    "angelfish": (1.5, lambda d: fish_shape(d, rgb("f0e070"), rgb("3a6ab0"), stripe=rgb("3a6ab0"))),
    "jellyfish": (1.4, jellyfish),
    "crab": (1.3, crab),
    "shark": (2.6, shark),
    # grass
    "leaf": (1.8, lambda d: leaf(d, rgb("7ab84a"))),
    "frog": (1.2, frog),
    "snake": (3.0, snake),
    "sparrow": (1.2, lambda d: bird(d, rgb("a07a50"))),
    # city
    "person": (0.6, lambda d: person(d, rgb("4a7ad0"), rgb("5a3a20"))),
    "car": (2.0, lambda d: vehicle(d, rgb("3a8ad8"), rgb("2a6ab0"))),
    "policecar": (2.0, lambda d: vehicle(d, rgb("f2f2f2"), rgb("2a3a6a"), lights=rgb("f0f0a0"))),
    "bus": (3.0, lambda d: vehicle(d, rgb("f0c030"), rgb("d0a020"))),
    "house": (1.0, lambda d: house(d, rgb("c0503a"), rgb("e8dcc0"))),
    # sky
    "balloon": (1.2, lambda d: balloon(d, rgb("e04a6a"))),
    "seagull": (1.2, lambda d: bird(d, rgb("e8ecf0"))),
    "biplane": (1.0, lambda d: plane(d, rgb("c03a30"), rgb("e0c060"), biplane=True)),
    "jet": (1.2, lambda d: plane(d, rgb("d8dce4"), rgb("9aa4b4"))),
    "blimp": (2.2, blimp),
    "cloud": (1.5, lambda d: cloud(d, rgb("f4f8fc"))),
    # near space
    "satellite": (1.0, satellite),
    "rocket": (2.0, rocket),
    "asteroid": (1.2, lambda d: asteroid(d, 31)),
    "moon": (1.0, lambda d: round_creature(d, rgb("c8c8c0"), eyes=False, spots=(41, 6))),
    "planet": (1.0, lambda d: planet(d, rgb("5a8ae0"), rgb("e8f0ff"))),
    "ringplanet": (1.6, lambda d: planet(d, rgb("e0b870"), rgb("a07840"), ring=rgb("f0e0b0"))),
    # deep space
    "star": (1.0, lambda d: star_burst(d, rgb("f8e060"))),
    "bluestar": (1.0, lambda d: star_burst(d, rgb("8ac8f8"), points=6)),
    "galaxy": (1.0, lambda d: spiral_galaxy(d, rgb("fff4d0"), rgb("a0b8f0"), 51)),
    "galaxygroup": (1.0, lambda d: spiral_galaxy(d, rgb("fff0d0"), rgb("c0a0f0"), 52, count=3)),
    "galaxycluster": (1.0, lambda d: spiral_galaxy(d, rgb("fff0e0"), rgb("f0a0c0"), 53, count=5)),
    "supercluster": (1.0, lambda d: spiral_galaxy(d, rgb("fff8f0"), rgb("a0f0e0"), 54, count=8)),
    # guest and the goodies
    "wexlo": (1.0, wexlo),
    "energy1": (1.0, lambda d: energy(d, rgb("60f0f0"))),
    "energy2": (1.0, lambda d: energy(d, rgb("f0f060"))),
    "pellet": (1.5, lambda d: d.oval((d.w * 0.1, d.h * 0.15, d.w * 0.9, d.h * 0.85), rgb("f06040"))),
}


def picture_size(aspect):
    if aspect >= 1:
        return BASE, max(8, int(round(BASE / aspect)))
    return max(8, int(round(BASE * aspect))), BASE


def creatures(folder):
    entries = []
    for name, (aspect, draw) in KINDS.items():
        w, h = picture_size(aspect)
        d = Drawing(w, h)
        draw(d)
        entries.append(save_picture(d.finish(), folder, name, always_needed=True, mipmaps=True))
    return entries


SHEETS = (creatures,)

# Shared with tools/make_levels.py, which writes entitydefs.xml.
__all__ = ["KINDS", "SHEETS", "Gradient"]

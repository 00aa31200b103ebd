"""The ground and scenery tiles of the levels: one seamless picture per
chapter for the bottom layer, and a few see-through pictures for the top
layers. Each picture is an image map of one cell, named after the tile kind
that tiledefs.xml gives it (tools/make_levels.py writes that file from TILES).
"""

import random

from picture_kit import Layer, mix, save_picture, with_alpha

SIZE = 128


def rgb(hex_text):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)


def wrapped(layer, draw_mask, x, y, r):
    """A mask drawn at (x, y) and again across every edge it crosses, so the
    tile repeats without a seam."""
    masks = []
    for dx in (-SIZE, 0, SIZE):
        for dy in (-SIZE, 0, SIZE):
            if -r <= x + dx <= SIZE + r and -r <= y + dy <= SIZE + r:
                masks.append(draw_mask(layer, x + dx, y + dy, r))
    return Layer.union(*masks)


def dot(layer, x, y, r):
    return layer.ellipse((x - r, y - r, x + r, y + r))


def speckled(base, specks, seed, count=60, rmin=1.5, rmax=5.0, alpha=0.5):
    """A flat ground colour with soft specks of the given colours."""
    layer = Layer(SIZE, SIZE)
    layer.paint(layer.rect((0, 0, SIZE, SIZE)), base)
    rnd = random.Random(seed)
    for _ in range(count):
        colour = rnd.choice(specks)
        r = rnd.uniform(rmin, rmax)
        mask = wrapped(layer, dot, rnd.uniform(0, SIZE), rnd.uniform(0, SIZE), r)
        layer.paint(mask, with_alpha(colour, alpha))
    return layer


def checked(a, b):
    layer = Layer(SIZE, SIZE)
    layer.paint(layer.rect((0, 0, SIZE, SIZE)), a)
    half = SIZE // 2
    for x, y in ((0, 0), (half, half)):
        layer.paint(layer.rect((x, y, x + half, y + half)), b)
    return layer


def grid(base, line, step=32):
    layer = Layer(SIZE, SIZE)
    layer.paint(layer.rect((0, 0, SIZE, SIZE)), base)
    for i in range(0, SIZE, step):
        layer.paint(layer.rect((i, 0, i + 1.5, SIZE)), line)
        layer.paint(layer.rect((0, i, SIZE, i + 1.5)), line)
    return layer


def city_blocks():
    layer = Layer(SIZE, SIZE)
    layer.paint(layer.rect((0, 0, SIZE, SIZE)), rgb("5a5e66"))
    for x in (8, 72):
        for y in (8, 72):
            layer.paint(layer.rounded_rect((x, y, x + 48, y + 48), 4), rgb("8a9098"))
    for i in range(0, SIZE, 16):
        layer.paint(layer.rect((i + 2, 62, i + 10, 66)), with_alpha(rgb("f0e070"), 0.8))
    return layer


def starfield(base, seed, count=40):
    layer = speckled(base, [rgb("3a3060")], seed, count=12, rmin=8, rmax=20, alpha=0.25)
    rnd = random.Random(seed + 1)
    for _ in range(count):
        r = rnd.uniform(0.5, 1.4)
        layer.paint(wrapped(layer, dot, rnd.uniform(0, SIZE), rnd.uniform(0, SIZE), r),
                    with_alpha((255, 255, 255, 255), rnd.uniform(0.5, 1.0)))
    return layer


def top_tile(draw):
    layer = Layer(SIZE, SIZE)
    draw(layer)
    return layer


def clouds(layer):
    for box in ((10, 40, 70, 90), (40, 20, 110, 80), (70, 45, 124, 100), (30, 60, 100, 110)):
        layer.paint(layer.ellipse(box), with_alpha((255, 255, 255, 255), 0.55))


def blades(layer):
    rnd = random.Random(9)
    for _ in range(14):
        x, y = rnd.uniform(10, SIZE - 10), rnd.uniform(20, SIZE - 10)
        h = rnd.uniform(20, 40)
        layer.paint(layer.polygon([(x - 3, y), (x + rnd.uniform(-8, 8), y - h), (x + 3, y)]),
                    with_alpha(mix(rgb("3a8a2a"), rgb("8ad04a"), rnd.random()), 0.85))


def weed(layer):
    rnd = random.Random(4)
    for _ in range(5):
        x = rnd.uniform(15, SIZE - 15)
        pts = [(x + 8 * ((i % 2) * 2 - 1), SIZE - i * 14) for i in range(8)]
        layer.paint(layer.stroke(pts, 5), with_alpha(rgb("3a9a6a"), 0.8))


def leaves(layer):
    rnd = random.Random(6)
    for _ in range(4):
        x, y = rnd.uniform(20, SIZE - 20), rnd.uniform(20, SIZE - 20)
        layer.paint(layer.ellipse((x - 18, y - 9, x + 18, y + 9)), with_alpha(rgb("6aa83a"), 0.75))


# name -> drawing of the tile's picture.
TILES = {
    "soilground": lambda: speckled(rgb("6a4a30"), [rgb("8a6444"), rgb("4a3220"), rgb("a08060")], 1),
    "labground": lambda: grid(rgb("d8e8e0"), with_alpha(rgb("9ab8b0"), 0.6)),
    "bloodground": lambda: speckled(rgb("9a1a22"), [rgb("b02a30"), rgb("7a1018")], 2, count=30, rmin=6, rmax=14,
                                    alpha=0.35),
    "pondground": lambda: speckled(rgb("5a8a5a"), [rgb("6a9a6a"), rgb("4a7a4a"), rgb("8aba7a")], 3, count=40,
                                   rmin=4, rmax=10, alpha=0.35),
    "dirtground": lambda: speckled(rgb("8a6a44"), [rgb("6a8a3a"), rgb("a08058"), rgb("5a4a30")], 4),
    "tablecloth": lambda: checked(rgb("e8e4dc"), rgb("d04a4a")),
    "waterground": lambda: speckled(rgb("2a6aa8"), [rgb("3a7ab8"), rgb("1a5a98")], 5, count=30, rmin=6, rmax=16,
                                    alpha=0.35),
    "grassground": lambda: speckled(rgb("5aa03a"), [rgb("6ab04a"), rgb("4a8a2a"), rgb("8ac05a")], 6, count=90,
                                    rmin=1, rmax=3, alpha=0.7),
    "cityground": city_blocks,
    "skyground": lambda: speckled(rgb("7ab8e8"), [rgb("8ac4f0"), rgb("9ad0f8")], 7, count=20, rmin=10, rmax=24,
                                  alpha=0.3),
    "spaceground": lambda: starfield(rgb("141830"), 8),
    "deepspaceground": lambda: starfield(rgb("0c0818"), 9, count=70),
    "cloudtop": lambda: top_tile(clouds),
    "grasstop": lambda: top_tile(blades),
    "weedtop": lambda: top_tile(weed),
    "leaftop": lambda: top_tile(leaves),
}


def tiles(folder):
    return [save_picture(draw().finish(), folder, name, always_needed=True, mipmaps=True)
            for name, draw in TILES.items()]


SHEETS = (tiles,)

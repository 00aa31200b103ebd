#!/usr/bin/python3
"""Draws the comic pages shown between chapters and before the credits.

Run from anywhere: `tools/make_comics.py` (system python3 with python3-pil).
Each page "comicN" is drawn twice from the same panels:
- for tablets one 1024 x 768 picture, graphics/ipad_full/comicNipad.png;
- for phones a strip of panels 640 pixels high, described by
  graphics/iphone_full/comicNiphone.xml (and comicNiphone_480.xml, the strip
  at half size for half-scale screens), cut into pictures no wider than 2048.
Pages "comic2", "comic4", "comic7", "comic8" and "comic9" have three panels,
the others six: the viewer's phone strip is sized by those names.
The captions are drawn into the panels; graphics/comicNtextoverlay.xml lists
them as blocks as well.
"""

import os
import sys
from xml.sax.saxutils import quoteattr

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from make_levels import load_module  # noqa: E402
from picture_kit import Layer, save_png, vertical, with_alpha  # noqa: E402

ROOT = os.path.dirname(TOOLS)
GRAPHICS = os.path.join(ROOT, "content", "host_assets", "graphics")
FONT = os.path.join(ROOT, "content", "host_assets", "f", "DejaVuSans-Bold.ttf")
creatures = load_module("creatures")

THREE_PANELS = {"comic2", "comic4", "comic7", "comic8", "comic9"}
PANEL_W, PANEL_H = 454, 640
STRIP_W = {3: 1366, 6: 2726}


def rgb(hex_text):
    return creatures.rgb(hex_text)


# Each panel: sky/ground colours, the goo's size (0 for none) and place,
# the creatures (kind, x, y, size, all as shares of the panel), the caption.
PAGES = {
    "comic1": [
        (("d8e8e0", "9ab8b0"), 0.0, (0, 0), [("coccus", 0.3, 0.6, 0.12), ("bacillus", 0.7, 0.7, 0.18)],
         "Somewhere, in a quiet laboratory..."),
        (("d8e8e0", "9ab8b0"), 0.12, (0.5, 0.55), [], "...a tiny speck of grey goo wakes up."),
        (("d8e8e0", "9ab8b0"), 0.16, (0.4, 0.6), [("sandgrain", 0.75, 0.45, 0.08)], "It is hungry."),
        (("8a6a44", "6a4a30"), 0.18, (0.5, 0.35), [("sandgrain", 0.3, 0.75, 0.1), ("clay", 0.7, 0.72, 0.14)],
         "It slips out, down into the soil."),
        (("6a4a30", "4a3220"), 0.2, (0.35, 0.5), [("mite", 0.72, 0.5, 0.2)], "Everything here looks tasty."),
        (("6a4a30", "4a3220"), 0.34, (0.5, 0.5), [], "Eat what is smaller. Grow. Keep away from what is bigger!"),
    ],
    "comic2": [
        (("9acb7a", "6a8a3a"), 0.22, (0.4, 0.6), [("ant", 0.75, 0.5, 0.15)], "Up out of the ground at last."),
        (("9acb7a", "6a8a3a"), 0.22, (0.3, 0.65), [("beetle", 0.7, 0.4, 0.35)], "The bugs up here are big..."),
        (("9acb7a", "6a8a3a"), 0.4, (0.5, 0.5), [("ant", 0.2, 0.2, 0.1)], "...but the goo is getting bigger."),
    ],
    "comic3": [
        (("e8e4dc", "d04a4a"), 0.0, (0, 0), [("cookie", 0.5, 0.5, 0.4)], "A picnic!"),
        (("e8e4dc", "d04a4a"), 0.16, (0.3, 0.7), [("crumb", 0.6, 0.4, 0.1), ("crumb", 0.75, 0.65, 0.08)],
         "Crumbs everywhere."),
        (("e8e4dc", "d04a4a"), 0.2, (0.3, 0.6), [("wasp", 0.7, 0.35, 0.22)], "Watch out for the wasps."),
        (("e8e4dc", "d04a4a"), 0.26, (0.35, 0.55), [("grape", 0.7, 0.6, 0.2)], "Grapes, sugar, cookies..."),
        (("e8e4dc", "d04a4a"), 0.28, (0.3, 0.5), [("mouse", 0.72, 0.5, 0.4)], "...and a mouse with the same idea."),
        (("e8e4dc", "d04a4a"), 0.5, (0.5, 0.5), [], "The whole table, please."),
    ],
    "comic4": [
        (("7ab8e8", "2a6aa8"), 0.2, (0.5, 0.3), [], "Splash! Into the pond."),
        (("3a7ab8", "1a5a98"), 0.22, (0.3, 0.6), [("minnow", 0.7, 0.4, 0.2), ("goldfish", 0.7, 0.75, 0.25)],
         "Fish swim in circles here."),
        (("3a7ab8", "1a5a98"), 0.25, (0.25, 0.7), [("shark", 0.65, 0.4, 0.5)], "Something big swims too."),
    ],
    "comic5": [
        (("7ab8e8", "5aa03a"), 0.22, (0.5, 0.7), [], "Back on dry land."),
        (("5aa03a", "4a8a2a"), 0.22, (0.3, 0.6), [("leaf", 0.7, 0.5, 0.25)], "Leaves. Crunchy."),
        (("5aa03a", "4a8a2a"), 0.24, (0.35, 0.6), [("frog", 0.7, 0.45, 0.3)], "Frogs. Jumpy."),
        (("5aa03a", "4a8a2a"), 0.26, (0.3, 0.5), [("snake", 0.65, 0.6, 0.55)], "Snakes. Hungry."),
        (("5aa03a", "4a8a2a"), 0.3, (0.5, 0.5), [("sparrow", 0.75, 0.25, 0.2)], "Birds fly over."),
        (("5aa03a", "4a8a2a"), 0.5, (0.5, 0.5), [], "Nothing in the park is safe."),
    ],
    "comic6": [
        (("8a9098", "5a5e66"), 0.0, (0, 0), [("house", 0.3, 0.4, 0.3), ("house", 0.7, 0.7, 0.3)], "The city."),
        (("8a9098", "5a5e66"), 0.2, (0.3, 0.6), [("person", 0.7, 0.5, 0.2)], "People!"),
        (("8a9098", "5a5e66"), 0.24, (0.3, 0.6), [("car", 0.7, 0.4, 0.3)], "Cars drive round the blocks."),
        (("8a9098", "5a5e66"), 0.24, (0.3, 0.7), [("policecar", 0.65, 0.35, 0.35)], "The police are coming."),
        (("8a9098", "5a5e66"), 0.3, (0.5, 0.55), [("bus", 0.5, 0.2, 0.45)], "Too late for them."),
        (("8a9098", "5a5e66"), 0.55, (0.5, 0.5), [], "The goo is as big as a house."),
    ],
    "comic7": [
        (("7ab8e8", "9ad0f8"), 0.3, (0.5, 0.7), [("cloud", 0.3, 0.25, 0.3)], "Higher and higher."),
        (("7ab8e8", "9ad0f8"), 0.26, (0.3, 0.65), [("biplane", 0.7, 0.35, 0.3)], "Planes are shooting!"),
        (("7ab8e8", "9ad0f8"), 0.45, (0.5, 0.5), [("balloon", 0.2, 0.2, 0.12)], "It swallows the sky."),
    ],
    "comic8": [
        (("141830", "0c0818"), 0.3, (0.5, 0.6), [("satellite", 0.25, 0.25, 0.15)], "Space."),
        (("141830", "0c0818"), 0.26, (0.3, 0.6), [("moon", 0.7, 0.4, 0.35)], "Moons. Planets. Stars."),
        (("141830", "0c0818"), 0.45, (0.5, 0.5), [("star", 0.2, 0.2, 0.1), ("star", 0.8, 0.75, 0.08)],
         "Still hungry."),
    ],
    "comic9": [
        (("0c0818", "141830"), 0.2, (0.3, 0.6), [("galaxy", 0.7, 0.4, 0.4)], "Galaxies."),
        (("0c0818", "141830"), 0.3, (0.5, 0.5), [("supercluster", 0.5, 0.5, 0.9)], "Clusters of galaxies."),
        (("0c0818", "141830"), 0.5, (0.5, 0.5), [], "One last meal."),
    ],
    "comic10": [
        (("0c0818", "141830"), 0.7, (0.5, 0.5), [], "The goo has eaten everything."),
        (("0c0818", "0c0818"), 0.7, (0.5, 0.5), [], "There is nothing left..."),
        (("0c0818", "0c0818"), 0.3, (0.5, 0.5), [], "...so it rests, and gets smaller."),
        (("0c0818", "0c0818"), 0.12, (0.5, 0.5), [], "And smaller."),
        (("d8e8e0", "9ab8b0"), 0.05, (0.5, 0.55), [], "Until it is a tiny speck again..."),
        (("d8e8e0", "9ab8b0"), 0.06, (0.5, 0.55), [("coccus", 0.75, 0.4, 0.08)], "...and hungry. The End."),
    ],
}


def goo(w, h, size):
    """The hero: a grey blob with two big eyes, drawn with the creatures' brush."""
    d = creatures.Drawing(w, h)
    creatures.round_creature(d, (150, 152, 160, 255), eyes=True, eye_r=w * 0.11)
    return d.finish()


def creature(name, size):
    aspect, draw = creatures.KINDS[name]
    w, h = creatures.picture_size(aspect)
    d = creatures.Drawing(w, h)
    draw(d)
    picture = d.finish()
    scale = size / max(w, h)
    return picture.resize((max(1, int(w * scale)), max(1, int(h * scale))), Image.Resampling.LANCZOS)


def caption_box(picture, text, font):
    w, h = picture.size
    draw = ImageDraw.Draw(picture)
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if draw.textlength(trial, font=font) > w - 60 and line:
            lines.append(line)
            line = word
        else:
            line = trial
    lines.append(line)
    height = 24 + 34 * len(lines)
    box = Image.new("RGBA", (w - 24, height), (0, 0, 0, 0))
    ImageDraw.Draw(box).rounded_rectangle((0, 0, w - 25, height - 1), radius=14, fill=(255, 252, 232, 240),
                                          outline=(30, 34, 48, 255), width=3)
    for i, text_line in enumerate(lines):
        ImageDraw.Draw(box).text((18, 12 + 34 * i), text_line, font=font, fill=(30, 34, 48, 255))
    picture.alpha_composite(box, (12, 12))


def panel(spec, w, h, font):
    (top, bottom), goo_size, goo_at, others, text = spec
    layer = Layer(w, h)
    layer.paint(layer.rect((0, 0, w, h)), vertical(rgb(top), rgb(bottom)))
    picture = layer.finish()
    m = min(w, h)
    for name, x, y, size in others:
        sprite = creature(name, size * m)
        picture.alpha_composite(sprite, (int(x * w - sprite.size[0] / 2), int(y * h - sprite.size[1] / 2)))
    if goo_size > 0:
        sprite = goo(128, 128, 0).resize((int(goo_size * m), int(goo_size * m)), Image.Resampling.LANCZOS)
        picture.alpha_composite(sprite, (int(goo_at[0] * w - sprite.size[0] / 2),
                                         int(goo_at[1] * h - sprite.size[1] / 2)))
    caption_box(picture, text, font)
    frame = ImageDraw.Draw(picture)
    frame.rectangle((0, 0, w - 1, h - 1), outline=(30, 34, 48, 255), width=4)
    return picture


def tablet_page(panels, font):
    page = Image.new("RGBA", (1024, 768), (255, 255, 255, 255))
    columns, rows = (3, 1) if len(panels) == 3 else (3, 2)
    pw, ph = (1024 - 8 * (columns + 1)) // columns, (768 - 8 * (rows + 1)) // rows
    for i, spec in enumerate(panels):
        x = 8 + (i % columns) * (pw + 8)
        y = 8 + (i // columns) * (ph + 8)
        page.alpha_composite(panel(spec, pw, ph, font), (x, y))
    return page


def phone_strip(panels, font):
    width = STRIP_W[len(panels)]
    strip = Image.new("RGBA", (width, PANEL_H), (255, 255, 255, 255))
    step = width // len(panels)
    for i, spec in enumerate(panels):
        strip.alpha_composite(panel(spec, step - 8, PANEL_H - 16, font), (i * step + 4, 8))
    return strip


def write_strip(strip, name, suffix, scale):
    """Cuts the strip into pictures of at most 2048 pixels across and writes
    the chunked-picture description that puts them together again."""
    folder = os.path.join(GRAPHICS, "iphone_full")
    os.makedirs(folder, exist_ok=True)
    if scale != 1:
        strip = strip.resize((strip.size[0] // 2, strip.size[1] // 2), Image.Resampling.LANCZOS)
    w, h = strip.size
    pieces = 1 if w <= 2048 else 2
    cut = (w + pieces - 1) // pieces
    files = []
    for i in range(pieces):
        x1, x2 = i * cut, min(w, (i + 1) * cut)
        file = "%siphone%s_%d" % (name, suffix, i)
        save_png(strip.crop((x1, 0, x2, h)), os.path.join(folder, file + ".png"))
        files.append('  <file name=%s>\n    <chunk x1="0" y1="0" x2="%d" y2="%d" dx="%d" dy="0"/>\n  </file>' % (
            quoteattr(file), x2 - x1, h, x1))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Made by tools/make_comics.py. -->\n'
            '<chunkedimage width="%d" height="%d">\n%s\n</chunkedimage>\n' % (w, h, "\n".join(files)))
    with open(os.path.join(folder, "%siphone%s.xml" % (name, suffix)), "w", encoding="utf-8") as out:
        out.write(text)


def write_overlay(name, panels):
    blocks = "\n".join('  <block x="%d" y="20" width="%d" text=%s/>' % (i * PANEL_W + 16, PANEL_W - 40,
                                                                        quoteattr(spec[4]))
                       for i, spec in enumerate(panels))
    with open(os.path.join(GRAPHICS, name + "textoverlay.xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Made by tools/make_comics.py. -->\n'
                  '<textoverlay>\n%s\n</textoverlay>\n' % blocks)


def main():
    font = ImageFont.truetype(FONT, 22)
    tablet_folder = os.path.join(GRAPHICS, "ipad_full")
    os.makedirs(tablet_folder, exist_ok=True)
    for name, panels in PAGES.items():
        assert (len(panels) == 3) == (name in THREE_PANELS), name
        save_png(tablet_page(panels, font), os.path.join(tablet_folder, name + "ipad.png"))
        strip = phone_strip(panels, font)
        write_strip(strip, name, "", 1)
        write_strip(strip, name, "_480", 2)
        write_overlay(name, panels)


if __name__ == "__main__":
    main()

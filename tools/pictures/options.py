"""The options screen's pictures: the music and effects toggles (on and off)
and its whole-screen backgrounds.

The backgrounds are loaded by file name from the graphics folder itself, not
through imagemaps.xml: one for tablets (1024 x 768), one for phones
(960 x 640) and a half-size one for half-scale phones.
"""

import os

from PIL import ImageDraw
from picture_kit import Gradient, Layer, Palette, Sheet, inset, vertical, with_alpha
from pictures.screens import outlined_text, save_opaque, scatter, vertical_fill

TOGGLE = 120
RED = (214, 48, 48, 255)


def toggle_face(layer, on):
    face = (8, 6, TOGGLE - 8, TOGGLE - 10)
    layer.shadow(layer.ellipse(face), (0, 4), 2.5)
    top, bottom = (Palette.GREEN_TOP, Palette.GREEN_BOTTOM) if on else (Palette.GREY_TOP, Palette.GREY_BOTTOM)
    layer.outlined(layer.ellipse(face), layer.ellipse(inset(face, 4)), Palette.OUTLINE, vertical(top, bottom),
                   inset(face, 4))
    gloss = (30, 14, TOGGLE - 30, 46)
    layer.paint(layer.ellipse(gloss), Gradient([(0.0, with_alpha(Palette.WHITE, 0.6)),
                                                (1.0, with_alpha(Palette.WHITE, 0.05))]), gloss)


def slash(layer):
    layer.paint(layer.stroke([(30, 28), (TOGGLE - 30, TOGGLE - 32)], 9), RED)


def music_toggle(on):
    layer = Layer(TOGGLE, TOGGLE)
    toggle_face(layer, on)
    note = layer.union(layer.ellipse((34, 64, 56, 82)), layer.ellipse((62, 58, 84, 76)),
                       layer.rect((50, 32, 56, 74)), layer.rect((78, 26, 84, 68)),
                       layer.polygon([(50, 32), (84, 24), (84, 34), (50, 42)]))
    layer.paint(note, Palette.OUTLINE)
    if not on:
        slash(layer)
    return layer.finish()


def effects_toggle(on):
    layer = Layer(TOGGLE, TOGGLE)
    toggle_face(layer, on)
    speaker = layer.union(layer.rect((32, 46, 46, 70)), layer.polygon([(44, 46), (62, 30), (62, 86), (44, 70)]))
    layer.paint(speaker, Palette.OUTLINE)
    for radius in (10, 20):
        box = (60 - radius + 8, 58 - radius, 60 + radius + 8, 58 + radius)
        ring = layer.minus(layer.ellipse(box), layer.ellipse(inset(box, 4)))
        layer.paint(layer.minus(ring, layer.rect((0, 0, 66, TOGGLE))), Palette.OUTLINE)
    if not on:
        slash(layer)
    return layer.finish()


def toggle_sheet(folder):
    """options: the music and effects toggles."""
    sheet = Sheet("options", width=512)
    for on, state in ((False, "off"), (True, "on")):
        sheet.add(music_toggle(on), "gbguimusicbutton" + state)
        sheet.add(effects_toggle(on), "gbguivolbutton" + state)
    return [sheet.save(folder)]


def background(size, scale):
    """A calm backdrop with a light panel behind the tabs and the settings."""
    w, h = size

    def px(value):
        return int(round(value * scale))

    picture = vertical_fill(size, (28, 60, 112, 255), (22, 110, 128, 255))
    scatter(picture, 40, 11, (255, 255, 255, 24), (px(4), px(26)))
    draw = ImageDraw.Draw(picture, "RGBA")
    left, top = (w - px(960)) // 2, (h - px(640)) // 2
    panel = (left + px(30), top + px(140), left + px(930), top + px(520))
    draw.rounded_rectangle(panel, radius=px(24), fill=(236, 242, 250, 235), outline=(26, 40, 66, 255),
                           width=max(1, px(3)))
    outlined_text(picture, "Options", (w // 2, top + px(70)), px(64), (236, 244, 255, 255))
    return picture


def background_pictures(folder):
    """gboptionsipad, gboptionsiphone, gboptionsiphone_480 in the graphics folder."""
    save_opaque(background((1024, 768), 1), os.path.join(folder, "gboptionsipad.png"))
    save_opaque(background((960, 640), 1), os.path.join(folder, "gboptionsiphone.png"))
    save_opaque(background((480, 320), 0.5), os.path.join(folder, "gboptionsiphone_480.png"))
    return []


SHEETS = (toggle_sheet, background_pictures)

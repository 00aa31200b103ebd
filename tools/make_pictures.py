#!/usr/bin/python3
"""Draws the game's pictures and writes the image-map file that cuts them.

Run from anywhere: `tools/make_pictures.py` (it needs python3-pil, so it runs
under the system's python3). Writes the PNG sheets and
content/host_assets/graphics/imagemaps.xml; the outputs are committed, so the
game does not need Python to run. Never edit the outputs by hand: change the
drawing here and run the script again.

Each sheet function draws one picture (or one family of small pictures) into
the folder it is given and returns its image-map entries; SHEETS lists them.
content/README.md ("Pictures") gives the names and the sizes the toolkit
relies on.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # leave no compiled files in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import ImageFilter  # noqa: E402
from picture_kit import (Gradient, Layer, Palette, Sheet, inset, save_picture,  # noqa: E402
                         slice_nine, slice_three, vertical, with_alpha, write_image_maps)

from picture_kit import SUPERSAMPLE  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GRAPHICS = os.path.join(ROOT, "content", "host_assets", "graphics")

# Three-slice buttons: the face is centred 44 px below the top and 4 px left
# of the middle, where the text buttons put their text; the shadow takes the
# rest of the cell below and to the right.
BUTTON_HEIGHT = 96
BUTTON_END = 40
BUTTON_SHADOW = (5, 6)
TAB_HEIGHT = 92
TAB_END = 32
MIDDLE = 16  # width of every stretchable middle cell
FRAME_CORNER = 32
FRAME_BAND = 13  # the frame is opaque this far in; inside it is clear
GROUPBOX_CORNER = 14
SLIDER_HEIGHT = 28
SLIDER_END = 16
KNOB = 64
GROWTH_HEIGHT = 20
GROWTH_END = 10
CHECK = 48
CURSOR = 32

EDGE_NAMES = ("topleft", "top", "topright", "left", "right", "bottomleft", "bottom", "bottomright")


# Pieces shared by several sheets.

def glossy_face(layer, face, radius, top, bottom, outline=3, round_bottom=True, lip=True):
    """A rounded face with a dark outline, a vertical gradient, a soft gloss
    over its upper part and a darker lip along its bottom."""
    outer = layer.rounded_rect(face, radius, round_bottom=round_bottom)
    inner_box = (face[0] + outline, face[1] + outline, face[2] - outline,
                 face[3] - (outline if round_bottom else 0))
    inner = layer.rounded_rect(inner_box, radius - outline, round_bottom=round_bottom)
    layer.outlined(outer, inner, Palette.OUTLINE, vertical(top, bottom), inner_box)
    if lip:
        layer.paint(Layer.minus(inner, layer.moved(inner, 0, -4)), with_alpha(Palette.OUTLINE, 0.28))
    height = inner_box[3] - inner_box[1]
    gloss_box = (inner_box[0] + radius * 0.35, inner_box[1] + 2, inner_box[2] - radius * 0.35,
                 inner_box[1] + height * 0.46)
    gloss = layer.rounded_rect(gloss_box, min(radius - outline, (gloss_box[3] - gloss_box[1]) / 2))
    layer.paint(gloss, Gradient([(0.0, with_alpha(Palette.WHITE, 0.55)), (1.0, with_alpha(Palette.WHITE, 0.08))]),
                gloss_box)


def button_picture(width, top, bottom):
    """A whole text button, ready to be cut into its three cells."""
    layer = Layer(width, BUTTON_HEIGHT)
    face = (2, 2, width - 8, 86)
    layer.shadow(layer.rounded_rect(face, 24), BUTTON_SHADOW, 2.5)
    glossy_face(layer, face, 24, top, bottom)
    return layer.finish()


def tab_picture(width, top_y, top, bottom):
    """A tab: rounded on top, open at the bottom where it meets its page."""
    layer = Layer(width, TAB_HEIGHT)
    face = (2, top_y, width - 2, TAB_HEIGHT)
    glossy_face(layer, face, 20, top, bottom, round_bottom=False, lip=False)
    return layer.finish()


def frame_picture(size, corner_radius, bands, clear_from):
    """A square frame of concentric bands, (inset, colour) from the outside
    in, clear from clear_from inwards."""
    layer = Layer(size, size)
    box = (0, 0, size, size)
    for d, colour in bands:
        layer.paint(layer.rounded_rect(inset(box, d), max(0, corner_radius - d)), colour)
    layer.clear(layer.rounded_rect(inset(box, clear_from), max(1, corner_radius - clear_from)))
    return layer.finish()


def check_mark(layer, dx=0, dy=0):
    """A bold green tick with a dark outline."""
    points = [(11 + dx, 25 + dy), (20 + dx, 35 + dy), (38 + dx, 11 + dy)]
    layer.shadow(layer.stroke(points, 11), (1.5, 2), 1.5)
    layer.paint(layer.stroke(points, 11), Palette.OUTLINE)
    layer.paint(layer.stroke(points, 5.5), vertical(Palette.GREEN_TOP, Palette.GREEN_BOTTOM), (0, 10, CHECK, 36))


def outlined_shape(layer, mask, fill, outline, width, shadow=True):
    """Any shape with an outline of the given width around it."""
    grown = Layer.grow(mask, width)
    if shadow:
        layer.shadow(grown, (1, 1.5), 1.0)
    layer.paint(grown, outline)
    layer.paint(mask, fill)


# The sheets.

def toolkit_sheet(folder):
    """gbgui: the widgets' cells (buttons, tabs, frames, slider, growth bar,
    the check-mark icon)."""
    sheet = Sheet("gbgui")

    cells = slice_three(button_picture(BUTTON_END * 2 + MIDDLE, Palette.BLUE_TOP, Palette.BLUE_BOTTOM),
                        BUTTON_END, BUTTON_END)
    for part, cell in zip(("left", "middle", "right"), cells):
        sheet.add(cell, "gbguibutton" + part)

    # The raised tab is the chosen one; the others sit lower and greyer.
    for prefix, top_y, top, bottom in (("gbguitabbutton", 2, Palette.BLUE_TOP, Palette.BLUE_BOTTOM),
                                       ("gbguitabbuttondown", 12, Palette.SLATE_TOP, Palette.SLATE_BOTTOM)):
        cells = slice_three(tab_picture(TAB_END * 2 + MIDDLE, top_y, top, bottom), TAB_END, TAB_END)
        for part, cell in zip(("left", "middle", "right"), cells):
            sheet.add(cell, prefix + part)

    size = FRAME_CORNER * 2 + MIDDLE
    frame = frame_picture(size, 16, [
        (0, Palette.OUTLINE), (3, Palette.BLUE_TOP), (5, Palette.BLUE_RIM),
        (9, Palette.BLUE_BOTTOM), (11, Palette.PANEL_LINE)], FRAME_BAND)
    for part, cell in slice_nine(frame, FRAME_CORNER).items():
        sheet.add(cell, "window_" + part)

    size = GROUPBOX_CORNER * 2 + MIDDLE
    box = frame_picture(size, 10, [(0, Palette.OUTLINE_SOFT), (2, with_alpha(Palette.WHITE, 0.8)),
                                   (GROUPBOX_CORNER - 1, Palette.PANEL_LINE)], GROUPBOX_CORNER)
    for part, cell in slice_nine(box, GROUPBOX_CORNER).items():
        sheet.add(cell, "groupbox_" + part)

    layer = Layer(SLIDER_END * 2 + MIDDLE, SLIDER_HEIGHT)
    groove = (1, 2, SLIDER_END * 2 + MIDDLE - 1, SLIDER_HEIGHT - 2)
    inner = inset(groove, 3)
    layer.outlined(layer.rounded_rect(groove, 12), layer.rounded_rect(inner, 9), Palette.OUTLINE,
                   vertical(Palette.GROOVE_TOP, Palette.GROOVE_BOTTOM), inner)
    shine = (inner[0] + 4, inner[3] - 4, inner[2] - 4, inner[3] - 1.5)
    layer.paint(layer.rounded_rect(shine, 1.2), with_alpha(Palette.WHITE, 0.35))
    for part, cell in zip(("left", "middle", "right"), slice_three(layer.finish(), SLIDER_END, SLIDER_END)):
        sheet.add(cell, "slider_" + part)

    layer = Layer(KNOB, KNOB)
    ball = (5, 3, KNOB - 5, KNOB - 7)
    layer.shadow(layer.ellipse(ball), (0, 4), 2.5)
    inner = inset(ball, 3)
    layer.outlined(layer.ellipse(ball), layer.ellipse(inner), Palette.OUTLINE,
                   vertical(Palette.GREEN_TOP, Palette.GREEN_BOTTOM), inner)
    gloss = (inner[0] + 9, inner[1] + 3, inner[2] - 9, inner[1] + 22)
    layer.paint(layer.ellipse(gloss), Gradient([(0.0, with_alpha(Palette.WHITE, 0.75)),
                                                (1.0, with_alpha(Palette.WHITE, 0.1))]), gloss)
    sheet.add(layer.finish(), "slider_knob")

    width = GROWTH_END * 2 + MIDDLE
    layer = Layer(width, GROWTH_HEIGHT)
    glossy_face(layer, (0, 0, width, GROWTH_HEIGHT), 9, Palette.GREEN_TOP, Palette.GREEN_BOTTOM, outline=2,
                lip=False)
    cells = slice_three(layer.finish(), GROWTH_END, GROWTH_END)
    for part, cell in zip(("left", "middle", "right"), cells):
        sheet.add(cell, "gbguigrowthinnerbar" + part)

    layer = Layer(CHECK, CHECK)
    check_mark(layer)
    sheet.add(layer.finish(), "gbguicheckmark")
    return [sheet.save(folder)]


def checkbox_sheet(folder):
    """checkbox: the check box's looks as cells 0 up, 1 down, 2 disabled and
    3 the check mark drawn over them."""
    sheet = Sheet("checkbox", width=256)
    box = (4, 3, 42, 41)
    looks = ((Palette.BOX_TOP, Palette.BOX_BOTTOM, Palette.OUTLINE),
             (Palette.BOX_DOWN_TOP, Palette.BOX_DOWN_BOTTOM, Palette.OUTLINE),
             (Palette.GREY_TOP, Palette.GREY_BOTTOM, Palette.GREY_OUTLINE))
    for top, bottom, outline in looks:
        layer = Layer(CHECK, CHECK)
        layer.shadow(layer.rounded_rect(box, 9), (2, 3), 1.5)
        inner = inset(box, 3)
        layer.outlined(layer.rounded_rect(box, 9), layer.rounded_rect(inner, 6), outline, vertical(top, bottom),
                       inner)
        sheet.add(layer.finish())
    layer = Layer(CHECK, CHECK)
    check_mark(layer, 1, -1)
    sheet.add(layer.finish())
    return [sheet.save(folder)]


def cursor_pictures(folder):
    """mousearrow, mousehand, mousecarret: the pointer's three looks, one
    picture each."""
    entries = []

    layer = Layer(CURSOR, CURSOR)
    arrow = layer.polygon([(4, 3), (4, 25), (9.5, 20), (13.5, 28.5), (17.5, 26.8), (13.6, 18.4), (21, 18.4)])
    outlined_shape(layer, arrow, Palette.WHITE, Palette.OUTLINE, 1.6)
    entries.append(save_picture(layer.finish(), folder, "mousearrow"))

    layer = Layer(CURSOR, CURSOR)
    hand = Layer.union(
        layer.rounded_rect((11, 2, 17, 19), 3),
        layer.rounded_rect((16, 10, 20.5, 20), 2.2),
        layer.rounded_rect((20, 11, 24.5, 21), 2.2),
        layer.rounded_rect((24, 13, 28, 22), 2),
        layer.rounded_rect((9, 15, 28, 29), 5),
        layer.polygon([(4, 17), (7, 15), (12, 20), (11, 25)]),
    )
    outlined_shape(layer, hand, Palette.WHITE, Palette.OUTLINE, 1.6)
    for x in (16.3, 20.3, 24.2):
        layer.paint(layer.stroke([(x, 15), (x, 19)], 1.1), Palette.OUTLINE_SOFT)
    entries.append(save_picture(layer.finish(), folder, "mousehand"))

    layer = Layer(CURSOR, CURSOR)
    caret = Layer.union(layer.rect((15, 6, 17.5, 26)), layer.rounded_rect((10.5, 4, 22, 7), 1.5),
                        layer.rounded_rect((10.5, 25, 22, 28), 1.5))
    outlined_shape(layer, caret, Palette.OUTLINE, Palette.WHITE, 1.5)
    entries.append(save_picture(layer.finish(), folder, "mousecarret"))
    return entries


PARTICLE = 64


def soft_glow(layer, box, blur):
    """A disc whose edge fades out over `blur` pixels."""
    return layer.ellipse(box).filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE))


def particles_sheet(folder):
    """particles: white and light-grey sprites that the particle pool tints
    and often blends additively: 0 glow, 1 star spark, 2 glossy droplet,
    3 smoke puff, 4 ring, 5 spray streak, 6 confetti, 7 pin-point sparkle."""
    sheet = Sheet("particles", width=512, mipmaps=True)
    middle = PARTICLE / 2

    layer = Layer(PARTICLE, PARTICLE)
    layer.paint(soft_glow(layer, inset((0, 0, PARTICLE, PARTICLE), 15), 6), Palette.WHITE)
    layer.paint(soft_glow(layer, inset((0, 0, PARTICLE, PARTICLE), 24), 4), Palette.WHITE)
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    points = []
    for i in range(8):
        radius = 29 if i % 2 == 0 else 7
        angle = math.pi / 4 * i - math.pi / 2
        points.append((middle + radius * math.cos(angle), middle + radius * math.sin(angle)))
    layer.paint(soft_glow(layer, inset((0, 0, PARTICLE, PARTICLE), 18), 5), with_alpha(Palette.WHITE, 0.7))
    layer.paint(layer.polygon(points), Palette.WHITE)
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    drop = inset((0, 0, PARTICLE, PARTICLE), 8)
    inner = inset(drop, 3)
    layer.outlined(layer.ellipse(drop), layer.ellipse(inner), Palette.OUTLINE_SOFT,
                   vertical(Palette.WHITE, Palette.GREY_TOP), inner)
    layer.paint(layer.ellipse((drop[0] + 9, drop[1] + 6, drop[0] + 27, drop[1] + 18)), with_alpha(Palette.WHITE, 0.9))
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    puff = Layer.union(layer.ellipse((8, 22, 36, 50)), layer.ellipse((22, 12, 52, 42)), layer.ellipse((26, 28, 56, 54)))
    layer.paint(puff.filter(ImageFilter.GaussianBlur(3 * SUPERSAMPLE)), with_alpha(Palette.GREY_TOP, 0.85))
    layer.paint(layer.ellipse((24, 16, 40, 28)).filter(ImageFilter.GaussianBlur(3 * SUPERSAMPLE)),
                with_alpha(Palette.WHITE, 0.8))
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    ring = inset((0, 0, PARTICLE, PARTICLE), 6)
    layer.paint(Layer.minus(layer.ellipse(ring), layer.ellipse(inset(ring, 7))), Palette.WHITE)
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    layer.paint(layer.ellipse((6, 24, 58, 40)).filter(ImageFilter.GaussianBlur(2 * SUPERSAMPLE)), Palette.WHITE)
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    flake = layer.polygon([(14, 20), (46, 12), (52, 42), (20, 50)])
    layer.outlined(layer.grow(flake, 2), flake, Palette.OUTLINE_SOFT, Palette.WHITE)
    sheet.add(layer.finish())

    layer = Layer(PARTICLE, PARTICLE)
    layer.paint(soft_glow(layer, inset((0, 0, PARTICLE, PARTICLE), 26), 3), Palette.WHITE)
    layer.paint(layer.stroke([(middle, 14), (middle, 50)], 2), with_alpha(Palette.WHITE, 0.8))
    layer.paint(layer.stroke([(14, middle), (50, middle)], 2), with_alpha(Palette.WHITE, 0.8))
    sheet.add(layer.finish())
    return [sheet.save(folder)]


SHEETS = (toolkit_sheet, checkbox_sheet, cursor_pictures, particles_sheet)


def topic_sheets():
    """The sheets of tools/pictures/*.py, one module a topic (the goo, the
    screens, a world's creatures), each listing its own SHEETS; taken in file
    name order so that imagemaps.xml comes out the same on every run."""
    import importlib.util
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
    sheets = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else ():
        if not name.endswith(".py") or name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("pictures_" + name[:-3], os.path.join(folder, name))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        sheets.extend(module.SHEETS)
    return sheets


def make_all(folder):
    """Draws every sheet into folder and writes its imagemaps.xml there."""
    os.makedirs(folder, exist_ok=True)
    entries = []
    for sheet in list(SHEETS) + topic_sheets():
        entries.extend(sheet(folder))
    write_image_maps(entries, os.path.join(folder, "imagemaps.xml"), "tools/make_pictures.py")


if __name__ == "__main__":
    make_all(GRAPHICS)

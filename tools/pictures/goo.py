"""The player's goo and the on-screen thumb stick.

The goo's pictures are pale greys and whites: the game tints them with the
goo's colour (grey, or the colour of what it just ate), so a white pixel
shows the tint itself and the shading stays under any colour. The shadow is
black, drawn translucent. The thumb stick's pictures are loaded straight from
the device folders (iphone/, ipad/) by file name, not through imagemaps.xml.
"""

import math
import os

from PIL import ImageFilter
from picture_kit import (SUPERSAMPLE, Gradient, Layer, Palette, Sheet, inset, save_picture, save_png, vertical,
                         with_alpha)

BODY = 256
EYE = 128
EYE_MIPS = ("eyeball", "eyeballm1", "eyeballm2", "eyeballm3")  # 128, 64, 32, 16 pixels
PUPIL = 64
LID_STEPS = (0.45, 0.8, 1.0)  # how far down each blink frame closes the lid
RETICLE = 32
ARROW = (64, 40)
SHADOW = 128

GOO_LIGHT = (255, 255, 255, 255)
GOO_DARK = (196, 200, 210, 255)
GOO_RIM = (112, 118, 132, 255)
EYE_WHITE = (255, 255, 255, 255)
EYE_SHADE = (214, 220, 232, 255)
PUPIL_DARK = (18, 24, 40, 255)
PUPIL_MID = (52, 62, 90, 255)


def radial(layer, mask, inner, outer, centre, radius):
    """Paints a radial blend from inner (at centre) to outer (radius away)."""
    steps = 24
    for i in range(steps, 0, -1):
        t = i / steps
        r = radius * t
        disc = layer.ellipse((centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r))
        colour = tuple(int(round(a + (b - a) * t)) for a, b in zip(inner, outer))
        layer.paint(Layer.minus(mask, Layer.minus(mask, disc)), colour)


def soft(mask, blur):
    return mask.filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE))


def body_picture():
    """goobody: a round blob, lit from the top left, with a darker rim and a gloss."""
    layer = Layer(BODY, BODY)
    box = inset((0, 0, BODY, BODY), 6)
    outer = layer.ellipse(box)
    inner = layer.ellipse(inset(box, 5))
    layer.paint(outer, GOO_RIM)
    radial(layer, inner, GOO_LIGHT, GOO_DARK, (BODY * 0.4, BODY * 0.36), BODY * 0.62)
    # A darker crescent inside the lower rim gives the blob its roundness.
    lit = layer.ellipse((box[0] + 2, box[1] - 8, box[2] - 14, box[3] - 22))
    lower = Layer.minus(inner, soft(lit, 10))
    layer.paint(lower, with_alpha(GOO_RIM, 0.3))
    gloss_box = (BODY * 0.24, BODY * 0.16, BODY * 0.54, BODY * 0.36)
    layer.paint(soft(layer.ellipse(gloss_box), 5), with_alpha(Palette.WHITE, 0.85))
    layer.paint(soft(layer.ellipse((BODY * 0.6, BODY * 0.22, BODY * 0.68, BODY * 0.29)), 2),
                with_alpha(Palette.WHITE, 0.7))
    return layer.finish()


def head_picture():
    """goohead: the head lobe, a soft rounded bulge without an outline: lit on top, a faint
    shade along its lower edge, fading out at the rim so that it melts into the body."""
    layer = Layer(BODY, BODY)
    box = inset((0, 0, BODY, BODY), 20)
    lobe = soft(layer.ellipse(box), 10)
    layer.paint(Layer.minus(lobe, soft(layer.ellipse((box[0] + 6, box[1] - 14, box[2] - 6, box[3] - 18)), 12)),
                with_alpha(GOO_RIM, 0.3))
    layer.paint(soft(layer.ellipse(inset(box, 16)), 14), with_alpha(GOO_LIGHT, 0.8))
    layer.paint(soft(layer.ellipse((BODY * 0.32, BODY * 0.2, BODY * 0.6, BODY * 0.38)), 6),
                with_alpha(Palette.WHITE, 0.75))
    return layer.finish()


def eyeball_picture(size):
    """A white ball, shaded at the bottom, with a thin dark outline."""
    layer = Layer(EYE, EYE)
    box = inset((0, 0, EYE, EYE), 4)
    layer.paint(layer.ellipse(box), Palette.OUTLINE)
    ball = inset(box, 5)
    layer.paint(layer.ellipse(ball), vertical(EYE_WHITE, EYE_SHADE), ball)
    layer.paint(soft(layer.ellipse((EYE * 0.26, EYE * 0.18, EYE * 0.5, EYE * 0.36)), 3),
                with_alpha(Palette.WHITE, 0.9))
    picture = layer.finish()
    return picture if size == EYE else picture.resize((size, size), resample=3)  # bicubic


def pupil_picture():
    """A dark disc with a glint."""
    layer = Layer(PUPIL, PUPIL)
    disc = inset((0, 0, PUPIL, PUPIL), 2)
    layer.paint(layer.ellipse(disc), Gradient([(0.0, PUPIL_MID), (1.0, PUPIL_DARK)]), disc)
    layer.paint(soft(layer.ellipse((PUPIL * 0.24, PUPIL * 0.2, PUPIL * 0.46, PUPIL * 0.42)), 1),
                with_alpha(Palette.WHITE, 0.95))
    return layer.finish()


def eyelid_sheet(folder):
    """eyelid: the blink's frames, the upper lid closing over the eyeball
    (cells 0..2, a little, most, shut). Pale, tinted like the body."""
    sheet = Sheet("eyelid", width=512)
    box = inset((0, 0, EYE, EYE), 4)
    for step in LID_STEPS:
        layer = Layer(EYE, EYE)
        ball = layer.ellipse(box)
        # The lid's lower edge is a curve that sags as it closes.
        edge = box[1] + (box[3] - box[1]) * step
        sag = 14 * (1 - step) + 2
        cover = layer.polygon([(box[0] - 2, box[1] - 2), (box[2] + 2, box[1] - 2), (box[2] + 2, edge - sag)] +
                              [(box[2] - (box[2] - box[0]) * i / 16,
                                edge - sag + sag * 2 * math.sin(math.pi * i / 16)) for i in range(17)] +
                              [(box[0] - 2, edge - sag)])
        lid = Layer.minus(ball, Layer.minus(ball, cover))
        layer.paint(Layer.grow(lid, 2.5), Palette.OUTLINE)
        layer.paint(lid, vertical(GOO_LIGHT, GOO_DARK), box)
        sheet.add(layer.finish())
    return [sheet.save(folder)]


def reticle_picture():
    """reticle: the top-left corner of the target's box; drawn four times, turned."""
    layer = Layer(RETICLE, RETICLE)
    corner = [(8, 28), (8, 8), (28, 8)]
    layer.paint(layer.stroke(corner, 8), Palette.OUTLINE)
    layer.paint(layer.stroke(corner, 3.5), Palette.WHITE)
    return layer.finish()


def arrow_picture():
    """arrow: pointing right (the direction 0), white on a dark outline."""
    w, h = ARROW
    layer = Layer(w, h)
    head = [(4, 6), (w - 6, h / 2), (4, h - 6), (16, h / 2)]
    shape = layer.polygon(head)
    layer.paint(Layer.grow(shape, 3), Palette.OUTLINE)
    layer.paint(shape, Palette.WHITE)
    layer.paint(layer.polygon([(10, 9), (w - 14, h / 2 - 1), (w - 18, h / 2 - 3), (14, 13)]),
                with_alpha(Palette.GREY_TOP, 0.9))
    return layer.finish()


def shadow_sheet(folder):
    """gooshadow: the named cell shadowcircle1, a soft black disc."""
    sheet = Sheet("gooshadow", width=256, mipmaps=True)
    layer = Layer(SHADOW, SHADOW)
    layer.paint(soft(layer.ellipse(inset((0, 0, SHADOW, SHADOW), 16)), 6), (0, 0, 0, 255))
    sheet.add(layer.finish(), "shadowcircle1")
    return [sheet.save(folder)]


def goo_pictures(folder):
    """goobody, goohead, the eyeballs and their mips, pupil, reticle and arrow."""
    entries = [save_picture(body_picture(), folder, "goobody", mipmaps=True),
               save_picture(head_picture(), folder, "goohead", mipmaps=True)]
    for level, name in enumerate(EYE_MIPS):
        entries.append(save_picture(eyeball_picture(EYE >> level), folder, name))
    entries.append(save_picture(pupil_picture(), folder, "pupil", mipmaps=True))
    entries.append(save_picture(reticle_picture(), folder, "reticle"))
    entries.append(save_picture(arrow_picture(), folder, "arrow"))
    return entries


def stick_outline(size):
    """A translucent ring with a darker outline, clear in the middle."""
    layer = Layer(size, size)
    box = inset((0, 0, size, size), 3)
    band = max(3.0, size * 0.07)
    outer = layer.ellipse(box)
    hole = layer.ellipse(inset(box, band))
    layer.paint(Layer.minus(outer, layer.ellipse(inset(box, band + 2))), with_alpha(Palette.OUTLINE, 0.8))
    layer.paint(Layer.minus(layer.ellipse(inset(box, 2)), hole), vertical(Palette.SLATE_TOP, Palette.SLATE_BOTTOM), box)
    layer.paint(layer.ellipse(inset(box, band + 2)), with_alpha(Palette.WHITE, 0.14))
    return layer.finish()


def stick_knob(size):
    """A glossy blue knob."""
    layer = Layer(size, size)
    ball = inset((0, 0, size, size), 2)
    layer.paint(layer.ellipse(ball), Palette.OUTLINE)
    inner = inset(ball, max(1.5, size * 0.04))
    layer.paint(layer.ellipse(inner), vertical(Palette.BLUE_TOP, Palette.BLUE_BOTTOM), inner)
    w = inner[2] - inner[0]
    gloss = (inner[0] + w * 0.2, inner[1] + w * 0.06, inner[2] - w * 0.2, inner[1] + w * 0.42)
    layer.paint(layer.ellipse(gloss), Gradient([(0.0, with_alpha(Palette.WHITE, 0.75)),
                                                (1.0, with_alpha(Palette.WHITE, 0.08))]), gloss)
    return layer.finish()


# Per device folder: (outline name, size), (knob name, size). The half-size phone
# pictures are drawn at scale 2, so they are half as big.
STICKS = (
    ("iphone", (("joystickoutline", 256), ("joystickcenter", 80))),
    ("iphone", (("joystickoutline_480", 128), ("joystickcenter_480", 40))),
    ("ipad", (("joystickoutlineipad", 256), ("joystickcenteripad", 64))),
)


def stick_pictures(folder):
    """The thumb stick's outline and knob for each device class."""
    for device, ((outline, outline_size), (knob, knob_size)) in STICKS:
        target = os.path.join(folder, device)
        os.makedirs(target, exist_ok=True)
        save_png(stick_outline(outline_size), os.path.join(target, outline + ".png"))
        save_png(stick_knob(knob_size), os.path.join(target, knob + ".png"))
    return []


SHEETS = (goo_pictures, eyelid_sheet, shadow_sheet, stick_pictures)

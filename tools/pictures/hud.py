"""The play screen's in-game displays: the growth-bar panel, the eaten-count
panel, the clock panel and the eaten-entity panel (sheet "hud"), and the
police car's roof light ("policelight").

The displays put their widgets at fixed pixel places over these cells (the
growth bar at (20, 30), 188 x 20; the eaten panel's picture centred at
(30, 30), its name area at (60, 8), 170 x 48), so the sizes here follow them.
The eaten panel is tinted by the kind's colour: it is drawn light and grey.
"""

from picture_kit import Gradient, Layer, Palette, Sheet, inset, save_picture, vertical, with_alpha

from picture_kit import SUPERSAMPLE
from PIL import ImageFilter

NIGHT_TOP = (40, 58, 92, 215)
NIGHT_BOTTOM = (18, 28, 52, 215)


def dark_panel(width, height, radius):
    """A translucent dark rounded panel with a light rim, for white text."""
    layer = Layer(width, height)
    face = (1, 1, width - 1, height - 1)
    layer.outlined(layer.rounded_rect(face, radius), layer.rounded_rect(inset(face, 2), radius - 2),
                   with_alpha(Palette.WHITE, 0.7), vertical(NIGHT_TOP, NIGHT_BOTTOM), inset(face, 2))
    return layer


def growth_bar_panel():
    """The size text above an empty groove that the green inner bar fills."""
    layer = dark_panel(228, 58, 12)
    groove = (18, 28, 210, 52)
    layer.outlined(layer.rounded_rect(groove, 11), layer.rounded_rect(inset(groove, 2), 9), Palette.OUTLINE,
                   vertical(Palette.GROOVE_TOP, Palette.GROOVE_BOTTOM), inset(groove, 2))
    return layer.finish()


def number_eaten_panel():
    """The eaten count over the needed count, a line between them."""
    layer = dark_panel(88, 74, 14)
    layer.paint(layer.rounded_rect((16, 36, 72, 38.5), 1), with_alpha(Palette.WHITE, 0.75))
    return layer.finish()


def clock_panel():
    """The level time's panel: the time is centred on it, so it stays plain."""
    layer = dark_panel(90, 36, 10)
    layer.paint(layer.rounded_rect((8, 5, 82, 7), 1), with_alpha(Palette.WHITE, 0.18))
    return layer.finish()


def eaten_panel():
    """A light panel with a round well for the eaten entity's picture and
    room for its name beside it."""
    layer = Layer(238, 62)
    face = (1, 1, 237, 61)
    layer.shadow(layer.rounded_rect(face, 16), (0, 2), 1.5)
    layer.outlined(layer.rounded_rect(face, 16), layer.rounded_rect(inset(face, 2), 14), Palette.GREY_OUTLINE,
                   vertical(Palette.WHITE, Palette.GREY_TOP), inset(face, 2))
    well = (4, 4, 56, 56)
    layer.outlined(layer.ellipse(well), layer.ellipse(inset(well, 2)), with_alpha(Palette.GREY_OUTLINE, 0.8),
                   vertical(Palette.GREY_BOTTOM, Palette.WHITE), well)
    return layer.finish()


def hud_sheet(folder):
    sheet = Sheet("hud")
    sheet.add(growth_bar_panel(), "gbguigrowthbar")
    sheet.add(number_eaten_panel(), "gbguinumbereaten")
    sheet.add(clock_panel(), "gbguitime")
    sheet.add(eaten_panel(), "gbguieat")
    return [sheet.save(folder)]


def police_light(folder):
    """A soft blue-white glow, drawn additively on the car's roof."""
    size = 64
    layer = Layer(size, size)
    glow = layer.ellipse(inset((0, 0, size, size), 10)).filter(ImageFilter.GaussianBlur(7 * SUPERSAMPLE))
    layer.paint(glow, (90, 150, 255, 255))
    layer.paint(layer.ellipse(inset((0, 0, size, size), 24)).filter(ImageFilter.GaussianBlur(3 * SUPERSAMPLE)),
                Gradient([(0.0, Palette.WHITE), (1.0, (200, 220, 255, 255))]))
    return [save_picture(layer.finish(), folder, "policelight")]


SHEETS = (hud_sheet, police_light)

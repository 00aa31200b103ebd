"""The credits and the logo: a pencil sketch of the goo, the five credit
pictures that slide past it, and the start-up logo.

The team named here is made up. The maps are needed only while their screens
show, so none is loaded at start.
"""

from PIL import Image, ImageDraw, ImageFilter
from picture_kit import Sheet, save_picture
from pictures.screens import font, goo_face, outlined_text

INK = (52, 56, 70, 255)
PENCIL = (214, 220, 232, 255)  # light strokes: the credits stand on black
LIGHT = (236, 244, 255, 255)
CREDIT_SIZE = (460, 170)

# Each credit: a heading and its lines.
CREDITS = (
    ("Goo", ("a game by the Goo makers",)),
    ("Design", ("Mara Fenwick", "Osric Pell")),
    ("Programming", ("Tobias Lund", "Ines Calloway")),
    ("Pictures & Sound", ("Rafe Okonkwo", "Liesel Varga")),
    ("Thanks for playing!", ()),
)


def sketch():
    """The goo drawn in soft grey strokes, as if by pencil."""
    size = 360
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    goo_face(picture, (size // 2, size // 2 - 10), 130)
    grey = picture.convert("LA").convert("RGBA")
    edges = grey.filter(ImageFilter.FIND_EDGES).filter(ImageFilter.GaussianBlur(0.8))
    alpha = edges.convert("L").point(lambda v: min(255, v * 3))
    out = Image.new("RGBA", (size, size), PENCIL)
    out.putalpha(alpha)
    faint = grey.copy()
    faint.putalpha(grey.getchannel("A").point(lambda v: v // 8))
    faint.alpha_composite(out)
    return faint


def credit(heading, lines):
    picture = Image.new("RGBA", CREDIT_SIZE, (0, 0, 0, 0))
    w, h = CREDIT_SIZE
    top = h // 2 - 22 * len(lines)
    outlined_text(picture, heading, (w // 2, top), 40, LIGHT)
    draw = ImageDraw.Draw(picture)
    for i, line in enumerate(lines):
        draw.text((w // 2, top + 48 + 38 * i), line, font=font(28), anchor="mm", fill=LIGHT,
                  stroke_width=2, stroke_fill=INK)
    return picture


def logo():
    """The makers' logo of the start-up sequence: a small goo beside the name."""
    picture = Image.new("RGBA", (512, 200), (0, 0, 0, 0))
    goo_face(picture, (90, 96), 62)
    outlined_text(picture, "ZORVIK", (320, 92), 70, LIGHT)
    ImageDraw.Draw(picture).text((320, 150), "makers of small things", font=font(22), anchor="mm",
                                 fill=(170, 190, 220, 255))
    return picture


def credits_pictures(folder):
    """goosketch (one cell), credits (cells 0 to 4) and zorviklogo (one cell)."""
    sheet = Sheet("credits", width=1024, always_needed=False)
    for heading, lines in CREDITS:
        sheet.add(credit(heading, lines))
    return [save_picture(sketch(), folder, "goosketch", always_needed=False), sheet.save(folder),
            save_picture(logo(), folder, "zorviklogo", always_needed=False)]


SHEETS = (credits_pictures,)

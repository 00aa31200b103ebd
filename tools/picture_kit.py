"""Shared drawing helpers of the picture generator (tools/make_pictures.py).

Shapes are drawn into a supersampled RGBA layer as coverage masks and painted
with a flat colour or a gradient, then the layer is reduced to its real size,
which smooths every edge. Sheets pack finished cells into one picture with
their edge pixels repeated around them (so filtered drawing never picks up a
neighbour), and the image-map file lists every sheet with its cells.
"""

import os
from xml.sax.saxutils import quoteattr

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SUPERSAMPLE = 4
CELL_PADDING = 2


class Palette:
    """The colours every picture draws from."""

    OUTLINE = (26, 40, 66, 255)
    OUTLINE_SOFT = (92, 108, 140, 255)
    SHADOW = (10, 20, 40, 110)
    WHITE = (255, 255, 255, 255)
    BLUE_TOP = (110, 208, 255, 255)
    BLUE_BOTTOM = (28, 124, 214, 255)
    BLUE_RIM = (58, 152, 232, 255)
    SLATE_TOP = (164, 178, 204, 255)
    SLATE_BOTTOM = (104, 118, 150, 255)
    GREEN_TOP = (178, 240, 96, 255)
    GREEN_BOTTOM = (64, 170, 44, 255)
    GROOVE_TOP = (64, 74, 96, 255)
    GROOVE_BOTTOM = (128, 140, 164, 255)
    PANEL_LINE = (150, 162, 190, 255)  # inner edge of frames, beside the windows' light fill
    BOX_TOP = (255, 255, 255, 255)
    BOX_BOTTOM = (214, 224, 240, 255)
    BOX_DOWN_TOP = (196, 224, 252, 255)
    BOX_DOWN_BOTTOM = (150, 196, 240, 255)
    GREY_TOP = (214, 216, 222, 255)
    GREY_BOTTOM = (178, 182, 190, 255)
    GREY_OUTLINE = (128, 132, 144, 255)


def with_alpha(colour, alpha):
    """The colour with its alpha scaled by `alpha` (0..1)."""
    return colour[:3] + (int(round(colour[3] * alpha)),)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


class Gradient:
    """A linear blend between colour stops along one axis of a box.

    stops are (position 0..1, colour); vertical runs from the box's top to
    its bottom, otherwise from its left to its right.
    """

    def __init__(self, stops, vertical=True):
        self.stops = sorted(stops)
        self.vertical = vertical

    def at(self, t):
        stops = self.stops
        if t <= stops[0][0]:
            return stops[0][1]
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
        return stops[-1][1]


def vertical(top, bottom):
    """A two-colour gradient from top to bottom."""
    return Gradient([(0.0, top), (1.0, bottom)])


class Layer:
    """A picture of w x h pixels drawn at SUPERSAMPLE times its size.

    Coordinates are in real pixels (floats allowed); boxes are
    (x1, y1, x2, y2) with x2, y2 exclusive.
    """

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.image = Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))

    # Masks: "L" pictures of the layer's supersampled size, 255 = covered.

    def _blank(self):
        return Image.new("L", self.image.size, 0)

    @staticmethod
    def _scaled(box):
        s = SUPERSAMPLE
        return [round(box[0] * s), round(box[1] * s), round(box[2] * s) - 1, round(box[3] * s) - 1]

    def rounded_rect(self, box, radius, round_top=True, round_bottom=True):
        """Mask of a rectangle with rounded corners; the flat sides keep square corners."""
        mask = self._blank()
        x1, y1, x2, y2 = box
        top = y1 if round_top else y1 - radius
        bottom = y2 if round_bottom else y2 + radius
        ImageDraw.Draw(mask).rounded_rectangle(
            self._scaled((x1, top, x2, bottom)), radius=radius * SUPERSAMPLE, fill=255)
        if not (round_top and round_bottom):
            mask = ImageChops.multiply(mask, self.rect(box))
        return mask

    def rect(self, box):
        """Mask of a plain rectangle."""
        mask = self._blank()
        ImageDraw.Draw(mask).rectangle(self._scaled(box), fill=255)
        return mask

    def ellipse(self, box):
        """Mask of the ellipse inside a box."""
        mask = self._blank()
        ImageDraw.Draw(mask).ellipse(self._scaled(box), fill=255)
        return mask

    def polygon(self, points):
        """Mask of a filled polygon."""
        mask = self._blank()
        s = SUPERSAMPLE
        ImageDraw.Draw(mask).polygon([(x * s, y * s) for x, y in points], fill=255)
        return mask

    def stroke(self, points, width, closed=False):
        """Mask of a line through the points with round joins and caps."""
        mask = self._blank()
        draw = ImageDraw.Draw(mask)
        s = SUPERSAMPLE
        pts = [(x * s, y * s) for x, y in points]
        if closed:
            pts = pts + pts[:1]
        w = width * s
        draw.line(pts, fill=255, width=int(round(w)), joint="curve")
        for x, y in pts:
            draw.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
        return mask

    def moved(self, mask, dx, dy):
        """The mask shifted by dx, dy pixels (what leaves the layer is lost)."""
        out = self._blank()
        out.paste(mask, (int(round(dx * SUPERSAMPLE)), int(round(dy * SUPERSAMPLE))))
        return out

    @staticmethod
    def minus(mask, cut):
        """The part of a mask outside another."""
        return ImageChops.subtract(mask, cut)

    @staticmethod
    def union(*masks):
        result = masks[0]
        for mask in masks[1:]:
            result = ImageChops.lighter(result, mask)
        return result

    # Painting.

    def _fill_picture(self, fill, box):
        """A layer-sized picture of a colour or of a gradient spread over box."""
        size = self.image.size
        if not isinstance(fill, Gradient):
            return Image.new("RGBA", size, tuple(fill))
        s = SUPERSAMPLE
        if fill.vertical:
            start, length, count = box[1] * s, (box[3] - box[1]) * s, size[1]
        else:
            start, length, count = box[0] * s, (box[2] - box[0]) * s, size[0]
        line = Image.new("RGBA", (1, count) if fill.vertical else (count, 1))
        line.putdata([fill.at(min(1.0, max(0.0, (i + 0.5 - start) / length))) for i in range(count)])
        return line.resize(size, Image.Resampling.NEAREST)

    def paint(self, mask, fill, box=None):
        """Paints a colour or gradient (spread over box, default the whole
        layer) over the layer wherever the mask covers it."""
        box = box or (0, 0, self.w, self.h)
        source = self._fill_picture(fill, box)
        alpha = ImageChops.multiply(source.getchannel("A"), mask)
        source.putalpha(alpha)
        self.image = Image.alpha_composite(self.image, source)

    def clear(self, mask):
        """Makes the layer transparent wherever the mask covers it."""
        keep = ImageChops.invert(mask)
        self.image.putalpha(ImageChops.multiply(self.image.getchannel("A"), keep))

    def shadow(self, mask, offset=(0, 4), blur=2.0, colour=Palette.SHADOW):
        """A soft shadow of a mask, moved by offset pixels."""
        s = SUPERSAMPLE
        moved = self.moved(mask, *offset)
        if blur > 0:
            moved = moved.filter(ImageFilter.GaussianBlur(blur * s))
        self.paint(moved, colour)

    def outlined(self, outer_mask, inner_mask, outline, fill, box=None):
        """The outline colour over the outer mask, the fill over the inner one."""
        self.paint(outer_mask, outline)
        self.paint(inner_mask, fill, box)

    @staticmethod
    def grow(mask, d):
        """The mask widened by d pixels on every side (for outlines of any shape).

        A square widening of n is n widenings of one pixel, and only the
        shape's box and a margin of n can change, so that is all that is
        filtered: the same result as one large filter, several times faster."""
        n = int(round(d * SUPERSAMPLE))
        box = mask.getbbox()
        if n <= 0 or box is None:
            return mask.copy()
        w, h = mask.size
        box = (max(0, box[0] - n), max(0, box[1] - n), min(w, box[2] + n), min(h, box[3] + n))
        part = mask.crop(box)
        for _ in range(n):
            part = part.filter(ImageFilter.MaxFilter(3))
        out = Image.new("L", mask.size, 0)
        out.paste(part, box[:2])
        return out

    def finish(self):
        """The picture at its real size (edges averaged from the supersampling)."""
        return self.image.convert("RGBa").reduce(SUPERSAMPLE).convert("RGBA")


def inset(box, d):
    """A box moved inwards by d on every side."""
    return (box[0] + d, box[1] + d, box[2] - d, box[3] - d)


def slice_three(picture, left, right):
    """Cuts a horizontally stretchable picture into its left end, one middle
    column strip and its right end; the middle is the strip just past the
    left end, as wide as the picture's straight part."""
    w, h = picture.size
    return (picture.crop((0, 0, left, h)),
            picture.crop((left, 0, w - right, h)),
            picture.crop((w - right, 0, w, h)))


def slice_nine(picture, corner):
    """Cuts a framed picture into its four corners and four edges, keyed by
    topleft, top, topright, left, right, bottomleft, bottom, bottomright."""
    w, h = picture.size
    c = corner
    boxes = {
        "topleft": (0, 0, c, c), "top": (c, 0, w - c, c), "topright": (w - c, 0, w, c),
        "left": (0, c, c, h - c), "right": (w - c, c, w, h - c),
        "bottomleft": (0, h - c, c, h), "bottom": (c, h - c, w - c, h), "bottomright": (w - c, h - c, w, h),
    }
    return {name: picture.crop(box) for name, box in boxes.items()}


def padded(picture, pad):
    """The picture with its edge rows and columns repeated pad times around it."""
    w, h = picture.size
    out = Image.new("RGBA", (w + 2 * pad, h + 2 * pad))
    out.paste(picture, (pad, pad))
    strips = [
        ((0, 0, 1, h), (pad, h), (0, pad)), ((w - 1, 0, w, h), (pad, h), (w + pad, pad)),
        ((0, 0, w, 1), (w, pad), (pad, 0)), ((0, h - 1, w, h), (w, pad), (pad, h + pad)),
        ((0, 0, 1, 1), (pad, pad), (0, 0)), ((w - 1, 0, w, 1), (pad, pad), (w + pad, 0)),
        ((0, h - 1, 1, h), (pad, pad), (0, h + pad)), ((w - 1, h - 1, w, h), (pad, pad), (w + pad, h + pad)),
    ]
    for crop, size, at in strips:
        out.paste(picture.crop(crop).resize(size, Image.Resampling.NEAREST), at)
    return out


class ImageMapEntry:
    """One imagemap element: a picture and its cells, in cell-number order."""

    def __init__(self, name, filename, width, height, always_needed=True, mipmaps=False):
        self.name, self.filename = name, filename
        self.width, self.height = width, height
        self.always_needed, self.mipmaps = always_needed, mipmaps
        self.cells = []  # (x1, y1, x2, y2, name or "")

    def xml(self):
        attrs = 'name=%s filename=%s width="%d" height="%d" alwaysneeded="%s" usemipmaps="%s"' % (
            quoteattr(self.name), quoteattr(self.filename), self.width, self.height,
            "true" if self.always_needed else "false", "true" if self.mipmaps else "false")
        lines = ["  <imagemap %s>" % attrs]
        for x1, y1, x2, y2, name in self.cells:
            named = " name=%s" % quoteattr(name) if name else ""
            lines.append('    <cell x1="%d" y1="%d" x2="%d" y2="%d"%s/>' % (x1, y1, x2, y2, named))
        lines.append("  </imagemap>")
        return "\n".join(lines)


class Sheet:
    """Cells packed row by row into one picture, each with repeated edges.

    Cells are numbered in the order they are added.
    """

    def __init__(self, name, width=512, always_needed=True, mipmaps=False):
        self.name, self.width = name, width
        self.always_needed, self.mipmaps = always_needed, mipmaps
        self.placed = []  # (picture, x, y, name)
        self.x = self.y = self.row_height = 0

    def add(self, picture, name=""):
        """Places a cell; name registers it as a named cell ("" for none)."""
        w, h = picture.size
        room = w + 2 * CELL_PADDING
        if room > self.width:
            raise ValueError("cell %s is wider than sheet %s" % (name, self.name))
        if self.x + room > self.width:
            self.x, self.y, self.row_height = 0, self.y + self.row_height, 0
        self.placed.append((picture, self.x + CELL_PADDING, self.y + CELL_PADDING, name))
        self.x += room
        self.row_height = max(self.row_height, h + 2 * CELL_PADDING)

    def save(self, folder):
        """Writes the sheet as <name>.png (height rounded up to a power of two)
        and returns its image-map entry."""
        used = self.y + self.row_height
        height = 1
        while height < used:
            height *= 2
        picture = Image.new("RGBA", (self.width, height), (0, 0, 0, 0))
        entry = ImageMapEntry(self.name, self.name, self.width, height, self.always_needed, self.mipmaps)
        for cell, x, y, name in self.placed:
            picture.paste(padded(cell, CELL_PADDING), (x - CELL_PADDING, y - CELL_PADDING))
            entry.cells.append((x, y, x + cell.size[0], y + cell.size[1], name))
        save_png(picture, os.path.join(folder, self.name + ".png"))
        return entry


def save_picture(picture, folder, name, always_needed=True, mipmaps=False):
    """Writes one whole picture as <name>.png and returns its image-map
    entry with one cell covering it."""
    save_png(picture, os.path.join(folder, name + ".png"))
    entry = ImageMapEntry(name, name, picture.size[0], picture.size[1], always_needed, mipmaps)
    entry.cells.append((0, 0, picture.size[0], picture.size[1], ""))
    return entry


def save_png(picture, path):
    picture.save(path, optimize=True)


def write_image_maps(entries, path, generator):
    """Writes imagemaps.xml listing the entries in the order given."""
    body = "\n".join(entry.xml() for entry in entries)
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            "<!-- Made by %s from the drawings there: change them, not this file. -->\n"
            "<imagemaps>\n%s\n</imagemaps>\n" % (generator, body))
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)

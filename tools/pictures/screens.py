"""The menus' pictures: the title screen, the level map, the medals, the
level buttons and their glow, and the cross-promotion screens.

The whole-screen pictures are loaded straight from the device-class folders
(iphone_full/, ipad_full/) by file name, not through imagemaps.xml; they are
drawn at their real size with plain shapes and a light blur, since a
supersampled layer of a 3300-pixel map would be slow to draw at every content
check. The level map's path follows the level buttons, read from the map
screen's own table in game/screens/LevelSelect.cpp so that the two always
agree.
"""

import math
import os
import random
import re

from PIL import Image, ImageDraw, ImageFilter, ImageFont
from picture_kit import Gradient, Layer, Palette, Sheet, inset, vertical, with_alpha

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT_BOLD = os.path.join(ROOT, "content", "host_assets", "f", "DejaVuSans-Bold.ttf")
LEVEL_TABLE = os.path.join(ROOT, "game", "screens", "LevelSelect.cpp")

PHONE_MAP = (3300, 640)
TABLET_MAP = (1024, 768)
PHONE_TITLE = (1136, 640)
TABLET_TITLE = (1024, 768)
PHONE_CHUNK = 2048  # widest piece of the phone map in one picture

# The worlds of the map in level order: the first level of each and its ground colour.
WORLDS = [
    ("soil", (122, 84, 52)), ("bacteria", (92, 150, 96)), ("blood", (170, 52, 60)), ("amoeba", (96, 170, 160)),
    ("bugs", (104, 156, 58)), ("table", (200, 70, 70)), ("fish", (48, 120, 190)), ("grass", (70, 160, 70)),
    ("city", (120, 126, 140)), ("sky", (120, 180, 236)), ("space", (26, 24, 58)), ("end", (60, 30, 90)),
    ("wexlo", (230, 170, 40)),
]

GOLD = ((255, 232, 120, 255), (214, 150, 20, 255))
SILVER = ((250, 252, 255, 255), (150, 160, 176, 255))
BRONZE = ((246, 190, 140, 255), (160, 90, 40, 255))


def font(size):
    return ImageFont.truetype(FONT_BOLD, size)


def world_of(file):
    name = re.sub(r"\d*\.xml$", "", file)
    for world, colour in WORLDS:
        if world == name:
            return world, colour
    return "soil", WORLDS[0][1]


def level_places():
    """(file, phone x, phone y, tablet x, tablet y) of every map button, in map order."""
    with open(LEVEL_TABLE, encoding="utf-8") as f:
        text = f.read()
    guest = re.search(r'kGuestLevel = "([^"]+)"', text).group(1)
    table = text[text.index("kLevels[] = {"):]
    table = table[:table.index("};")]
    places = []
    for file, numbers in re.findall(r'\{(kGuestLevel|"[^"]+"),\s*([\d,\s]+)\}', table):
        x1, y1, x2, y2 = (int(n) for n in numbers.replace(" ", "").split(",") if n)
        places.append((guest if file == "kGuestLevel" else file.strip('"'), x1, y1, x2, y2))
    return places


def vertical_fill(size, top, bottom):
    w, h = size
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def shade(colour, amount):
    """The colour lighter (amount > 0) or darker (amount < 0)."""
    if amount >= 0:
        return tuple(int(c + (255 - c) * amount) for c in colour[:3]) + (255,)
    return tuple(int(c * (1 + amount)) for c in colour[:3]) + (255,)


def blob(draw, centre, radius, colour, outline=None, width=0):
    x, y = centre
    draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=colour, outline=outline, width=width)


def goo_face(picture, centre, radius):
    """The grey goo with its two eyes, drawn big for the title and the promotions."""
    layer = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    x, y = centre
    draw.ellipse((x - radius * 1.05, y - radius * 0.8 + radius * 0.95, x + radius * 1.05, y + radius * 1.15),
                 fill=(0, 0, 0, 90))
    blob(draw, centre, radius, (170, 176, 190, 255), (70, 76, 92, 255), max(2, radius // 18))
    blob(draw, (x - radius * 0.25, y - radius * 0.3), radius * 0.55, (214, 218, 228, 255))
    blob(draw, (x - radius * 0.35, y - radius * 0.42), radius * 0.22, (250, 250, 252, 255))
    for side in (-1, 1):
        ex, ey = x + side * radius * 0.36, y - radius * 0.05
        blob(draw, (ex, ey), radius * 0.24, (255, 255, 255, 255), (40, 46, 64, 255), max(2, radius // 40))
        blob(draw, (ex + radius * 0.06, ey + radius * 0.04), radius * 0.11, (24, 30, 48, 255))
        blob(draw, (ex + radius * 0.02, ey - radius * 0.02), radius * 0.035, (255, 255, 255, 255))
    draw.arc((x - radius * 0.32, y + radius * 0.12, x + radius * 0.32, y + radius * 0.52), 20, 160,
             fill=(60, 66, 84, 255), width=max(3, radius // 16))
    picture.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.7)))


def outlined_text(picture, text, centre, size, fill, outline=(26, 40, 66, 255)):
    draw = ImageDraw.Draw(picture)
    f = font(size)
    draw.text(centre, text, font=f, anchor="mm", fill=fill, stroke_width=max(2, size // 14), stroke_fill=outline)


def scatter(picture, count, seed, colour, sizes):
    """Faint round specks over the picture, the same every run."""
    rng = random.Random(seed)
    layer = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    w, h = picture.size
    for _ in range(count):
        r = rng.uniform(*sizes)
        blob(draw, (rng.uniform(0, w), rng.uniform(0, h)), r, colour)
    picture.alpha_composite(layer.filter(ImageFilter.GaussianBlur(2)))


def title_picture(size):
    """The title screen: the goo under the game's name above the Play button."""
    w, h = size
    picture = vertical_fill(size, (30, 54, 104, 255), (20, 120, 132, 255))
    scatter(picture, 70, 7, (255, 255, 255, 28), (6, 40))
    scatter(picture, 30, 8, (140, 230, 180, 40), (20, 60))
    top = (h - 640) // 2 + 20
    goo_face(picture, (w // 2, top + 225), 100)
    outlined_text(picture, "GOO", (w // 2, top + 56), 92, (236, 244, 255, 255))
    return picture


def play_button():
    layer = Layer(300, 110)
    face = (6, 6, 292, 96)
    layer.shadow(layer.rounded_rect(face, 40), (4, 6), 3)
    outer = layer.rounded_rect(face, 40)
    inner = layer.rounded_rect(inset(face, 4), 36)
    layer.outlined(outer, inner, Palette.OUTLINE, vertical(Palette.GREEN_TOP, Palette.GREEN_BOTTOM), inset(face, 4))
    gloss = (30, 12, 268, 48)
    layer.paint(layer.rounded_rect(gloss, 18), Gradient([(0.0, with_alpha(Palette.WHITE, 0.6)),
                                                         (1.0, with_alpha(Palette.WHITE, 0.05))]), gloss)
    picture = layer.finish()
    outlined_text(picture, "PLAY", (149, 53), 52, (255, 255, 255, 255))
    return picture


def more_games_button():
    layer = Layer(220, 70)
    face = (-20, 8, 212, 90)
    layer.paint(layer.rounded_rect(face, 26), Palette.OUTLINE)
    layer.paint(layer.rounded_rect(inset(face, 3), 23), vertical(Palette.BLUE_TOP, Palette.BLUE_BOTTOM),
                inset(face, 3))
    picture = layer.finish()
    outlined_text(picture, "More games", (104, 38), 24, (255, 255, 255, 255))
    return picture


def platform_player_button():
    layer = Layer(80, 80)
    ring = (4, 4, 76, 76)
    layer.shadow(layer.ellipse(ring), (2, 3), 2)
    layer.outlined(layer.ellipse(ring), layer.ellipse(inset(ring, 4)), Palette.OUTLINE,
                   vertical(Palette.SLATE_TOP, Palette.SLATE_BOTTOM), inset(ring, 4))
    for box in ((20, 22, 46, 48), (36, 30, 62, 56), (24, 40, 50, 66)):
        layer.paint(layer.ellipse(box), with_alpha(Palette.WHITE, 0.75))
    return layer.finish()


def medal(size, colours):
    """A round medal on a short ribbon."""
    light, dark = colours
    layer = Layer(size, size)
    s = size / 64
    ribbon_left = layer.polygon([(18 * s, 0), (30 * s, 0), (34 * s, 26 * s), (22 * s, 26 * s)])
    ribbon_right = layer.polygon([(34 * s, 0), (46 * s, 0), (42 * s, 26 * s), (30 * s, 26 * s)])
    layer.paint(ribbon_left, (40, 90, 200, 255))
    layer.paint(ribbon_right, (220, 50, 60, 255))
    disc = (10 * s, 16 * s, 54 * s, 60 * s)
    layer.shadow(layer.ellipse(disc), (1, 2), 1.5)
    layer.outlined(layer.ellipse(disc), layer.ellipse(inset(disc, 3 * s)), dark, vertical(light, dark),
                   inset(disc, 3 * s))
    star = []
    cx, cy, r = 32 * s, 38 * s, 12 * s
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 5 * i - math.pi / 2
        star.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    layer.paint(layer.polygon(star), with_alpha(Palette.WHITE, 0.8))
    return layer.finish()


def level_button(size):
    """The round level button: a glossy blue disc with a light rim."""
    layer = Layer(size, size)
    disc = inset((0, 0, size, size), size * 0.08)
    layer.shadow(layer.ellipse(disc), (size * 0.03, size * 0.05), size * 0.03)
    layer.outlined(layer.ellipse(disc), layer.ellipse(inset(disc, size * 0.05)), Palette.OUTLINE,
                   vertical(Palette.BLUE_TOP, Palette.BLUE_BOTTOM), inset(disc, size * 0.05))
    gloss = (disc[0] + size * 0.2, disc[1] + size * 0.08, disc[2] - size * 0.2, disc[1] + size * 0.38)
    layer.paint(layer.ellipse(gloss), Gradient([(0.0, with_alpha(Palette.WHITE, 0.7)),
                                                (1.0, with_alpha(Palette.WHITE, 0.05))]), gloss)
    return layer.finish()


def glow():
    size = 128
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    for i in range(32, 0, -1):
        r = size / 2 * i / 32
        alpha = int(255 * (1 - i / 32) ** 1.6)
        blob(draw, (size / 2, size / 2), r, (255, 250, 200, alpha))
    return picture.filter(ImageFilter.GaussianBlur(2))


def menu_sheet(folder):
    """screens: the title screen's buttons, the medals, the level buttons and their glow."""
    sheet = Sheet("screens", width=1024)
    sheet.add(play_button(), "gbmainbuttonplay")
    sheet.add(more_games_button(), "gbmainbuttonmore")
    sheet.add(platform_player_button(), "gamecenterbutton")
    for name, colours in (("gold", GOLD), ("silver", SILVER), ("bronze", BRONZE)):
        sheet.add(medal(64, colours), "medal" + name)
        sheet.add(medal(32, colours), "medal" + name + "small")
    sheet.add(level_button(94), "gbguibuttonlevelscreen")
    sheet.add(level_button(50), "gbguibuttonlevelscreenipad")
    sheet.add(glow(), "gbguiibuttonglow")
    return [sheet.save(folder)]


def map_picture(size, places):
    """A map of the worlds: a soft patch of ground round each level, the path between them."""
    picture = vertical_fill(size, (22, 26, 44, 255), (40, 36, 60, 255))
    # The ground is soft all over: drawn and blurred at a quarter of the size, then enlarged.
    small = (size[0] // 4, size[1] // 4)
    ground = Image.new("RGBA", small, (0, 0, 0, 0))
    draw = ImageDraw.Draw(ground)
    reach = max(size) / 14
    for file, x, y in places:
        blob(draw, (x / 4, y / 4), reach / 4, world_of(file)[1])
    ground = ground.filter(ImageFilter.GaussianBlur(reach / 12)).resize(size, Image.Resampling.BICUBIC)
    picture.alpha_composite(ground)
    scatter(picture, size[0] // 12, 11, (255, 255, 255, 22), (2, 9))
    path = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(path)
    points = [(x, y) for file, x, y in places[:-1]]
    width = max(6, int(reach / 10))
    draw.line(points, fill=(40, 30, 20, 150), width=width + 6, joint="curve")
    draw.line(points, fill=(250, 236, 190, 230), width=width, joint="curve")
    picture.alpha_composite(path.filter(ImageFilter.GaussianBlur(1)))
    # The names of the larger worlds beside their first level.
    draw = ImageDraw.Draw(picture)
    sizes = {}
    for file, x, y in places:
        sizes[world_of(file)[0]] = sizes.get(world_of(file)[0], 0) + 1
    named = {world for world, count in sizes.items() if count < 3}
    label_font = font(max(14, int(reach / 4)))
    for file, x, y in places:
        world = world_of(file)[0]
        if world in named:
            continue
        named.add(world)
        draw.text((x, y - reach * 0.75), world.capitalize(), font=label_font, anchor="mm",
                  fill=(255, 255, 255, 220), stroke_width=2, stroke_fill=(20, 24, 40, 220))
    return picture


def promotion_picture(size, seed, background, accent, name):
    w, h = size
    picture = vertical_fill(size, background[0], background[1])
    scatter(picture, 60, seed, with_alpha(accent, 0.25), (10, 70))
    # The lower fifth is left for the buttons, which lie over the picture.
    radius = min(w, h) // 6
    goo_face(picture, (w // 2, h // 2 - radius // 2 - 20), radius)
    outlined_text(picture, name, (w // 2, h // 2 + radius + 20), 64, accent)
    return picture


PROMOTIONS = (
    ("nagscreengb2", 21, ((60, 20, 90, 255), (200, 80, 120, 255)), (255, 220, 120, 255), "GOO 2"),
    ("nagscreenslurpa", 22, ((10, 60, 90, 255), (40, 180, 200, 255)), (200, 255, 240, 255), "SLURPA"),
    ("nagscreenwexlo", 23, ((80, 50, 10, 255), (230, 170, 40, 255)), (255, 250, 220, 255), "WEXLO"),
)


def save_opaque(picture, path):
    """Whole-screen pictures cover everything: stored without alpha, smaller and quicker to write."""
    picture.convert("RGB").save(path, compress_level=6)


def save_chunked(whole, folder, base):
    """A picture cut into pieces of at most PHONE_CHUNK wide, base_a.png, base_b.png..., and the
    chunk description base.xml that puts them together."""
    files = []
    for i, left in enumerate(range(0, whole.width, PHONE_CHUNK)):
        right = min(whole.width, left + PHONE_CHUNK)
        name = base + "_" + "abcdefgh"[i]
        save_opaque(whole.crop((left, 0, right, whole.height)), os.path.join(folder, name + ".png"))
        files.append('    <file name="%s">\n        <chunk x1="0" y1="0" x2="%d" y2="%d" dx="%d" dy="0" />\n'
                     '    </file>\n' % (name, right - left, whole.height, left))
    with open(os.path.join(folder, base + ".xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  "<!-- Made by tools/pictures/screens.py: change it there, not here. -->\n"
                  '<chunkedimage width="%d" height="%d">\n%s</chunkedimage>\n' % (whole.width, whole.height, "".join(files)))


def device_pictures(folder):
    """The whole-screen pictures of iphone_full/ and ipad_full/: title, level map, promotions."""
    phone = os.path.join(folder, "iphone_full")
    tablet = os.path.join(folder, "ipad_full")
    os.makedirs(phone, exist_ok=True)
    os.makedirs(tablet, exist_ok=True)
    save_opaque(title_picture(PHONE_TITLE), os.path.join(phone, "gbmainiphoneiphone5.png"))
    save_opaque(title_picture(TABLET_TITLE), os.path.join(tablet, "gbmainipad.png"))

    places = level_places()
    save_opaque(map_picture(TABLET_MAP, [(f, tx, ty) for f, px, py, tx, ty in places]),
             os.path.join(tablet, "levelscreenipad.png"))
    whole = map_picture(PHONE_MAP, [(f, px, py) for f, px, py, tx, ty in places])
    save_chunked(whole, phone, "levelscreeniphone")
    # The half-size phones' copies: the map is stretched back to its full size on screen.
    save_chunked(whole.resize((PHONE_MAP[0] // 2, PHONE_MAP[1] // 2), Image.LANCZOS), phone, "levelscreeniphone_480")
    save_opaque(title_picture((960, 640)), os.path.join(phone, "gbmainiphone.png"))
    save_opaque(title_picture((960, 640)).resize((480, 320), Image.LANCZOS), os.path.join(phone, "gbmainiphone_480.png"))

    for name, seed, background, accent, title in PROMOTIONS:
        save_opaque(promotion_picture(PHONE_TITLE, seed, background, accent, title), os.path.join(phone, name + ".png"))
        save_opaque(promotion_picture(TABLET_TITLE, seed, background, accent, title), os.path.join(tablet, name + ".png"))
    return []


SHEETS = (menu_sheet, device_pictures)

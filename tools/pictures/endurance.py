"""The endurance menu's level buttons: a badge for each endurance level
(amoeba, fish, cluster)."""

from PIL import Image, ImageDraw
from picture_kit import Sheet

SIZE = 160
RIM = (26, 40, 66, 255)


def badge(colour, draw_creature):
    picture = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((4, 4, SIZE - 4, SIZE - 4), radius=28, fill=colour, outline=RIM, width=5)
    draw_creature(draw)
    return picture


def eye(draw, x, y, r):
    draw.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 255), outline=RIM, width=2)
    draw.ellipse((x - r / 2 + 2, y - r / 2, x + r / 2 + 2, y + r / 2), fill=RIM)


def amoeba(draw):
    draw.polygon([(40, 80), (56, 44), (92, 40), (120, 60), (118, 98), (96, 122), (60, 118)],
                 fill=(150, 220, 120, 255), outline=RIM, width=4)
    eye(draw, 70, 74, 10)
    eye(draw, 96, 74, 10)


def fish(draw):
    draw.ellipse((34, 52, 112, 108), fill=(250, 170, 60, 255), outline=RIM, width=4)
    draw.polygon([(108, 80), (134, 56), (134, 104)], fill=(250, 170, 60, 255), outline=RIM, width=4)
    eye(draw, 58, 74, 9)


def cluster(draw):
    for x, y, r in ((62, 64, 22), (98, 62, 20), (80, 98, 24), (50, 100, 16), (112, 98, 16)):
        draw.ellipse((x - r, y - r, x + r, y + r), fill=(200, 150, 230, 255), outline=RIM, width=3)
    eye(draw, 72, 96, 7)
    eye(draw, 90, 96, 7)


def endurance_sheet(folder):
    """endurance: the three level buttons."""
    sheet = Sheet("endurance", width=512)
    sheet.add(badge((120, 190, 230, 255), amoeba), "enduranceamoeba")
    sheet.add(badge((40, 110, 190, 255), fish), "endurancefish")
    sheet.add(badge((70, 60, 120, 255), cluster), "endurancecluster")
    return [sheet.save(folder)]


SHEETS = (endurance_sheet,)

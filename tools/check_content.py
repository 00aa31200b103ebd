#!/usr/bin/env python3
"""Checks that the bundled content holds together.

Every picture, sound sample, font, music file and text key that the data
files or the code name must exist, and every image-map cell must lie inside
its picture. Prints one line per problem, naming the file, and exits 1 when
there is any; prints nothing and exits 0 when all is well.

Run by ctest (the content_check test) or by hand:
  tools/check_content.py [--root SOURCE_TREE]
Only the standard library is used. When python3-pil is importable, the
pictures are also compared with what tools/make_pictures.py draws now, so an
output edited by hand or a drawing changed without a re-run is caught. When
sox is on the path, the sounds and music are made afresh by
tools/make_sounds.py and compared the same way: samples byte for byte, songs
by their decoded samples (the Ogg encoder's bytes depend on its version).
"""

import argparse
import glob
import importlib.util
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODE_FOLDERS = ("zgui", "game", "app", "platform")
KEY_LIST = "content_keys.txt"  # beside this script


def local(tag):
    """An element or attribute name without its namespace."""
    return tag.rsplit("}", 1)[-1]


def attribute(element, name):
    """An attribute by its local name (spreadsheets write ss:Index), or None."""
    for key, value in element.attrib.items():
        if local(key) == name:
            return value
    return None


class Content:
    """The content tree's folders, as the game's folder paths name them."""

    def __init__(self, root):
        self.root = root
        self.content = os.path.join(root, "content")
        self.data = os.path.join(self.content, "host_assets")
        self.graphics = os.path.join(self.data, "graphics")
        self.sounds = os.path.join(self.data, "sounds")
        self.fonts = os.path.join(self.data, "f")
        self.levels = os.path.join(self.data, "levels_full")
        self.music = os.path.join(self.content, "music")

    def rel(self, path):
        """A path as the problem lines show it: relative to content/host_assets
        (or content/ for what lies outside the data folder)."""
        base = self.data if path.startswith(self.data + os.sep) else self.content
        return os.path.relpath(path, base)


class Report:
    def __init__(self):
        self.problems = []
        self.missing_files = set()

    def add(self, text):
        self.problems.append(text)

    def missing(self, shown, why):
        """A missing file, reported once however many things name it."""
        if shown not in self.missing_files:
            self.missing_files.add(shown)
            self.add("missing %s %s" % (shown, why))


def parse(path, report, content):
    """The root element of an XML file; None (reported) when it does not parse."""
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        report.add("%s does not parse: %s" % (content.rel(path), error))
        return None


def int_attribute(element, name, default):
    """An integer attribute; the default when it is missing or no integer."""
    try:
        return int(element.get(name, default))
    except ValueError:
        return default


def picture_size(path):
    """Width and height of a PNG or JPEG file, or None when unreadable."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        i = 2
        while i + 9 < len(data):
            if data[i] != 0xFF:
                return None
            marker = data[i + 1]
            length = struct.unpack(">H", data[i + 2:i + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                h, w = struct.unpack(">HH", data[i + 5:i + 9])
                return w, h
            i += 2 + length
    return None


def find_picture(folder, base):
    """The picture file the game would load for a base name, or None."""
    for ext in (".png", ".jpg"):
        if os.path.isfile(os.path.join(folder, base + ext)):
            return os.path.join(folder, base + ext)
    return None


def check_image_maps(content, report):
    """Returns the image maps of imagemaps.xml (name to its number of cells)
    and the named cells."""
    path = os.path.join(content.graphics, "imagemaps.xml")
    maps, pairs = {}, set()
    if not os.path.isfile(path):
        report.add("missing %s" % content.rel(path))
        return maps, pairs
    root = parse(path, report, content)
    if root is None:
        return maps, pairs
    where = content.rel(path)
    for element in root.iter("imagemap"):
        name, filename = element.get("name"), element.get("filename")
        if not name or not filename:
            report.add("%s: an imagemap without name or filename" % where)
            continue
        pictures = check_map_pictures(content, report, name, filename, where)
        sizes = {picture_size(p) for p in pictures}
        for p in pictures:
            if picture_size(p) is None:
                report.add("%s is not a readable PNG or JPEG picture" % content.rel(p))
        if len(sizes) > 1 and None not in sizes:
            report.add("the two art sets' pictures of image map \"%s\" differ in size" % name)
        actual = sizes.pop() if len(sizes) == 1 else None
        declared = (int_attribute(element, "width", -1), int_attribute(element, "height", -1))
        if actual and declared != (-1, -1) and declared != actual:
            report.add("%s is %dx%d but image map \"%s\" in %s says %dx%d"
                       % (content.rel(pictures[0]), *actual, name, where, *declared))
        # Grids and full-picture cells are cut by the size the file gives, as the registry cuts them.
        cells = cells_of(element, *(declared if declared != (-1, -1) else actual or declared))
        maps[name] = len(cells)
        for number, (x1, y1, x2, y2, cell_name) in enumerate(cells):
            if cell_name:
                if cell_name in pairs:
                    report.add("%s: the cell name \"%s\" is given twice" % (where, cell_name))
                pairs.add(cell_name)
            label = "\"%s\"" % cell_name if cell_name else "#%d" % number
            if actual and not (0 <= x1 < x2 <= actual[0] and 0 <= y1 < y2 <= actual[1]):
                report.add("cell %s of image map \"%s\" (%d,%d)-(%d,%d) lies outside %s (%dx%d)"
                           % (label, name, x1, y1, x2, y2, content.rel(pictures[0]), *actual))
    return maps, pairs


def check_map_pictures(content, report, name, filename, where):
    """The picture files of one image map: from the graphics folder, else one
    from each art set. Missing ones are reported."""
    found = find_picture(content.graphics, filename)
    if found:
        return [found]
    why = "(image map \"%s\" in %s)" % (name, where)
    sets = [os.path.join(content.graphics, art_set) for art_set in ("oldgraphics", "newgraphics")]
    pictures = [p for p in (find_picture(folder, filename) for folder in sets) if p]
    if not pictures:
        report.missing("picture " + content.rel(os.path.join(content.graphics, filename + ".png")), why)
    elif len(pictures) == 1:
        for folder in sets:
            if not find_picture(folder, filename):
                report.missing("picture " + content.rel(os.path.join(folder, filename + ".png")), why)
    return pictures


def cells_of(element, width, height):
    """The cells an imagemap element adds, in cell-number order, as the
    registry builds them: (x1, y1, x2, y2, name)."""
    cells = []
    for child in element:
        tag = child.tag
        if tag in ("cellgrid", "cellgridpadded"):
            try:
                cw, ch = int(child.get("width")), int(child.get("height"))
            except (TypeError, ValueError):
                continue
            number = int_attribute(child, "number", -1)
            pitch = 2 if tag == "cellgridpadded" else 0
            edge = 1 if tag == "cellgridpadded" else 0
            cols = width // (cw + pitch) if cw + pitch > 0 else 0
            rows = height // (ch + pitch) if ch + pitch > 0 else 0
            grid = [(c * (cw + pitch) + edge, r * (ch + pitch) + edge,
                     (c + 1) * (cw + pitch) - edge, (r + 1) * (ch + pitch) - edge, "")
                    for r in range(rows) for c in range(cols)]
            cells.extend(grid if number == -1 else grid[:number])
        elif tag == "cell":
            try:
                box = [int(child.get(k)) for k in ("x1", "y1", "x2", "y2")]
            except (TypeError, ValueError):
                continue
            cells.append((*box, child.get("name", "")))
        elif tag == "fullimagecell":
            cells.append((0, 0, width, height, ""))
    return cells


def find_sample(content, filename):
    for ext in (".wav", ".ogg"):
        if os.path.isfile(os.path.join(content.sounds, filename + ext)):
            return True
    return False


def check_sounds(content, report):
    """Returns the one-shot and loop effect names of soundeffects.xml."""
    path = os.path.join(content.sounds, "soundeffects.xml")
    effects, loops = set(), set()
    if not os.path.isfile(os.path.join(content.sounds, "silence.wav")):
        report.missing("sound " + content.rel(os.path.join(content.sounds, "silence.wav")),
                       "(stands in for every missing sample)")
    if not os.path.isfile(path):
        return effects, loops
    root = parse(path, report, content)
    if root is None:
        return effects, loops
    where = content.rel(path)
    for element in root:
        if element.tag == "sound" and element.get("name"):
            effects.add(element.get("name"))
            names = [s.get("filename") for s in element if s.tag == "sample" and s.get("filename")]
        elif element.tag == "loopsound" and element.get("name") and element.get("filename"):
            loops.add(element.get("name"))
            names = [element.get("filename")]
        else:
            continue
        for filename in names:
            if not find_sample(content, filename):
                report.missing("sound " + content.rel(os.path.join(content.sounds, filename + ".wav")),
                               "(effect \"%s\" in %s)" % (element.get("name"), where))
    return effects, loops


def read_string_keys(content, report):
    """The keys of strings.xml, read as the string table reads them."""
    path = os.path.join(content.data, "strings.xml")
    keys = set()
    if not os.path.isfile(path):
        report.add("missing %s" % content.rel(path))
        return keys
    root = parse(path, report, content)
    if root is None:
        return keys
    sheet = next((e for e in root if local(e.tag) == "Worksheet"), None)
    table = next((e for e in sheet if local(e.tag) == "Table"), None) if sheet is not None else None
    if local(root.tag) != "Workbook" or table is None:
        report.add("%s holds no spreadsheet table" % content.rel(path))
        return keys
    rows = [e for e in table if local(e.tag) == "Row"][1:]  # the first row holds the headings
    for row in rows:
        column = 0
        for cell in (e for e in row if local(e.tag) == "Cell"):
            index = attribute(cell, "Index")
            column = int(index) if index and index.isdigit() else column + 1
            data = next((e for e in cell if local(e.tag) == "Data"), None)
            if column == 1 and data is not None:
                key = "".join(data.itertext())
                if key in keys:
                    report.add("%s: the key \"%s\" is given twice" % (content.rel(path), key))
                if key:
                    keys.add(key)
    return keys


def code_files(content):
    for folder in CODE_FOLDERS:
        for path in sorted(glob.glob(os.path.join(content.root, folder, "**", "*.*"), recursive=True)):
            if path.endswith((".cpp", ".h")):
                yield path


def string_literals(text):
    return re.findall(r'"((?:[^"\\\n]|\\.)*)"', text)


def scan_code(content):
    """What the code names: text keys, image maps, cells, fonts, music and
    sound files, each with the file that names it."""
    found = {"keys": {}, "maps": {}, "pairs": {}, "fonts": {}, "music": {}, "sounds": {}, "device": {}}
    calls = {
        "keys": r'getString\s*\(\s*"([^"]+)"',
        # Pictures loaded by file name from a device folder (graphics/iphone/, graphics/ipad/).
        "device": r'loadDevicePicture\s*\(\s*"([^"]+)"',
        "maps": r'ImageMaps::get\s*\(\s*"([^"]+)"',
        "pairs": r'getPair\s*\(\s*"([^"]+)"',
    }
    # The widgets' setters that take cell names: setGraphic, setUpGraphics, setCells, setCellPairs...
    # (setLoadGraphic takes a picture file instead).
    cell_setters = r'\b(?!setLoadGraphic)set\w*(?:Graphics?|Cells|CellPairs)\s*\(([^;]*?)\)\s*;'
    for path in code_files(content):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        rel = os.path.relpath(path, content.root)
        for kind, pattern in calls.items():
            for name in re.findall(pattern, text):
                found[kind].setdefault(name, rel)
        for arguments in re.findall(cell_setters, text, re.S):
            for name in string_literals(arguments):
                if name:
                    found["pairs"].setdefault(name, rel)
        for name in string_literals(text):
            for ext, kind in ((".ttf", "fonts"), (".ogg", "music"), (".wav", "sounds")):
                if name.endswith(ext) and re.fullmatch(r"[A-Za-z0-9_\-][A-Za-z0-9_.\-]*", name):
                    found[kind].setdefault(name, rel)
    return found


def listed_keys():
    """The keys of the key list beside this script (one a line, # comments)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), KEY_LIST)
    keys = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                keys.append(line)
    return keys


def check_cell_number(report, maps, map_name, cell, what):
    """A cell number must be one of the map's cells."""
    count = maps.get(map_name)
    if count is not None and not 0 <= cell < count:
        report.add("%s names cell %d of image map \"%s\", which has %d cells" % (what, cell, map_name, count))


def check_animations(content, report, maps):
    """Returns the animation names of animationdefs.xml."""
    path = os.path.join(content.graphics, "animationdefs.xml")
    animations = set()
    if not os.path.isfile(path):
        return animations
    root = parse(path, report, content)
    if root is None:
        return animations
    where = content.rel(path)
    for element in root.iter("animationdef"):
        name = element.get("name")
        if not name:
            continue
        animations.add(name)
        for frame in element.iter("frame"):
            map_name = frame.get("imagemap", "")
            what = "%s: animation \"%s\"" % (where, name)
            if map_name not in maps:
                report.add("%s names the image map \"%s\", which is not in imagemaps.xml" % (what, map_name))
            elif frame.get("cell", "0").lstrip("-").isdigit():
                check_cell_number(report, maps, map_name, int(frame.get("cell", "0")), what)
    return animations


def check_tile_defs(content, report, maps, animations):
    """Returns the tile kinds of tiledefs.xml; each names a picture or animation there is."""
    path = os.path.join(content.graphics, "tiledefs.xml")
    kinds = set()
    if not os.path.isfile(path):
        return kinds
    root = parse(path, report, content)
    if root is None:
        return kinds
    where = content.rel(path)
    for kind in root.iter("tiledef"):
        name = kind.get("name", "")
        kinds.add(name)
        what = "%s: tile kind \"%s\"" % (where, name)
        map_name, animation = kind.get("imagemap"), kind.get("animationdef")
        if not map_name and not animation:
            report.add("%s has neither an image map nor an animation" % what)
        if map_name and map_name not in maps:
            report.add("%s names the image map \"%s\", which is not in imagemaps.xml" % (what, map_name))
        elif map_name and kind.get("cell", "0").lstrip("-").isdigit():
            check_cell_number(report, maps, map_name, int(kind.get("cell", "0")), what)
        if animation and animation not in animations:
            report.add("%s names the animation \"%s\", which is not in animationdefs.xml" % (what, animation))
    return kinds


def check_level_tiles(content, report, tile_kinds):
    """Every tile of a level's tile layers is "null" or a kind of tiledefs.xml."""
    for path in sorted(glob.glob(os.path.join(content.levels, "*.xml"))):
        root = parse(path, report, content)
        if root is None:
            continue
        unknown = {tile.get("name") for layer in root.iter("tilelayer") for tile in layer.iter("tile")
                   if tile.get("name") not in (None, "null") and tile.get("name") not in tile_kinds}
        for name in sorted(unknown):
            report.add("%s: the tile kind \"%s\" is not in tiledefs.xml" % (content.rel(path), name))


def check_chunked_pictures(content, report):
    """Every description of a picture put together from chunks (an XML file
    of the graphics folders whose root holds file elements with chunks):
    its files exist and each chunk lies inside its file and the whole."""
    known = ("imagemaps.xml", "animationdefs.xml", "entitydefs.xml", "tiledefs.xml")
    for path in sorted(glob.glob(os.path.join(content.graphics, "**", "*.xml"), recursive=True)):
        if os.path.basename(path) in known:
            continue
        root = parse(path, report, content)
        files = [] if root is None else [f for f in root if f.tag == "file" and f.find("chunk") is not None]
        if not files:
            continue
        where = content.rel(path)
        try:
            whole = (int(root.get("width")), int(root.get("height")))
        except (TypeError, ValueError):
            report.add("%s: a chunked picture without width and height" % where)
            continue
        for element in files:
            name = element.get("name", "")
            if not name or "/" in name or "\\" in name or name in (".", ".."):
                report.add("%s: \"%s\" is no plain picture name of its folder" % (where, name))
                continue
            picture = find_picture(os.path.dirname(path), name)
            if not picture:
                report.missing("picture " + content.rel(os.path.join(os.path.dirname(path), name + ".png")),
                               "(chunked picture %s)" % where)
                continue
            size = picture_size(picture)
            for chunk in element.iter("chunk"):
                try:
                    x1, y1, x2, y2, dx, dy = (int(chunk.get(k)) for k in ("x1", "y1", "x2", "y2", "dx", "dy"))
                except (TypeError, ValueError):
                    report.add("%s: a chunk of %s lacks one of x1, y1, x2, y2, dx, dy" % (where, name))
                    continue
                inside_file = size and 0 <= x1 < x2 <= size[0] and 0 <= y1 < y2 <= size[1]
                inside_whole = 0 <= dx and 0 <= dy and dx + x2 - x1 <= whole[0] and dy + y2 - y1 <= whole[1]
                if not (inside_file and inside_whole):
                    report.add("%s: the chunk (%d,%d)-(%d,%d) of %s at %d,%d lies outside its picture or the whole"
                               % (where, x1, y1, x2, y2, content.rel(picture), dx, dy))


def check_levels(content, report, maps, need_key):
    for path in sorted(glob.glob(os.path.join(content.levels, "*.xml"))):
        if os.path.basename(path) == "medaltimes.xml":
            continue
        root = parse(path, report, content)
        if root is None:
            continue
        where = content.rel(path)
        need_key("levelname" + root.get("area", ""), where)
        for tip in root.iter("tip"):
            for attr in ("title", "text"):
                if tip.get(attr):
                    need_key(tip.get(attr), where)
            if tip.get("image") and tip.get("image") not in maps:
                report.add("%s: the tip picture \"%s\" is no image map" % (where, tip.get("image")))


def entity_kind_names(content):
    """The kind names of entitydefs.xml (empty when the file is missing or broken)."""
    path = os.path.join(content.graphics, "full", "entitydefs.xml")
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        return set()
    return {kind.get("name") for kind in root.iter("entitydef") if kind.get("name")}


def check_level_contents(content, report, kinds):
    """Every kind a level's emitters and filters name exists, every comic page
    it names has its tablet picture, phone strip and caption file, and the
    medal table and the levels name each other (endurance levels have no medals)."""
    levels = set()
    for path in sorted(glob.glob(os.path.join(content.levels, "*.xml"))):
        name = os.path.basename(path)
        if name == "medaltimes.xml":
            continue
        levels.add(name)
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue  # check_levels reports it
        where = content.rel(path)
        named = {e.get("entitydef") for e in root.iter() if local(e.tag) in ("emitter", "affect", "dontaffect")}
        for kind in sorted(k for k in named if k):
            if kind not in kinds:
                report.add("%s names the entity kind \"%s\", which is not in entitydefs.xml" % (where, kind))
        pages = [(p.get("chunkedfilename", ""), p.get("textoverlayfilename", ""))
                 for comic in root.iter("comic") for p in comic]
        pages += [("comic10", "comic10textoverlay.xml") for _ in root.iter("end")]
        for chunked, overlay in pages:
            for needed in (os.path.join(content.graphics, "ipad_full", chunked + "ipad.png"),
                           os.path.join(content.graphics, "iphone_full", chunked + "iphone.xml"),
                           os.path.join(content.graphics, "iphone_full", chunked + "iphone_480.xml"),
                           os.path.join(content.graphics, overlay)):
                if not os.path.isfile(needed):
                    report.add("%s: the comic page \"%s\" has no %s" % (where, chunked, content.rel(needed)))
    medals = os.path.join(content.levels, "medaltimes.xml")
    try:
        entries = {e.get("name") for e in ET.parse(medals).getroot().iter("level")}
    except (OSError, ET.ParseError):
        entries = set()
    for entry in sorted(e for e in entries if e and e not in levels):
        report.add("levels_full/medaltimes.xml has times for \"%s\", which is no level file" % entry)
    for level in sorted(l for l in levels if l not in entries and not l.endswith("endurance.xml")):
        report.add("levels_full/%s has no entry in medaltimes.xml" % level)


def check_entity_defs(content, report, maps, animations, effects, loops, need_key):
    path = os.path.join(content.graphics, "full", "entitydefs.xml")
    if not os.path.isfile(path):
        return
    root = parse(path, report, content)
    if root is None:
        return
    where = content.rel(path)
    kinds = {kind.get("name") for kind in root.iter("entitydef") if kind.get("name")}
    for kind in root.iter("entitydef"):
        name = kind.get("name")
        if not name:
            continue
        need_key(name, where)
        for reaction in kind.iter("reaction"):
            target = reaction.get("entitydef", "")
            if target != "default" and target not in kinds:
                report.add("%s: a reaction of kind \"%s\" names the kind \"%s\", which is not in the file"
                           % (where, name, target))
        if kind.get("imagemap") and kind.get("imagemap") not in maps:
            report.add("%s: kind \"%s\" names the image map \"%s\", which is not in imagemaps.xml"
                       % (where, name, kind.get("imagemap")))
        elif kind.get("imagemap") and kind.get("imagemapcell", "0").lstrip("-").isdigit():
            check_cell_number(report, maps, kind.get("imagemap"), int(kind.get("imagemapcell", "0")),
                              "%s: kind \"%s\"" % (where, name))
        for attr in ("animationdef", "moveslowanimation", "movefastanimation", "attackanimation"):
            if kind.get(attr) and kind.get(attr) not in animations:
                report.add("%s: kind \"%s\" names the animation \"%s\", which is not in animationdefs.xml"
                           % (where, name, kind.get(attr)))
        for attr, known in (("eatensound", effects), ("attacksound", effects), ("damagesound", effects),
                            ("loopsound", loops), ("firstloopsound", loops)):
            if kind.get(attr) and kind.get(attr) not in known:
                report.add("%s: kind \"%s\" names the sound \"%s\", which is not in soundeffects.xml"
                           % (where, name, kind.get(attr)))


# The calls that load a whole-screen picture of the device-class folders by name (a picture, or a
# chunk description ending in .xml), and the function that names the title screen's picture.
SCREEN_PICTURE_CALLS = r'\b(?:loadNonChunked|setNonChunkedName|setChunkedImageName)\s*\(([^;]*?)\)\s*;'
SCREEN_PICTURE_FUNCTION = r'std::string backgroundName\(\)\s*\{(.*?)\n\}'


def check_screen_pictures(content, report):
    """Every whole-screen picture the screens name exists in the device-class
    folder it is looked for in: ipad_full/ for a name with "ipad", iphone_full/
    for one with "iphone", both otherwise."""
    for path in code_files(content):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        arguments = re.findall(SCREEN_PICTURE_CALLS, text, re.S) + re.findall(SCREEN_PICTURE_FUNCTION, text, re.S)
        # Whole names only: a literal joined to others ("ipad" after a page name) is a part of one.
        names = [n for a in arguments for n in string_literals(a)
                 if re.fullmatch(r"[a-z0-9_]+(\.xml)?", n) and not re.search(r'\+\s*"%s"|"%s"\s*\+' % (n, n), a)]
        for name in names:
            devices = [d for d in ("ipad", "iphone") if d in name] or ["ipad", "iphone"]
            for device in devices:
                folder = os.path.join(content.graphics, device + "_full")
                found = os.path.isfile(os.path.join(folder, name)) if name.endswith(".xml") \
                    else find_picture(folder, name)
                if not found:
                    shown = name if name.endswith(".xml") else name + ".png"
                    report.missing("picture " + content.rel(os.path.join(folder, shown)),
                                   "(a screen picture named by %s)" % os.path.relpath(path, content.root))


def check_code_names(content, report, code, maps, pairs):
    for name, source in sorted(code["maps"].items()):
        if name not in maps:
            report.add("%s names the image map \"%s\", which is not in graphics/imagemaps.xml" % (source, name))
    for name, source in sorted(code["pairs"].items()):
        if name not in pairs:
            report.add("%s names the picture cell \"%s\", which is not in graphics/imagemaps.xml" % (source, name))
    devices = [os.path.join(content.graphics, device) for device in ("iphone", "ipad")]
    for name, source in sorted(code["device"].items()):
        if not any(find_picture(folder, name) for folder in devices):
            report.add("%s names the device picture \"%s\", which is in neither graphics/iphone/ nor graphics/ipad/"
                       % (source, name))
    for kind, folder in (("fonts", content.fonts), ("music", content.music), ("sounds", content.sounds)):
        for name, source in sorted(code[kind].items()):
            if not os.path.isfile(os.path.join(folder, name)):
                report.missing("%s %s" % (kind.rstrip("s"), content.rel(os.path.join(folder, name))),
                               "(named by %s)" % source)


def check_pictures_current(content, report):
    """Compares the committed pictures with a fresh run of the generator."""
    if importlib.util.find_spec("PIL") is None:
        return
    from PIL import Image
    generator = load_tool(content, "make_pictures")
    with tempfile.TemporaryDirectory() as fresh:
        generator.make_all(fresh)
        for path in sorted(glob.glob(os.path.join(fresh, "**", "*"), recursive=True)):
            if os.path.isdir(path):
                continue
            committed = os.path.join(content.graphics, os.path.relpath(path, fresh))
            shown = content.rel(committed)
            if not os.path.isfile(committed):
                report.missing("picture " + shown, "(made by tools/make_pictures.py: run it and commit)")
            elif path.endswith(".png"):
                a, b = Image.open(path).convert("RGBA"), Image.open(committed).convert("RGBA")
                if a.size != b.size or a.tobytes() != b.tobytes():
                    report.add("%s differs from what tools/make_pictures.py draws: run it and commit" % shown)
            else:
                with open(path, "rb") as x, open(committed, "rb") as y:
                    if x.read() != y.read():
                        report.add("%s differs from what tools/make_pictures.py writes: run it and commit" % shown)


def load_tool(content, name):
    """The module tools/<name>.py of the checked tree."""
    sys.dont_write_bytecode = True  # leave no compiled files in the source tree
    spec = importlib.util.spec_from_file_location(name, os.path.join(content.root, "tools", name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def decoded_samples(path):
    """The 16-bit samples sox decodes from a sound file, as bytes."""
    return subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "signed", "-b", "16", "-"],
                          check=True, stdout=subprocess.PIPE).stdout


def songs_match(made, committed):
    """Equal decoded samples; another encoder version may differ by its coding noise only."""
    a, b = decoded_samples(made), decoded_samples(committed)
    if a == b:
        return True
    if abs(len(a) - len(b)) > 2 * 4096:
        return False
    x = struct.unpack("<%dh" % (len(a) // 2), a[: len(a) // 2 * 2])
    y = struct.unpack("<%dh" % (len(b) // 2), b[: len(b) // 2 * 2])
    count = min(len(x), len(y))
    noise = sum((x[i] - y[i]) ** 2 for i in range(count))
    signal = sum(v * v for v in x[:count]) or 1
    return noise <= signal * 0.01  # the coding noise stays 20 dB under the music


def check_sounds_current(content, report):
    """Compares the committed sounds and music with a fresh run of their generator."""
    if shutil.which("sox") is None:
        return
    generator = load_tool(content, "make_sounds")
    with tempfile.TemporaryDirectory() as fresh:
        made = {"sounds": os.path.join(fresh, "sounds"), "music": os.path.join(fresh, "music")}
        generator.make_all(made["sounds"], made["music"])
        for kind, folder in (("sounds", content.sounds), ("music", content.music)):
            for path in sorted(glob.glob(os.path.join(made[kind], "*"))):
                committed = os.path.join(folder, os.path.basename(path))
                shown = content.rel(committed)
                if not os.path.isfile(committed):
                    report.missing("sound " + shown, "(made by tools/make_sounds.py: run it and commit)")
                    continue
                if path.endswith(".ogg"):
                    same = songs_match(path, committed)
                else:
                    with open(path, "rb") as x, open(committed, "rb") as y:
                        same = x.read() == y.read()
                if not same:
                    report.add("%s differs from what tools/make_sounds.py makes: run it and commit" % shown)


def main():
    parser = argparse.ArgumentParser(description="Checks the bundled content.")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the source tree (default: the one holding this script)")
    args = parser.parse_args()
    content = Content(os.path.abspath(args.root))
    report = Report()

    maps, pairs = check_image_maps(content, report)
    effects, loops = check_sounds(content, report)
    keys = read_string_keys(content, report)
    code = scan_code(content)

    def need_key(key, source):
        if keys and key not in keys:
            report.add("the text key \"%s\" (named by %s) is not in strings.xml" % (key, source))

    for key in listed_keys():
        need_key(key, "tools/" + KEY_LIST)
    for key, source in sorted(code["keys"].items()):
        need_key(key, source)
    check_levels(content, report, maps, need_key)
    check_level_contents(content, report, entity_kind_names(content))
    animations = check_animations(content, report, maps)
    check_level_tiles(content, report, check_tile_defs(content, report, maps, animations))
    check_chunked_pictures(content, report)
    check_screen_pictures(content, report)
    check_entity_defs(content, report, maps, animations, effects, loops, need_key)
    check_code_names(content, report, code, maps, pairs)
    check_pictures_current(content, report)
    check_sounds_current(content, report)

    for problem in report.problems:
        print("content check: " + problem)
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Writes the game's world data: the entity kinds (graphics/full/entitydefs.xml),
the tile kinds (graphics/tiledefs.xml), every level file (levels_full/) with
its medal times (levels_full/medaltimes.xml), and the kinds' display names and
the levels' tips in strings.xml.

Run from anywhere: `tools/make_levels.py`. The outputs are committed; change
the tables here and run it again, never edit an output by hand (strings.xml
is shared: only its rows whose third column is "entity kind" or "level tip"
are rewritten). The pictures the kinds and tiles name are drawn by
tools/pictures/creatures.py and tools/pictures/tiles.py; their aspect ratios
are read from there so a kind and its picture always agree.

A level is made from its chapter's roster of kinds. Every kind of a roster
has a role that says how it enters the level and behaves:

  food      drifts in from the edges, smaller than the goo at the start
  grazer    lives in the level from the start and wanders inside it
  shy       like grazer, but flees a goo that is larger
  hunter    comes in from the edges and chases a goo that is smaller, eats it
  stinger   chases a smaller goo and hurts it instead of eating it
  shooter   keeps its distance and fires projectiles at the goo
  cruiser   follows a looping path round the level, steering clear ahead
  passer    crosses the level and leaves it after a while
  obstacle  stands still; the goo bounces or slides off it
  special   a goodie counted by levels won by eating specials

Sizes are factors of the goo's starting area. Medal times come from
tools/medal_times.txt (level and seconds, written by tools/measure_levels.py);
a level not measured yet gets an estimate from its target.
"""

import math
import os
import random
import re
import sys
from xml.sax.saxutils import quoteattr, escape

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "content", "host_assets")
LEVELS = os.path.join(DATA, "levels_full")
GENERATOR = "tools/make_levels.py"


def load_module(name):
    import importlib.util
    spec = importlib.util.spec_from_file_location("pictures_" + name, os.path.join(TOOLS, "pictures", name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


PICTURES = load_module("creatures").KINDS
TILE_PICTURES = load_module("tiles").TILES


class Kind:
    """One entity kind: what entitydefs.xml says of it."""

    def __init__(self, name, display, sound, colour, role_flags=(), coverage=0.8, extra=None, reactions=()):
        self.name, self.display, self.sound, self.colour = name, display, sound, colour
        self.flags = role_flags
        self.coverage = coverage
        self.extra = extra or {}
        self.reactions = list(reactions)

    def xml(self):
        aspect = PICTURES[self.name][0] if self.name in PICTURES else 1.0
        attrs = [("name", self.name)]
        if self.name in PICTURES:
            attrs.append(("imagemap", self.name))
        if self.sound:
            attrs.append(("eatensound", self.sound))
        attrs += [("aspectratio", "%g" % aspect), ("areacoverage", "%g" % self.coverage)]
        r, g, b = self.colour
        attrs += [("effectr", "%.3g" % r), ("effectg", "%.3g" % g), ("effectb", "%.3g" % b)]
        for flag in self.flags:
            attrs.append((flag, "true"))
        for key, value in sorted(self.extra.items()):
            attrs.append((key, value))
        head = "  <entitydef %s" % " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in attrs)
        body = "\n    " + self.shape_xml(aspect)
        body += "".join('\n    <reaction entitydef=%s condition=%s effect=%s/>' % (
            quoteattr(t), quoteattr(c), quoteattr(e)) for t, c, e in self.reactions)
        return head + ">" + body + "\n  </entitydef>"

    def shape_xml(self, aspect):
        """The collision shape, in units of the bigger side: a circle for a round kind, else a
        rectangle of the kind's proportions, each a little inside the picture's box."""
        if aspect == 1.0 and self.extra.get("reactshape") != "rect":
            shape = '<circle radius="0.45"/>'
        else:
            width, height = (1.0, 1.0 / aspect) if aspect >= 1 else (aspect, 1.0)
            shape = '<rotrect width="%.3g" height="%.3g"/>' % (0.9 * width, 0.9 * height)
        return "<intersectionshapes>%s</intersectionshapes>" % shape


def c(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) / 255 for i in (0, 2, 4))


DIRECTED = ("directedtravel", "smoothturn")
FACING = ("matchangletovel",)
WOBBLY = ("wobble",)

GOO_EATS = ("default", "smaller", "eat")

KINDS = [
    Kind("greygoo", "Grey goo", None, c("a0a0a8"), ("groweat",), coverage=0.785,
         extra={"damagesound": "goohurt", "imagemap": "goobody"},  # the classic look's body
         reactions=[GOO_EATS, ("pebble", "all", "bounce"), ("house", "all", "slide")]),
    # soil
    Kind("sandgrain", "Sand grain", "crunch", c("e2c48a"), ("gooreactiononly",), coverage=0.7),
    Kind("pebble", "Pebble", "crunch", c("9a948c"), coverage=0.7),
    Kind("clay", "Clay", "smallsquish", c("b86a42"), coverage=0.7),
    Kind("mite", "Soil mite", "smallsquish", c("c8643c"), FACING),
    Kind("earthworm", "Earthworm", "smallsquish", c("d88a8a"), FACING + WOBBLY, coverage=0.45,
         extra={"maxangularvel": "60"}),
    # bacteria
    Kind("coccus", "Coccus", "smallsquish", c("7ac0e0"), coverage=0.785),
    Kind("bacillus", "Bacillus", "smallsquish", c("9ad06a"), FACING, coverage=0.75),
    Kind("spirillum", "Spirillum", "smallsquish", c("e0b04a"), FACING + WOBBLY, coverage=0.4,
         extra={"maxangularvel": "45"}),
    Kind("virus", "Virus", "pen", c("d84a8a"), coverage=0.6),
    # blood
    Kind("redcell", "Red blood cell", "smallsquish", c("d8353a"), coverage=0.785),
    Kind("platelet", "Platelet", "smallsquish", c("f2c77a"), coverage=0.7),
    Kind("whitecell", "White blood cell", "smallsquish", c("eae6f2"), WOBBLY, coverage=0.7,
         extra={"maxangularvel": "30"}),
    # amoebas
    Kind("amoeba", "Amoeba", "smallsquish", c("8ad0a0"), WOBBLY, coverage=0.7, extra={"maxangularvel": "25"}),
    Kind("paramecium", "Paramecium", "smallsquish", c("9fd3c7"), DIRECTED, coverage=0.75,
         extra={"turnradius": "2"}),
    Kind("diatom", "Diatom", "penny", c("b9d86a"), coverage=0.7),
    # bugs
    Kind("ant", "Ant", "crunch", c("5a3a2a"), FACING, coverage=0.5),
    Kind("ladybug", "Ladybug", "crunch", c("e03a30"), FACING, coverage=0.7),
    Kind("beetle", "Beetle", "crunch", c("3a7a5a"), FACING, coverage=0.65),
    Kind("fly", "Fly", "fly", c("4a4a5a"), FACING, coverage=0.6, extra={"loopsound": "flybuzz"}),
    Kind("spider", "Spider", "crunch", c("3c3340"), FACING, coverage=0.5),
    # picnic table
    Kind("crumb", "Crumb", "crunch", c("d8aa62"), ("gooreactiononly",), coverage=0.7),
    Kind("sugarcube", "Sugar cube", "crunch", c("f6f4ee"), coverage=0.9),
    Kind("grape", "Grape", "smallsquish", c("7a3c8c"), coverage=0.785),
    Kind("cookie", "Cookie", "crunch", c("c8924a"), coverage=0.785),
    Kind("wasp", "Wasp", "fly", c("f0c030"), FACING, coverage=0.6, extra={"attacksound": "buzz"}),
    Kind("mouse", "Mouse", "mouse", c("9b9aa3"), FACING, coverage=0.6),
    # fish
    Kind("minnow", "Minnow", "splash", c("b0c8d8"), DIRECTED, coverage=0.6, extra={"turnradius": "1.5"}),
    Kind("goldfish", "Goldfish", "splash", c("f09a30"), DIRECTED, coverage=0.65, extra={"turnradius": "1.5"}),
    Kind("angelfish", "Angelfish", "splash", c("f0e070"), DIRECTED, coverage=0.65, extra={"turnradius": "1.5"}),
    Kind("jellyfish", "Jellyfish", "splash", c("e6a8f0"), WOBBLY, coverage=0.6, extra={"maxangularvel": "20"}),
    Kind("crab", "Crab", "crunch", c("e8743f"), coverage=0.6),
    Kind("shark", "Shark", "dolphin", c("8ea3ba"), DIRECTED, coverage=0.45, extra={"turnradius": "2"}),
    # grass
    Kind("leaf", "Leaf", "rip", c("7ab84a"), coverage=0.6),
    Kind("frog", "Frog", "smallsquish", c("6cc04a"), FACING, coverage=0.7),
    Kind("snake", "Snake", "rip", c("8cb43a"), FACING + WOBBLY, coverage=0.35, extra={"maxangularvel": "40"}),
    Kind("sparrow", "Sparrow", "bird", c("a07a50"), ("directedtravel", "movetoturn"), coverage=0.5,
         extra={"movetoturnextra": "20"}),
    # city
    Kind("person", "Person", "scream", c("4a7ad0"), FACING, coverage=0.7),
    Kind("car", "Car", "carskid", c("3a8ad8"), DIRECTED, coverage=0.85, extra={"turnradius": "1"}),
    Kind("policecar", "Police car", "carskid", c("f2f2f2"), DIRECTED, coverage=0.85, extra={"turnradius": "1"}),
    Kind("bus", "Bus", "metalcrunch", c("f0c030"), DIRECTED, coverage=0.9, extra={"turnradius": "1"}),
    Kind("house", "House", "metalcrunch", c("e8dcc0"), coverage=1.0, extra={"reactshape": "rect"}),
    # sky
    Kind("balloon", "Balloon", "blimppop", c("e04a6a"), coverage=0.6),
    Kind("seagull", "Seagull", "bird", c("e8ecf0"), DIRECTED, coverage=0.5),
    Kind("biplane", "Biplane", "biplanecrash", c("c03a30"), DIRECTED, coverage=0.4,
         extra={"normaldeathexplosion": "true"}),
    Kind("jet", "Jet", "jetplanecrash", c("d8dce4"), DIRECTED, coverage=0.4, extra={"normaldeathexplosion": "true"}),
    Kind("blimp", "Blimp", "blimppop", c("d9d4c4"), DIRECTED, coverage=0.75),
    Kind("cloud", "Cloud", "puff", c("f4f8fc"), coverage=0.75),
    # near space
    Kind("satellite", "Satellite", "metalcrunch", c("d8b040"), coverage=0.5, extra={"attacksound": "laser"}),
    Kind("rocket", "Rocket", "explosion", c("e8e8ee"), DIRECTED, coverage=0.55, extra={"normaldeathexplosion": "true"}),
    Kind("asteroid", "Asteroid", "crunch", c("8a8078"), ("newtontravel",), coverage=0.7),
    Kind("moon", "Moon", "crunch", c("c8c8c0"), coverage=0.785),
    Kind("planet", "Planet", "explosion", c("5a8ae0"), coverage=0.5),
    Kind("ringplanet", "Ringed planet", "explosion", c("e0b870"), coverage=0.45),
    # deep space
    Kind("star", "Star", "electric", c("f8e060"), coverage=0.45, extra={"loopsound": "electrichum"}),
    Kind("bluestar", "Blue star", "electric", c("8ac8f8"), coverage=0.45),
    Kind("galaxy", "Galaxy", "electric", c("a0b8f0"), coverage=0.5),
    Kind("galaxygroup", "Galaxy group", "electric", c("c0a0f0"), coverage=0.6),
    Kind("galaxycluster", "Galaxy cluster", "electric", c("f0a0c0"), coverage=0.6),
    Kind("supercluster", "Supercluster", "electric", c("a0f0e0"), coverage=0.6),
    # the guest, goodies, projectiles
    Kind("wexlo", "Wexlo", "hmm", c("8a5ad0"), FACING, coverage=0.7),
    Kind("energy1", "Energy", "goodie", c("60f0f0"), coverage=0.4, extra={"maxangularvel": "90"}),
    Kind("energy2", "Super energy", "goodie", c("f0f060"), coverage=0.4, extra={"maxangularvel": "90"}),
    Kind("pellet", "Pellet", None, c("f06040"), DIRECTED, coverage=0.785, extra={"lifelength": "4"},
         reactions=[("greygoo", "all", "damagedestroyself")]),
]
KIND_BY_NAME = {k.name: k for k in KINDS}

# Rules that make a role dangerous; added to the kind the first time a level
# gives it that role (a kind keeps one set of rules everywhere).
ROLE_RULES = {
    "hunter": [("greygoo", "smaller", "eat")],
    "stinger": [("greygoo", "smaller", "damage")],
    "shooter": [("greygoo", "smaller", "eat")],
    "cruiser": [("greygoo", "smaller", "eat")],
}

# Each chapter: area key, tile, top tile, metres per world unit of its first
# and last level, level size, song, growth rate, roster (kind, role, min and
# max area as factors of the goo's start area).
CHAPTERS = [
    ("soil", "outside", "soilground", None, 2e-6, 2e-6, (2400, 1800), 1, 0.25, [
        ("sandgrain", "food", 0.15, 0.7), ("clay", "grazer", 0.4, 1.6), ("mite", "shy", 0.8, 3),
        ("pebble", "obstacle", 6, 10), ("earthworm", "passer", 2, 6)]),
    ("bacteria", "laboratory", "labground", None, 5e-8, 5e-8, (2400, 1800), 2, 0.25, [
        ("coccus", "food", 0.15, 0.8), ("bacillus", "grazer", 0.5, 2.5), ("spirillum", "shy", 1, 4),
        ("virus", "food", 0.1, 0.3)]),
    ("blood", "laboratory", "bloodground", None, 3e-7, 3e-7, (2600, 1800), 0, 0.25, [
        ("platelet", "food", 0.15, 0.6), ("redcell", "grazer", 0.5, 2.5), ("whitecell", "stinger", 5, 9),
        ("virus", "food", 0.1, 0.4)]),
    ("amoeba", "laboratory", "pondground", None, 2e-6, 2e-6, (2600, 1900), 1, 0.25, [
        ("diatom", "food", 0.15, 0.8), ("paramecium", "shy", 0.6, 3), ("amoeba", "hunter", 4, 8),
        ("coccus", "food", 0.05, 0.2)]),
    ("bugs", "outside", "dirtground", "leaftop", 8e-5, 4e-4, (2800, 2000), 2, 0.22, [
        ("ant", "food", 0.15, 0.8), ("ladybug", "grazer", 0.5, 2.5), ("fly", "shy", 0.8, 3),
        ("beetle", "hunter", 4, 9), ("spider", "stinger", 3, 6), ("sandgrain", "food", 0.05, 0.2)]),
    ("table", "picnictable", "tablecloth", None, 5e-4, 3e-3, (2800, 2000), 0, 0.22, [
        ("crumb", "food", 0.1, 0.6), ("sugarcube", "grazer", 0.4, 1.5), ("grape", "grazer", 1, 3),
        ("cookie", "obstaclefood", 3, 6), ("ant", "shy", 0.3, 1.2), ("wasp", "shooter", 4, 7),
        ("mouse", "hunter", 6, 12)]),
    ("fish", "ocean", "waterground", "weedtop", 3e-3, 1e-2, (3000, 2200), 1, 0.22, [
        ("minnow", "food", 0.15, 0.8), ("goldfish", "cruiser", 0.6, 2.5), ("angelfish", "shy", 1, 3),
        ("crab", "grazer", 1, 3), ("jellyfish", "stinger", 3, 6), ("shark", "hunter", 6, 12)]),
    ("grass", "park", "grassground", "grasstop", 1e-2, 5e-2, (3000, 2200), 2, 0.22, [
        ("leaf", "food", 0.15, 0.8), ("ant", "food", 0.05, 0.3), ("frog", "shy", 0.6, 2.5),
        ("sparrow", "passer", 1, 3), ("snake", "hunter", 5, 10), ("mouse", "grazer", 1.5, 4)]),
    ("city", "city", "cityground", None, 0.1, 1.0, (3200, 2400), 0, 0.2, [
        ("person", "food", 0.15, 0.8), ("car", "cruiser", 0.8, 2.5), ("policecar", "hunter", 3, 6),
        ("bus", "passer", 2, 5), ("house", "obstacle", 8, 14), ("sparrow", "food", 0.05, 0.3)]),
    ("sky", "sky", "skyground", "cloudtop", 1.0, 10.0, (3200, 2400), 1, 0.2, [
        ("balloon", "food", 0.15, 0.8), ("seagull", "food", 0.1, 0.5), ("cloud", "grazer", 0.8, 3),
        ("biplane", "shooter", 3, 6), ("blimp", "passer", 2, 5), ("jet", "hunter", 6, 10)]),
    ("space", "orbit", "spaceground", None, 1e3, 1e33, (3400, 2500), 2, 0.2, [
        ("satellite", "food", 0.15, 0.8), ("rocket", "passer", 0.5, 2), ("asteroid", "grazer", 0.6, 3),
        ("moon", "shy", 1, 3), ("planet", "hunter", 6, 10), ("star", "stinger", 4, 8),
        ("energy1", "special", 0.3, 0.5)]),
]

# Deep space swaps the near-space roster in from this share of the chapter on.
DEEP_SPACE = [
    ("star", "food", 0.15, 0.8), ("bluestar", "grazer", 0.6, 2.5), ("galaxy", "shy", 1, 3),
    ("galaxygroup", "hunter", 5, 9), ("galaxycluster", "stinger", 4, 8), ("supercluster", "obstacle", 10, 14),
    ("energy2", "special", 0.3, 0.5)]

COUNTS = {"soil": 1, "bacteria": 1, "blood": 1, "amoeba": 1, "bugs": 5, "table": 7, "fish": 3, "grass": 6,
          "city": 8, "sky": 7, "space": 19}

# The comic pages shown before a chapter's first level (the level map's
# order), and the closing comic of the end level.
START_COMICS = {"soil.xml": ["comic1"], "bugs1.xml": ["comic2"], "table1.xml": ["comic3"], "fish1.xml": ["comic4"],
                "grass1.xml": ["comic5"], "city1.xml": ["comic6"], "sky1.xml": ["comic7"], "space1.xml": ["comic8"],
                "end.xml": ["comic9"]}

# Tips of levels that teach something new (the first three levels have the
# play screen's own).
TIPS = {
    "amoeba.xml": ("tip_hunters", "Bigger creatures that chase you will eat you if you are smaller. Grow first, then "
                                  "turn the tables."),
    "bugs2.xml": ("tip_stingers", "Spiders bite: touching one while you are smaller makes you shrink back."),
    "table3.xml": ("tip_eateverything", "This time there is nothing more to come: eat everything on the table."),
    "table5.xml": ("tip_shooters", "Wasps keep their distance and shoot stingers. Dodge them!"),
    "fish1.xml": ("tip_paths", "Some fish swim in loops. Wait for them where they pass."),
    "city2.xml": ("tip_obstacles", "You cannot eat houses yet: slide along them."),
    "space3.xml": ("tip_specials", "Collect the glowing energy to win this level."),
}

SPECIAL_LEVELS = {"space3.xml": 5, "space9.xml": 6, "space15.xml": 6}
EAT_EVERYTHING = {"table3.xml"}
SMALLER_CHECK = {"table3.xml", "grass4.xml"}


def level_list():
    """(file, chapter tuple, index in chapter, count in chapter, level number), in map order."""
    levels = []
    number = 0
    for chapter in CHAPTERS:
        name = chapter[0]
        count = COUNTS[name]
        for i in range(count):
            number += 1
            file = "%s.xml" % name if count == 1 else "%s%d.xml" % (name, i + 1)
            levels.append((file, chapter, i, count, number))
    return levels


class LevelWriter:
    """Builds one level file from a chapter and the level's place in it."""

    GOO_AREA = 2000.0

    def __init__(self, file, chapter, index, count, number, rnd, mode_endurance=False):
        (self.chapter_name, self.area_key, self.ground, self.top, unit0, unit1, size, self.song, self.growth,
         roster) = chapter
        self.file, self.index, self.count, self.number = file, index, count, number
        self.rnd = rnd
        t = index / max(1, count - 1)
        self.t = t
        self.unit = unit0 * (unit1 / unit0) ** t
        scale = 1.5 * (1 + 0.25 * t)
        self.width, self.height = int(size[0] * scale), int(size[1] * scale)
        self.roster = roster
        if self.chapter_name == "space" and t >= 0.5:
            self.roster = DEEP_SPACE
        self.endurance = mode_endurance
        self.goo = self.GOO_AREA
        self.target = self.goo * (5 + 4 * t) * (1.6 if mode_endurance else 1)

    # Pieces of the file.

    def emitter(self, kind, role, lo, hi, rnd):
        area = self.goo
        a = dict(entitydef=kind, minarea="%.4g" % (lo * area), maxarea="%.4g" % (hi * area))
        children = []
        w2, h2 = self.width / 2, self.height / 2
        speed = rnd.uniform(50, 90) * (1 + 0.3 * self.t)

        def drift(direction=0, variance=180):
            return ("controller", dict(type="movedirection", speed="%.3g" % speed, speedvariance="%.3g" % (speed * 0.4),
                                       speedvaryaccel="20", direction="%d" % direction,
                                       directionvariance="%d" % variance, directionvaryaccel="40", accel="120"), [])

        def stay():
            return ("controller", dict(type="stayinlevel", speed="%.3g" % (speed * 1.2), accel="150"), [])

        def goo_filter(condition):
            return [("affect", dict(entitydef="greygoo", condition=condition), [])]

        def edges():
            return [(edge, dict(min="%d" % -lim, max="%d" % lim), [])
                    for edge, lim in (("left", h2 * 0.9), ("right", h2 * 0.9), ("top", w2 * 0.9), ("bottom", w2 * 0.9))]

        def population(n, controllers):
            # A few spots round the level, each with its share of the start crowd.
            spots = []
            places = ((-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35),
                      (-0.15, 0), (0.15, 0), (0, -0.18), (0, 0.18), (-0.09, -0.1), (0.09, 0.1))
            per = max(1, n // len(places))
            for qx, qy in places:
                attrs = dict(a, type="spot", posx="%d" % (qx * self.width), posy="%d" % (qy * self.height))
                emits = [("emit", dict(time="%.2f" % (0.05 * i)), []) for i in range(per)]
                spots.append((attrs, [("scheduledemit", {}, emits)] + controllers))
            return spots

        if role == "food":
            rate = 1.2 + 0.8 * self.t
            attrs = dict(a, type="side", maxlive="40")
            return [(attrs, [("randomemit", dict(rate="%.2g" % rate), []), drift(0, 40)] + edges())]
        if role == "passer":
            attrs = dict(a, type="side", maxlive="4", minemitperiod="4")
            leave = ("controller", dict(type="leavelevel", speed="%.3g" % speed, accel="80", leavetime="12"), [])
            return [(attrs, [("randomemit", dict(rate="0.3"), []), drift(0, 20), leave] + edges())]
        if role in ("grazer", "shy", "obstaclefood"):
            controllers = [drift(), stay()]
            if role == "shy":
                controllers.append(("controller", dict(type="evade", speed="%.3g" % (speed * 2.2), accel="300",
                                                       affectdist="150"), goo_filter("larger")))
            if role == "obstaclefood":
                controllers = [("controller", dict(type="stationary"), [])]
            return population(20 if role != "obstaclefood" else 10, controllers)
        if role == "obstacle":
            attrs = []
            for i in range(3 + int(2 * self.t)):
                x = rnd.uniform(-0.4, 0.4) * self.width
                y = rnd.uniform(-0.4, 0.4) * self.height
                if abs(x) < 250 and abs(y) < 250:
                    x += 400
                attrs.append((dict(a, type="spot", posx="%d" % x, posy="%d" % y),
                              [("scheduledemit", {}, [("emit", dict(time="0"), [])]),
                               ("controller", dict(type="stationary"), [])]))
            return attrs
        if role in ("hunter", "stinger"):
            attrs = dict(a, type="side", maxlive="%d" % (2 + int(3 * self.t)), minemitperiod="6")
            if role == "stinger":
                attrs.update(absdamage="%.4g" % (0.3 * self.goo), fracdamage="0.05")
            chase = ("controller", dict(type="attack", speed="%.3g" % (speed * (1.8 + 0.8 * self.t)), accel="300",
                                        affectdist="%d" % (240 + 100 * self.t)),
                     goo_filter("smaller"))
            return [(attrs, [("randomemit", dict(rate="0.25"), []), drift(0, 60), stay(), chase] + edges())]
        if role == "shooter":
            shot = 1
            attrs = dict(a, type="side", maxlive="3", minemitperiod="8")
            aim = ("controller", dict(type="attack", speed="%.3g" % (speed * 0.6), accel="80", affectdist="500",
                                      shot="%d" % shot, shotx="0.6", shoty="0", shotperiod="2.5"),
                   goo_filter("all"))
            shooter = (attrs, [("randomemit", dict(rate="0.2"), []), drift(0, 60), stay(), aim] + edges())
            pellet = (dict(type="shot", entitydef="pellet", minarea="%.4g" % (0.04 * area),
                           maxarea="%.4g" % (0.05 * area), shotemitnum="%d" % shot, maxlive="30",
                           absdamage="%.4g" % (0.2 * area), fracdamage="0.02"),
                      [("controller", dict(type="movedirection", speed="320", accel="2000"), [])])
            return [shooter, pellet]
        if role == "cruiser":
            # An ellipse round the middle of the level, four Bezier quarters.
            rx, ry = self.width * 0.3, self.height * 0.28
            k = 0.5523
            points = [(rx, 0), (0, -ry), (-rx, 0), (0, ry), (rx, 0)]
            tangents = [(0, -1), (-1, 0), (0, 1), (1, 0), (0, -1)]
            pairs = []
            for i in range(4):
                (x1, y1), (x2, y2) = points[i], points[i + 1]
                (tx1, ty1), (tx2, ty2) = tangents[i], tangents[i + 1]
                pairs.append(("pair", dict(x1="%d" % x1, y1="%d" % y1, x2="%d" % x2, y2="%d" % y2,
                                           coefx1="%d" % (tx1 * k * rx), coefy1="%d" % (ty1 * k * ry),
                                           coefx2="%d" % (-tx2 * k * rx), coefy2="%d" % (-ty2 * k * ry)), []))
            follow = ("controller", dict(type="pathfollow", speed="%.3g" % (speed * 1.5), loop="true",
                                         first="true", firstpriority="0.55", priority="0.3"), pairs)
            avoid = ("controller", dict(type="avoid", speed="%.3g" % (speed * 1.5), accel="200", affectdist="0.8"),
                     goo_filter("larger"))
            attrs = dict(a, type="spot", posx="0", posy="0")
            emits = [("emit", dict(time="%.1f" % (i * 3.0), pathpos="%.2f" % (i / 6)), []) for i in range(6)]
            return [(attrs, [("scheduledemit", {}, emits), follow, avoid, stay()])]
        if role == "special":
            attrs = dict(a, type="side", maxlive="6", special="true", angularvel="60", angularvelvariance="30",
                         anglevelposorneg="true")
            return [(attrs, [("randomemit", dict(rate="1"), []), drift(0, 30), stay()] + edges())]
        raise ValueError(role)

    def tile_layers(self):
        size = 256
        wide, high = math.ceil(self.width / size), math.ceil(self.height / size)
        layers = [("tilelayer", dict(tileswide=str(wide), tileshigh=str(high), tilewidth=str(size),
                                     tileheight=str(size)),
                   [("tile", dict(name=self.ground), []) for _ in range(wide * high)])]
        if self.top:
            rnd = random.Random(self.file)
            cells = []
            for _ in range(wide * high):
                if rnd.random() < 0.18:
                    cells.append(("tile", dict(name=self.top, flipx="true" if rnd.random() < 0.5 else "false"), []))
                else:
                    cells.append(("tile", dict(name="null"), []))
            layers.append(("tilelayer", dict(tileswide=str(wide), tileshigh=str(high), tilewidth=str(size),
                                             tileheight=str(size), ontop="true"), cells))
        return [("tilelayers", {}, layers)]

    def document(self):
        rnd = random.Random(self.file)
        root = dict(width=str(self.width), height=str(self.height), growthrate="%g" % self.growth,
                    unitmultiplier="%.4g" % self.unit, area=self.area_key, levelnum=str(self.number),
                    song=str(self.song))
        children = [("goo", dict(x="0", y="0", area="%g" % self.goo), [])]
        if self.file in SPECIAL_LEVELS:
            root["numspecialentities"] = str(SPECIAL_LEVELS[self.file])
        elif self.file in EAT_EVERYTHING:
            root["victoryeateverything"] = "true"
        else:
            root["victorysize"] = "%.4g" % self.target
        if self.file in SMALLER_CHECK:
            root["smallerentitycheck"] = "true"
        if self.file in TIPS:
            children.append(("tip", dict(title="tip", text=TIPS[self.file][0]), []))
        for page in START_COMICS.get(self.file, []):
            children.append(("comic", {}, [("page", dict(chunkedfilename=page,
                                                         textoverlayfilename=page + "textoverlay.xml"), [])]))
        if self.file == "end.xml":
            children.append(("end", {}, []))
        children += self.tile_layers()
        roster = self.roster
        if self.file in EAT_EVERYTHING:
            # A fixed table: everything is there from the start, nothing more comes.
            roster = [(k, "grazer" if role != "obstaclefood" else role, lo, hi) for k, role, lo, hi in roster
                      if role in ("food", "grazer", "shy", "obstaclefood")]
        for kind, role, lo, hi in roster:
            if role == "special" and self.file not in SPECIAL_LEVELS:
                continue
            for attrs, kids in self.emitter(kind, role, lo, hi, rnd):
                children.append(("emitter", attrs, kids))
        return ("level", root, children)


def element_xml(element, depth=0):
    tag, attrs, children = element
    pad = "  " * depth
    text = "%s<%s%s" % (pad, tag, "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in attrs.items()))
    if not children:
        return text + "/>"
    inner = "\n".join(element_xml(child, depth + 1) for child in children)
    return "%s>\n%s\n%s</%s>" % (text, inner, pad, tag)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def header(root):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<!-- Made by %s: change it, not this file. -->\n%s' % (
        GENERATOR, root)


def all_levels():
    """(file, writer) for every level of the map, the guest level and the endurance levels."""
    out = []
    for file, chapter, index, count, number in level_list():
        out.append((file, LevelWriter(file, chapter, index, count, number, random.Random(file))))
    space = [ch for ch in CHAPTERS if ch[0] == "space"][0]
    end = LevelWriter("end.xml", space, 18, 19, 60, random.Random("end"))
    end.roster = DEEP_SPACE + [("supercluster", "hunter", 6, 10)]
    out.append(("end.xml", end))
    guest = LevelWriter("wexlo1.xml", CHAPTERS[7], 2, 6, 61, random.Random("wexlo"))
    guest.roster = [("wexlo", "grazer", 0.4, 2.5), ("leaf", "food", 0.15, 0.8), ("frog", "shy", 0.8, 3),
                    ("snake", "hunter", 5, 9)]
    out.append(("wexlo1.xml", guest))
    for file, chapter_name, index, count in (("amoebaendurance.xml", "amoeba", 0, 1),
                                             ("fishendurance.xml", "fish", 2, 3),
                                             ("clusterendurance.xml", "space", 18, 19)):
        chapter = [ch for ch in CHAPTERS if ch[0] == chapter_name][0]
        writer = LevelWriter(file, chapter, index, count, 0, random.Random(file), mode_endurance=True)
        writer.area_key = "endurance"
        out.append((file, writer))
    return out


def role_rules(levels):
    for _, writer in levels:
        for kind, role, _, _ in writer.roster:
            for rule in ROLE_RULES.get(role, []):
                if rule not in KIND_BY_NAME[kind].reactions:
                    KIND_BY_NAME[kind].reactions.append(rule)


def entitydefs_xml():
    return header("<entitydefs>\n%s\n</entitydefs>\n" % "\n".join(k.xml() for k in KINDS))


def tiledefs_xml():
    rows = "\n".join('  <tiledef name=%s imagemap=%s cell="0"/>' % (quoteattr(n), quoteattr(n)) for n in TILE_PICTURES)
    return header("<tiledefs>\n%s\n</tiledefs>\n" % rows)


DISPLAY = {
    "soil.xml": "Soil", "bacteria.xml": "Bacteria", "blood.xml": "Blood", "amoeba.xml": "Amoeba",
    "end.xml": "The End", "wexlo1.xml": "Wexlo's Garden", "amoebaendurance.xml": "Amoeba Endurance",
    "fishendurance.xml": "Fish Endurance", "clusterendurance.xml": "Cluster Endurance",
}
CHAPTER_DISPLAY = {"bugs": "Bugs", "table": "Picnic Table", "fish": "Fish", "grass": "Grass", "city": "City",
                   "sky": "Sky", "space": "Space"}


def display_name(file):
    if file in DISPLAY:
        return DISPLAY[file]
    m = re.match(r"([a-z]+)(\d+)\.xml", file)
    return "%s %s" % (CHAPTER_DISPLAY[m.group(1)], m.group(2))


def measured_times():
    times = {}
    path = os.path.join(TOOLS, "medal_times.txt")
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            line = line.split("#")[0].split()
            if len(line) == 2:
                times[line[0]] = int(line[1])
    return times


def medaltimes_xml(levels):
    times = measured_times()
    rows = []
    for file, writer in levels:
        if writer.endurance:
            continue
        torvan = times.get(file, int(20 + writer.target / 60))
        rows.append('  <level name=%s displayname=%s torvantime="%d"/>' % (
            quoteattr(file), quoteattr(display_name(file)), torvan))
    return header("<medaltimes>\n%s\n</medaltimes>\n" % "\n".join(rows))


def update_strings():
    """Rewrites the rows of strings.xml that this script owns."""
    path = os.path.join(DATA, "strings.xml")
    text = open(path, encoding="utf-8").read()
    own = re.compile(r"\s*<Row><Cell><Data ss:Type=\"String\">[^<]*</Data></Cell><Cell><Data ss:Type=\"String\">"
                     r"[^<]*</Data></Cell><Cell><Data ss:Type=\"String\">(entity kind|level tip)</Data></Cell></Row>")
    text = own.sub("", text)

    def row(key, value, where):
        return ('\n   <Row><Cell><Data ss:Type="String">%s</Data></Cell><Cell><Data ss:Type="String">%s</Data>'
                '</Cell><Cell><Data ss:Type="String">%s</Data></Cell></Row>' % (escape(key), escape(value), where))

    rows = "".join(row(k.name, k.display, "entity kind") for k in KINDS)
    rows += row("tip", "Tip", "level tip")
    rows += "".join(row(key, tip, "level tip") for key, tip in sorted(TIPS.values()))
    text = text.replace("\n  </Table>", rows + "\n  </Table>", 1)
    write(path, text)


def main():
    levels = all_levels()
    role_rules(levels)
    write(os.path.join(DATA, "graphics", "full", "entitydefs.xml"), entitydefs_xml())
    write(os.path.join(DATA, "graphics", "tiledefs.xml"), tiledefs_xml())
    for file, writer in levels:
        write(os.path.join(LEVELS, file), header(element_xml(writer.document()) + "\n"))
    write(os.path.join(LEVELS, "medaltimes.xml"), medaltimes_xml(levels))
    update_strings()


if __name__ == "__main__":
    main()

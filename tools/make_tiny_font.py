#!/usr/bin/env python3
"""Writes a tiny TrueType face of our own: a few block-letter glyphs, every
table a face needs and nothing more. It is the text face's fuzz seed: a
real face file of a few hundred bytes, so that a run takes microseconds and
the mutations land in the tables rather than in hundreds of kilobytes of
outlines. Repeatable: the same bytes each run.

    tools/make_tiny_font.py [OUT]   (default tests/fuzz/corpus/TrueTypeFaceFuzz/tiny.ttf)
"""
import os
import struct
import sys

UNITS = 1000
ASCENT, DESCENT = 800, -200

# Glyphs as lists of closed contours of on-curve points (clockwise, y up).
BOX = [[(100, 0), (100, 700), (500, 700), (500, 0)],
       [(180, 80), (420, 80), (420, 620), (180, 620)]]
BAR = [[(250, 0), (250, 700), (350, 700), (350, 0)]]
DIAMOND = [[(300, 0), (50, 250), (300, 500), (550, 250)]]
G = [[(100, 0), (100, 700), (500, 700), (500, 600), (200, 600), (200, 100),
      (400, 100), (400, 300), (500, 300), (500, 0)]]
# (character, contours, advance); glyph 0 is .notdef, glyph 1 the space.
GLYPHS = [(None, BOX, 600), (" ", [], 300), ("G", G, 600), ("o", DIAMOND, 600),
          ("1", BAR, 600), ("2", DIAMOND + BAR, 600)]


def simple_glyph(contours):
    if not contours:
        return b""
    points = [p for c in contours for p in c]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    ends, total = [], 0
    for c in contours:
        total += len(c)
        ends.append(total - 1)
    data = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    data += struct.pack(">%dH" % len(ends), *ends)
    data += struct.pack(">H", 0)  # no instructions
    data += bytes([1] * len(points))  # on curve, two-byte deltas
    prev = (0, 0)
    dx, dy = [], []
    for p in points:
        dx.append(p[0] - prev[0])
        dy.append(p[1] - prev[1])
        prev = p
    data += struct.pack(">%dh" % len(dx), *dx) + struct.pack(">%dh" % len(dy), *dy)
    return data


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def cmap_table():
    chars = sorted((ord(c), gid) for gid, (c, _, _) in enumerate(GLYPHS) if c)
    segments = [(code, code, (gid - code) & 0xFFFF) for code, gid in chars] + [(0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    search = 2 ** (count.bit_length() - 1)
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * count, 0, 2 * count, 2 * search,
                      search.bit_length() - 1, 2 * count - 2 * search)
    sub += struct.pack(">%dH" % count, *[s[1] for s in segments]) + struct.pack(">H", 0)
    sub += struct.pack(">%dH" % count, *[s[0] for s in segments])
    sub += struct.pack(">%dH" % count, *[s[2] for s in segments])
    sub += struct.pack(">%dH" % count, *[0] * count)
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def name_table():
    names = [(1, "Goo Tiny"), (2, "Regular"), (4, "Goo Tiny Regular"), (6, "GooTiny-Regular")]
    records, strings = b"", b""
    for name_id, text in names:
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    return struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings


def font():
    outlines = [simple_glyph(c) for _, c, _ in GLYPHS]
    glyf, loca = b"", []
    for data in outlines:
        loca.append(len(glyf) // 2)
        glyf += data + b"\0" * (len(data) % 2)
    loca.append(len(glyf) // 2)
    points = [p for _, c, _ in GLYPHS for contour in c for p in contour]
    box = (min(p[0] for p in points), min(p[1] for p in points),
           max(p[0] for p in points), max(p[1] for p in points))
    most_points = max(sum(len(c) for c in contours) for _, contours, _ in GLYPHS)
    most_contours = max(len(contours) for _, contours, _ in GLYPHS)
    advances = [a for _, _, a in GLYPHS]
    tables = {
        b"cmap": cmap_table(),
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                             UNITS, 0, 0, *box, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">Ihhh H hhh hhh hhhh hH", 0x00010000, ASCENT, DESCENT, 0, max(advances),
                             box[0], 0, box[2], 1, 0, 0, 0, 0, 0, 0, 0, len(GLYPHS)),
        b"hmtx": b"".join(struct.pack(">Hh", a, 0) for a in advances),
        b"loca": struct.pack(">%dH" % len(loca), *loca),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, len(GLYPHS), most_points, most_contours,
                             0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": name_table(),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    count = len(tables)
    search = 2 ** (count.bit_length() - 1)
    header = struct.pack(">IHHHH", 0x00010000, count, 16 * search, search.bit_length() - 1,
                         16 * count - 16 * search)
    offset = len(header) + 16 * count
    directory, body, head_at = b"", b"", 0
    for tag in sorted(tables):
        data = tables[tag]
        if tag == b"head":
            head_at = offset + len(body)
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(header + directory + body)
    struct.pack_into(">I", whole, head_at + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "tests", "fuzz", "corpus", "TrueTypeFaceFuzz", "tiny.ttf")
    with open(out, "wb") as f:
        f.write(font())

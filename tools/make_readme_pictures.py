#!/usr/bin/python3
"""Draws the README's screenshots with the built runner, headless, on the
end-to-end walk (tests/walk/walk.in, recorded here by record_walk):

    tools/make_readme_pictures.py [BUILD_DIR]

BUILD_DIR (build/ by default) holds goo and tests/record_walk. Writes
docs/title.png, docs/levelmap.png, docs/playing.png and docs/victory.png at
half the frame size. Needs python3-pil (the system python3 has it)."""

import os
import re
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FLAGS = ["--headless", "--size", "1280x720", "--data", os.path.join(ROOT, "content")]


def record(build, folder):
    """The walk recorded into folder; its lines."""
    script = os.path.join(folder, "walk.txt")
    subprocess.run([os.path.join(build, "tests", "record_walk"), os.path.join(ROOT, "tests", "walk", "walk.in"),
                    script] + FLAGS + ["--prefs", os.path.join(folder, "recording")], check=True)
    with open(script, encoding="utf-8") as f:
        return f.read().splitlines()


def frame_before(lines, comment):
    """The frame of the first line after the comment that starts with `comment`."""
    for at, line in enumerate(lines):
        if line.startswith("# " + comment):
            return int(lines[at + 1].split()[0])
    raise SystemExit("make_readme_pictures: the walk has no step '%s'" % comment)


def shoot(build, folder, lines, frame, name):
    """The walk's frame `frame` (fresh preferences), halved, as docs/<name>.png."""
    script = os.path.join(folder, name + ".txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(l for l in lines if not re.match(r"\d+ close", l)) + "\n")
    shot = os.path.join(folder, name + ".png")
    subprocess.run([os.path.join(build, "goo")] + FLAGS + ["--prefs", os.path.join(folder, name), "--input", script,
                    "--frames", str(frame), "--screenshot", shot], check=True)
    picture = Image.open(shot).convert("RGB")
    picture = picture.resize((picture.width // 2, picture.height // 2), Image.LANCZOS)
    picture.quantize(colors=192).save(os.path.join(ROOT, "docs", name + ".png"), optimize=True)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    os.makedirs(os.path.join(ROOT, "docs"), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="gooshots") as folder:
        lines = record(build, folder)
        map_frame = frame_before(lines, "level map: soil")
        victory = frame_before(lines, "the victory dialog")
        shoot(build, folder, lines, 25, "title")
        shoot(build, folder, lines, map_frame - 5, "levelmap")
        # Some seconds before the first level is won, the pilot steering.
        shoot(build, folder, lines, victory - 150 - 300, "playing")
        shoot(build, folder, lines, victory - 5, "victory")


if __name__ == "__main__":
    main()

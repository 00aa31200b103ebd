#!/usr/bin/env bash
# Makes the reader fixtures in tests/fixtures/ with the ordinary tools people
# make such files with: an image library (python3-pil), ImageMagick, tar and
# the compressors, sox, iconv. Run by hand (`tools/make_fixtures.sh`) after
# `apt-get install imagemagick`; the outputs are small and committed, so the
# tests need none of these tools.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/tests/fixtures"
PY=/usr/bin/python3 # the system python has PIL

pictures() {
  local dir="$OUT/pictures"
  mkdir -p "$dir"
  "$PY" - "$dir" <<'PYTHON'
import sys
from PIL import Image
d = sys.argv[1]
def save(mode, size, data, name, **options):
    im = Image.new(mode, size)
    im.putdata(data)
    im.save("%s/%s" % (d, name), **options)
save("1", (4, 1), [0, 255, 0, 255], "grey1_transparent.png", transparency=0)
save("L", (4, 1), [0, 85, 170, 255], "grey8_transparent.png", transparency=85)
palette = Image.new("P", (4, 1))
palette.putpalette([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255])
palette.putdata([0, 1, 2, 3])
palette.save(d + "/palette_transparent.png", transparency=1)
Image.new("CMYK", (16, 16), (0, 255, 255, 0)).save(d + "/cmyk_pil.jpg", quality=95)
Image.new("L", (16, 16), 200).save(d + "/grey.jpg", quality=95)
PYTHON
  printf 'P2\n4 1\n65535\n0 21845 43690 65535\n' >"$dir/grey16.pgm"
  # ImageMagick stamps PNGs with the time unless told not to.
  local stampless=(-define png:exclude-chunks=date,time)
  convert "$dir/grey16.pgm" "${stampless[@]}" -transparent 'gray(33.333%)' -define png:color-type=0 -define png:bit-depth=16 \
    "$dir/grey16_transparent.png"
  rm "$dir/grey16.pgm"
  convert -size 2x1 'xc:rgba(255,0,0,0.5)' "${stampless[@]}" -depth 16 "PNG64:$dir/rgba16.png"
  convert -size 16x16 xc:red -colorspace CMYK -quality 95 "$dir/cmyk_imagemagick.jpg"
}

# One document per line-end and encoding, each with the same text: "café – naïve" as
# letters in the element and the attribute, and as character references in the second element.
xml() {
  local dir="$OUT/xml"
  mkdir -p "$dir"
  local body='<note title="café – naïve"><letters>café – naïve</letters><refs>caf&#233; &#8211; na&#xEF;ve</refs></note>'
  printf '%s\n' "$body" >"$dir/utf8_undeclared.xml"
  printf '\xEF\xBB\xBF<?xml version="1.0" encoding="UTF-8"?>\n%s\n' "$body" >"$dir/utf8_bom.xml"
  # Latin-1 has no dash: it is a character reference in every Latin-1 and ASCII file.
  local latin='<note title="café &#8211; naïve"><letters>café &#8211; naïve</letters><refs>caf&#233; &#8211; na&#xEF;ve</refs></note>'
  printf '<?xml version="1.0" encoding="ISO-8859-1"?>\n%s\n' "$latin" | iconv -f UTF-8 -t ISO-8859-1 >"$dir/latin1_declared.xml"
  printf '%s\n' "$latin" | iconv -f UTF-8 -t ISO-8859-1 >"$dir/latin1_undeclared.xml"
  local ascii='<note title="caf&#233; &#8211; na&#xEF;ve"><letters>caf&#xE9; &#8211; na&#239;ve</letters><refs>caf&#233; &#8211; na&#xEF;ve</refs></note>'
  printf '<?xml version="1.0" encoding="US-ASCII"?>\n%s\n' "$ascii" | iconv -f UTF-8 -t US-ASCII >"$dir/ascii_declared.xml"
  # Saved with Windows line ends, the text broken over two lines.
  printf '<?xml version="1.0"?>\n<note title="café – naïve">\n<letters>café –\nnaïve</letters>\n<refs>caf&#233; &#8211;\nna&#xEF;ve</refs>\n</note>\n' |
    sed 's/$/\r/' >"$dir/crlf.xml"
  # Options as an editor may leave them: valid XML with an internal document type subset.
  cat >"$dir/options_doctype.xml" <<'DOC'
<?xml version="1.0"?>
<!-- the game's settings -->
<!DOCTYPE options [
  <!ELEMENT options ANY>
  <!ATTLIST sound musicvolume CDATA #IMPLIED>
]>
<options>
  <display numruns="7" />
  <sound musicvolume="0.25" effectvolume="0.5" />
</options>
DOC
  # No element at all: only a comment survives of what was there.
  printf '<?xml version="1.0"?>\n<!-- options -->\n' >"$dir/options_no_element.xml"
}

# Archives as GNU tar and the compressors write them. Every archive holds the same small
# files (fixed times and owners, so each run gives the same bytes); the sparse one has a
# file of many holes (its map needs extension blocks) before an ordinary one.
archives() {
  local dir="$OUT/archives"
  local work
  work="$(mktemp -d)"
  mkdir -p "$dir" "$work/game/levels"
  printf 'first' >"$work/game/levels/one.xml"
  printf 'second' >"$work/game/two.txt"
  local long="game/levels/a_level_name_that_is_longer_than_the_hundred_characters_an_old_header_has_room_for_in_its_name.xml"
  printf 'long' >"$work/$long"
  printf 'accents' >"$work/game/caf$(printf '\xc3\xa9').txt"
  local fixed=(--mtime=2020-01-01 --owner=0 --group=0 --numeric-owner --sort=name -C "$work")
  tar "${fixed[@]}" --format=gnu -cf "$dir/gnu.tar" game
  tar "${fixed[@]}" --format=pax --pax-option=delete=atime,delete=ctime,exthdr.name=%d/PaxHeaders/%f -cf "$dir/pax.tar" game
  gzip -9nc "$dir/gnu.tar" >"$dir/gnu.tar.gz"
  bzip2 -9c "$dir/gnu.tar" >"$dir/gnu.tar.bz2"
  xz -9c "$dir/gnu.tar" >"$dir/gnu.tar.xz"
  (cd "$work" && TZ=UTC find game -exec touch -d 2020-01-01 {} + && zip -qX -r "$dir/game.zip" game)
  mkdir -p "$work/sparse"
  for at in 1 3 5 7 9 11 13; do
    printf 'x' | dd of="$work/sparse/holes.bin" bs=1 seek=$((at * 65536)) conv=notrunc status=none
  done
  printf 'after' >"$work/sparse/zafter.txt"
  tar --mtime=2020-01-01 --owner=0 --group=0 --numeric-owner --sort=name -C "$work" --format=gnu --sparse \
    -cf "$dir/sparse.tar" sparse
  rm -rf "$work"
}

# A BMP above the old 2048 x 2048 cap, as ImageMagick writes it (8-bit, run-length coded, so it
# stays small).
bmp() {
  local dir="$OUT/bmp"
  mkdir -p "$dir"
  convert -size 2100x2100 'xc:#336699' -type palette -compress RLE "BMP3:$dir/large_rle8.bmp"
}

# Sounds as sox writes them; the chained file is two Ogg streams one after the other, as
# streaming and concatenating tools leave them.
sounds() {
  local dir="$OUT/sounds"
  local work
  work="$(mktemp -d)"
  mkdir -p "$dir"
  sox -V1 -R -n -r 22050 -c 1 "$work/first.ogg" synth 0.5 sine 440
  sox -V1 -R -n -r 11025 -c 1 "$work/second.ogg" synth 0.25 sine 660
  cat "$work/first.ogg" "$work/second.ogg" >"$dir/chained.ogg"
  cp "$work/first.ogg" "$dir/single.ogg"
  rm -rf "$work"
}

pictures
xml
archives
bmp
sounds

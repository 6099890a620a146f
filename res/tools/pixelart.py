#!/usr/bin/env python3
"""Pixel-art text files to 16-colour BMP files, PNG previews and contact sheets.

A text file holds one or more pictures. Lines starting with '#' are comments;
blank lines between pictures are ignored. Each picture is a header line

    bitmap <resource id> <width> <height> <file name>.bmp

followed by exactly <height> rows of exactly <width> characters, one character
per pixel, taken from this legend (the index is the palette index):

     0 K black          (0,0,0)        8 D dark gray      (128,128,128)
     1 r dark red       (128,0,0)      9 R red            (255,0,0)
     2 g dark green     (0,128,0)     10 G green          (0,255,0)
     3 y dark yellow    (128,128,0)   11 Y yellow         (255,255,0)
     4 b dark blue      (0,0,128)     12 B blue           (0,0,255)
     5 m dark magenta   (128,0,128)   13 M magenta        (255,0,255)
     6 c dark cyan      (0,128,128)   14 C cyan           (0,255,255)
     7 . light gray     (192,192,192) 15 H white          (255,255,255)

The resource id is decimal or 0x hexadecimal.

Commands:
    pixelart.py check <in.txt>...                 validate only
    pixelart.py bmp <in.txt> <out.bmp>            a file with one picture
    pixelart.py bmp <in.txt> <out dir> [name.bmp...]
                                                  every picture into the directory
                                                  under its own name; names given
                                                  after it must be exactly the
                                                  file's pictures (the build lists
                                                  its outputs that way)
    pixelart.py png <in.txt> <out.png> [--scale N] [--grid]
                                                  enlarged preview of the file's
                                                  pictures side by side
    pixelart.py sheet <out.png> <in.txt>... [--scale N] [--columns C]
                                                  labelled contact sheet

Any error in an input prints file:line: message and exits with status 1.
The BMP files need only the Python standard library (no maintained library
writes 16-colour BMP files: Pillow writes 1, 8, 24 and 32 bits); the PNG
previews are written by Pillow (Debian's python3-pil).
"""

import io
import os
import struct
import sys

LEGEND = "Krgybmc.DRGYBMCH"

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

MAX_SIDE = 256


class ArtError(Exception):
    pass


class Picture:
    def __init__(self, res_id, width, height, name, rows, source, line):
        self.res_id = res_id
        self.width = width
        self.height = height
        self.name = name
        self.rows = rows          # list of lists of palette indices
        self.source = source
        self.line = line

    def label(self):
        if self.res_id >= 0x4000:
            return "0x%X %s" % (self.res_id, self.name[:-4])
        return "%d %s" % (self.res_id, self.name[:-4])


def parse_id(text):
    try:
        value = int(text, 16) if text.lower().startswith("0x") else int(text, 10)
    except ValueError:
        return None
    return value if 1 <= value <= 0xFFFF else None


def parse_size(text):
    if not text.isdigit():
        return None
    value = int(text)
    return value if 1 <= value <= MAX_SIDE else None


def parse_file(path):
    """Reads a text file into a list of pictures; raises ArtError on any fault."""
    try:
        with open(path, "r", encoding="ascii") as f:
            lines = f.read().split("\n")
    except UnicodeDecodeError:
        raise ArtError("%s: not a plain ASCII file" % path)
    except OSError as e:
        raise ArtError("%s: %s" % (path, e.strerror))
    if lines and lines[-1] == "":
        lines.pop()

    pictures = []
    names = set()
    ids = set()
    i = 0
    while i < len(lines):
        lineno = i + 1
        line = lines[i].rstrip("\r")
        i += 1
        if line.strip() == "" or line.startswith("#"):
            continue
        fields = line.split()
        where = "%s:%d" % (path, lineno)
        if fields[0] != "bitmap":
            raise ArtError("%s: expected a 'bitmap <id> <width> <height> <name>.bmp' "
                           "header, found %r (too many rows in the picture above?)"
                           % (where, line))
        if len(fields) != 5:
            raise ArtError("%s: header needs exactly: bitmap <id> <width> <height> <name>.bmp"
                           % where)
        res_id = parse_id(fields[1])
        if res_id is None:
            raise ArtError("%s: bad resource id %r (decimal or 0x hex, 1..65535)"
                           % (where, fields[1]))
        width = parse_size(fields[2])
        height = parse_size(fields[3])
        if width is None or height is None:
            raise ArtError("%s: bad size %s x %s (1..%d)"
                           % (where, fields[2], fields[3], MAX_SIDE))
        name = fields[4]
        if (not name.endswith(".bmp") or "/" in name or "\\" in name
                or name.startswith(".") or len(name) <= 4):
            raise ArtError("%s: bad file name %r (a plain name ending in .bmp)"
                           % (where, name))
        if name in names:
            raise ArtError("%s: file name %s used twice" % (where, name))
        if res_id in ids:
            raise ArtError("%s: resource id %s used twice" % (where, fields[1]))
        names.add(name)
        ids.add(res_id)

        rows = []
        while len(rows) < height:
            if i >= len(lines):
                raise ArtError("%s: picture %s ends after %d of its %d rows"
                               % (where, name, len(rows), height))
            row = lines[i].rstrip("\r")
            rowno = i + 1
            i += 1
            if row.startswith("bitmap ") or row.strip() == "":
                raise ArtError("%s:%d: picture %s ends after %d of its %d rows"
                               % (path, rowno, name, len(rows), height))
            if len(row) != width:
                raise ArtError("%s:%d: row %d of %s is %d pixels wide, needs %d"
                               % (path, rowno, len(rows), name, len(row), width))
            pixels = []
            for col, ch in enumerate(row):
                index = LEGEND.find(ch)
                if index < 0:
                    raise ArtError("%s:%d: unknown colour letter %r in column %d of %s "
                                   "(legend: %s)" % (path, rowno, ch, col, name, LEGEND))
                pixels.append(index)
            rows.append(pixels)
        pictures.append(Picture(res_id, width, height, name, rows, path, lineno))

    if not pictures:
        raise ArtError("%s: no pictures" % path)
    return pictures


# ------------------------------------------------------------------ BMP

def bmp_bytes(pic):
    stride = ((pic.width * 4 + 31) // 32) * 4
    body = bytearray()
    for row in reversed(pic.rows):            # bottom-up
        packed = bytearray(stride)
        for x, index in enumerate(row):
            if x % 2 == 0:
                packed[x // 2] |= index << 4
            else:
                packed[x // 2] |= index
        body += packed
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(colour_table)
    info = struct.pack("<IiiHHIIiiII", 40, pic.width, pic.height, 1, 4, 0,
                       len(body), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + colour_table + bytes(body)


def write_file(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# ------------------------------------------------------------------ PNG

def png_bytes(width, height, rgb_rows):
    # Only the previews need Pillow; the BMP files are written without it.
    from PIL import Image
    image = Image.frombytes("RGB", (width, height), b"".join(bytes(row) for row in rgb_rows))
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        if x1 <= x0:
            return
        span = bytes(colour) * (x1 - x0)
        for yy in range(y0, y1):
            self.rows[yy][x0 * 3:x1 * 3] = span

    def picture(self, pic, x, y, scale, grid=False):
        for py, row in enumerate(pic.rows):
            for px, index in enumerate(row):
                self.fill(x + px * scale, y + py * scale, scale, scale, PALETTE[index])
        if grid and scale >= 6:
            line = (160, 160, 160)
            major = (96, 96, 96)
            for gx in range(pic.width + 1):
                self.fill(x + gx * scale, y, 1, pic.height * scale,
                          major if gx % 4 == 0 else line)
            for gy in range(pic.height + 1):
                self.fill(x, y + gy * scale, pic.width * scale, 1,
                          major if gy % 4 == 0 else line)

    def text(self, x, y, text, size, colour):
        for ch in text:
            glyph = FONT.get(ch, FONT.get(ch.upper(), FONT["?"]))
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "#":
                        self.fill(x + gx * size, y + gy * size, size, size, colour)
            x += 6 * size

    def png(self):
        return png_bytes(self.width, self.height, self.rows)


FONT_SOURCE = """
A .###. #...# #...# ##### #...# #...# #...#
B ####. #...# #...# ####. #...# #...# ####.
C .###. #...# #.... #.... #.... #...# .###.
D ####. #...# #...# #...# #...# #...# ####.
E ##### #.... #.... ####. #.... #.... #####
F ##### #.... #.... ####. #.... #.... #....
G .###. #...# #.... #.### #...# #...# .####
H #...# #...# #...# ##### #...# #...# #...#
I .###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
J ..### ...#. ...#. ...#. ...#. #..#. .##..
K #...# #..#. #.#.. ##... #.#.. #..#. #...#
L #.... #.... #.... #.... #.... #.... #####
M #...# ##.## #.#.# #.#.# #...# #...# #...#
N #...# #...# ##..# #.#.# #..## #...# #...#
O .###. #...# #...# #...# #...# #...# .###.
P ####. #...# #...# ####. #.... #.... #....
Q .###. #...# #...# #...# #.#.# #..#. .##.#
R ####. #...# #...# ####. #.#.. #..#. #...#
S .#### #.... #.... .###. ....# ....# ####.
T ##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
U #...# #...# #...# #...# #...# #...# .###.
V #...# #...# #...# #...# #...# .#.#. ..#..
W #...# #...# #...# #.#.# #.#.# #.#.# .#.#.
X #...# #...# .#.#. ..#.. .#.#. #...# #...#
Y #...# #...# .#.#. ..#.. ..#.. ..#.. ..#..
Z ##### ....# ...#. ..#.. .#... #.... #####
0 .###. #...# #..## #.#.# ##..# #...# .###.
1 ..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.
2 .###. #...# ....# ...#. ..#.. .#... #####
3 ##### ...#. ..#.. ...#. ....# #...# .###.
4 ...#. ..##. .#.#. #..#. ##### ...#. ...#.
5 ##### #.... ####. ....# ....# #...# .###.
6 ..##. .#... #.... ####. #...# #...# .###.
7 ##### ....# ...#. ..#.. .#... .#... .#...
8 .###. #...# #...# .###. #...# #...# .###.
9 .###. #...# #...# .#### ....# ...#. .##..
x ..... ..... #...# .#.#. ..#.. .#.#. #...#
_ ..... ..... ..... ..... ..... ..... #####
- ..... ..... ..... ##### ..... ..... .....
. ..... ..... ..... ..... ..... .##.. .##..
? .###. #...# ....# ...#. ..#.. ..... ..#..
"""


def load_font():
    font = {" ": ["....."] * 7}
    for line in FONT_SOURCE.strip().split("\n"):
        parts = line.split()
        font[parts[0]] = parts[1:]
    return font


FONT = load_font()


# ------------------------------------------------------------------ commands

def parse_options(args, allowed):
    """Splits --name value options (and --grid) off the positional arguments."""
    options = {}
    positional = []
    i = 0
    while i < len(args):
        arg = args[i]
        if arg.startswith("--"):
            key = arg[2:]
            if key not in allowed:
                raise ArtError("unknown option %s" % arg)
            if allowed[key] is bool:
                options[key] = True
            else:
                if i + 1 >= len(args):
                    raise ArtError("option %s needs a value" % arg)
                try:
                    options[key] = allowed[key](args[i + 1])
                except ValueError:
                    raise ArtError("bad value for %s: %r" % (arg, args[i + 1]))
                i += 1
        else:
            positional.append(arg)
        i += 1
    return options, positional


def cmd_check(args):
    if not args:
        raise ArtError("check: no input files")
    for path in args:
        for pic in parse_file(path):
            print("%s: %s %dx%d %s" % (path, pic.label().split()[0], pic.width,
                                        pic.height, pic.name))


def cmd_bmp(args):
    if len(args) < 2:
        raise ArtError("usage: pixelart.py bmp <in.txt> <out.bmp | out dir [name.bmp...]>")
    source, target, expected = args[0], args[1], args[2:]
    pictures = parse_file(source)
    if expected:
        declared = sorted(p.name for p in pictures)
        if sorted(expected) != declared:
            raise ArtError("%s declares %s, the build expects %s"
                           % (source, " ".join(declared), " ".join(sorted(expected))))
    elif target.lower().endswith(".bmp") and not os.path.isdir(target):
        if len(pictures) != 1:
            raise ArtError("%s holds %d pictures: give an output directory"
                           % (source, len(pictures)))
        write_file(target, bmp_bytes(pictures[0]))
        return
    os.makedirs(target, exist_ok=True)
    for pic in pictures:
        write_file(os.path.join(target, pic.name), bmp_bytes(pic))


def cmd_png(args):
    options, positional = parse_options(args, {"scale": int, "grid": bool})
    if len(positional) != 2:
        raise ArtError("usage: pixelart.py png <in.txt> <out.png> [--scale N] [--grid]")
    scale = options.get("scale", 8)
    if not 1 <= scale <= 64:
        raise ArtError("--scale must be 1..64")
    pictures = parse_file(positional[0])
    gap = max(4, scale * 2)
    width = gap + sum(p.width * scale + gap for p in pictures)
    height = gap * 2 + max(p.height for p in pictures) * scale
    canvas = Canvas(width, height, (72, 72, 96))
    x = gap
    for pic in pictures:
        canvas.picture(pic, x, gap, scale, options.get("grid", False))
        x += pic.width * scale + gap
    write_file(positional[1], canvas.png())


def cmd_sheet(args):
    options, positional = parse_options(args, {"scale": int, "columns": int})
    if len(positional) < 2:
        raise ArtError("usage: pixelart.py sheet <out.png> <in.txt>... [--scale N] [--columns C]")
    scale = options.get("scale", 6)
    columns = options.get("columns", 6)
    if not 1 <= scale <= 32 or not 1 <= columns <= 64:
        raise ArtError("--scale must be 1..32 and --columns 1..64")
    pictures = []
    for path in positional[1:]:
        pictures.extend(parse_file(path))
    pictures.sort(key=lambda p: p.res_id)

    font_size = 2
    label_h = 7 * font_size + 8
    longest = max(len(p.label()) for p in pictures) * 6 * font_size
    widest = max(p.width for p in pictures)
    cell_w = max(widest * scale + 8 + widest, longest)
    pad = 16
    background = (72, 72, 96)
    rows_out = [pictures[i:i + columns] for i in range(0, len(pictures), columns)]
    row_heights = [max(p.height for p in row) * scale + label_h + pad
                   for row in rows_out]
    width = pad + columns * (cell_w + pad)
    height = pad + sum(row_heights)
    canvas = Canvas(width, height, background)
    y = pad
    for row, row_h in zip(rows_out, row_heights):
        for col, pic in enumerate(row):
            x = pad + col * (cell_w + pad)
            # actual size beside the enlargement, to judge the real look
            canvas.picture(pic, x, y, scale)
            canvas.picture(pic, x + pic.width * scale + 8, y, 1)
            canvas.text(x, y + row_h - label_h - pad + 6, pic.label(), font_size,
                        (240, 240, 240))
        y += row_h
    write_file(positional[0], canvas.png())


def main(argv):
    commands = {"check": cmd_check, "bmp": cmd_bmp, "png": cmd_png, "sheet": cmd_sheet}
    if len(argv) < 2 or argv[1] not in commands:
        sys.stderr.write(__doc__)
        return 2
    try:
        commands[argv[1]](argv[2:])
    except ArtError as e:
        sys.stderr.write("pixelart: %s\n" % e)
        return 1
    except OSError as e:
        sys.stderr.write("pixelart: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

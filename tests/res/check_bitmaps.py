#!/usr/bin/env python3
"""Checks the generated bitmaps of vomex32.dll.

    check_bitmaps.py --bitmaps <dir> --rc <bitmaps.rc> [--converter <pixelart.py>]

Reads every BITMAP line of bitmaps.rc, opens the named file in the bitmap
directory and checks: a plain BMP file with a 40-byte header, 4 bits per
pixel, no compression, the standard 16-colour palette, the size the library
promises for that identifier, a light gray ground where the picture asks for
one, four different states in every check box and radio button set, the
checkerboard of the disabled look and the tab separators pixel for pixel.
With --converter it also feeds the converter broken input and expects a clear
refusal. Exit status 0 when everything holds, 1 otherwise.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
LIGHT_GRAY = 7

# identifier: (width, height)
SIZES = {
    1: (24, 25), 2: (21, 25), 7: (28, 29),
    981: (32, 32), 982: (24, 24), 983: (23, 17), 984: (20, 18), 985: (14, 27),
    986: (22, 8), 987: (26, 30), 988: (27, 23), 989: (17, 26), 990: (19, 29),
    991: (14, 16), 992: (17, 21), 993: (18, 11), 994: (20, 23), 995: (15, 20),
    996: (18, 20), 997: (22, 24), 998: (23, 20), 999: (16, 28),
    113: (8, 8), 5004: (32, 29),
}
SET_BASES = (0x7300, 0x7400, 0x7500, 0x7700, 0x7800)
for _base in SET_BASES:
    for _i in range(4):
        SIZES[_base + _i] = (13, 13)

# Tab separators: four pieces of 8 columns, K black, D dark gray, . light gray,
# H white. Rows 5 to 25 repeat row 5.
TAB_ROWS = {
    0: ".......K" ".......K" "K......." "........",
    1: "K.....KH" "K.....KH" "HK.....K" "........",
    2: "DK...KH." "DK...KHH" "DDK...KH" "........",
    3: ".DK.KH.." ".DK.KHHH" "DDDK.KH." "........",
    4: "..DKH..." "..DKHHH." ".DDDKH.." "........",
    5: "..DKH..." "..DKHH.." "..DDKH.." "........",
    26: "KKKKKKKK" "KKKKHH.." "..DDKKKK" "........",
    27: "HHHHHHHH" "HHHHHH.." "..DDHHHH" "........",
    28: "HHHHHHHH" "HHHHHH.." "..DHHHHH" "........",
}
TAB_LETTERS = {"K": 0, "D": 8, ".": 7, "H": 15}


def expected_tab_rows():
    rows = []
    for r in range(29):
        text = TAB_ROWS.get(r, TAB_ROWS[5])
        rows.append([TAB_LETTERS[ch] for ch in text])
    return rows


class Failures:
    def __init__(self):
        self.messages = []

    def add(self, message):
        self.messages.append(message)


def read_bmp(path):
    """Returns (width, height, rows of palette indices) or raises ValueError."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 14 + 40 + 64:
        raise ValueError("file too short (%d bytes)" % len(data))
    magic, file_size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    if magic != b"BM":
        raise ValueError("not a BMP file")
    if file_size != len(data):
        raise ValueError("file size field %d, file has %d bytes" % (file_size, len(data)))
    (bi_size, width, height, planes, bits, compression, image_size,
     _, _, clr_used, clr_important) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    if bi_size != 40:
        raise ValueError("biSize %d, expected 40" % bi_size)
    if planes != 1:
        raise ValueError("biPlanes %d" % planes)
    if bits != 4:
        raise ValueError("biBitCount %d, expected 4" % bits)
    if compression != 0:
        raise ValueError("biCompression %d, expected BI_RGB" % compression)
    if width <= 0 or height <= 0:
        raise ValueError("size %d x %d (a bottom-up bitmap has a positive height)"
                         % (width, height))
    if clr_used not in (0, 16) or clr_important > 16:
        raise ValueError("biClrUsed %d / biClrImportant %d" % (clr_used, clr_important))
    table = []
    for i in range(16):
        b, g, r, zero = struct.unpack_from("<BBBB", data, 54 + 4 * i)
        if zero != 0:
            raise ValueError("colour %d has a non-zero reserved byte" % i)
        table.append((r, g, b))
    if table != PALETTE:
        bad = [i for i in range(16) if table[i] != PALETTE[i]]
        raise ValueError("palette differs from the standard 16 colours at index %s" % bad)
    if offset != 54 + 64:
        raise ValueError("pixel data at %d, expected %d" % (offset, 54 + 64))
    stride = ((width * 4 + 31) // 32) * 4
    if len(data) - offset != stride * height:
        raise ValueError("pixel data is %d bytes, expected %d"
                         % (len(data) - offset, stride * height))
    if image_size not in (0, stride * height):
        raise ValueError("biSizeImage %d" % image_size)
    rows = []
    for y in range(height):
        line = data[offset + (height - 1 - y) * stride:offset + (height - y) * stride]
        row = []
        for x in range(width):
            byte = line[x // 2]
            row.append(byte >> 4 if x % 2 == 0 else byte & 0x0F)
        rows.append(row)
    return width, height, rows


def parse_rc(path):
    entries = {}
    pattern = re.compile(r'^\s*(0[xX][0-9A-Fa-f]+|\d+)\s+BITMAP\s+"([^"]+)"\s*$')
    with open(path, "r", encoding="ascii") as f:
        for lineno, line in enumerate(f, 1):
            if "BITMAP" not in line:
                continue
            m = pattern.match(line)
            if not m:
                raise ValueError("%s:%d: cannot read %r" % (path, lineno, line.strip()))
            res_id = int(m.group(1), 0)
            if res_id in entries:
                raise ValueError("%s:%d: identifier %s listed twice" % (path, lineno, m.group(1)))
            entries[res_id] = m.group(2)
    return entries


def name_of(res_id):
    return "0x%04X" % res_id if res_id >= 0x4000 else str(res_id)


def check_bitmaps(bitmap_dir, rc_path, failures):
    try:
        entries = parse_rc(rc_path)
    except (OSError, ValueError) as e:
        failures.add(str(e))
        return
    missing = sorted(set(SIZES) - set(entries))
    extra = sorted(set(entries) - set(SIZES))
    if missing:
        failures.add("bitmaps.rc lacks %s" % ", ".join(name_of(i) for i in missing))
    if extra:
        failures.add("bitmaps.rc has unexpected %s" % ", ".join(name_of(i) for i in extra))

    pictures = {}
    for res_id, file_name in sorted(entries.items()):
        path = os.path.join(bitmap_dir, file_name)
        label = "%s (%s)" % (name_of(res_id), file_name)
        try:
            width, height, rows = read_bmp(path)
        except OSError as e:
            failures.add("%s: %s" % (label, e.strerror))
            continue
        except ValueError as e:
            failures.add("%s: %s" % (label, e))
            continue
        if res_id in SIZES and (width, height) != SIZES[res_id]:
            failures.add("%s: %d x %d, expected %d x %d"
                         % ((label, width, height) + SIZES[res_id]))
            continue
        pictures[res_id] = rows

    # Stock pictures lie on light gray: at least one corner shows the ground.
    for res_id in (1, 2, 7) + tuple(range(981, 1000)):
        rows = pictures.get(res_id)
        if rows is None:
            continue
        corners = [rows[0][0], rows[0][-1], rows[-1][0], rows[-1][-1]]
        if LIGHT_GRAY not in corners:
            failures.add("%s: no light gray ground in any corner" % name_of(res_id))

    for base in SET_BASES:
        states = [pictures.get(base + i) for i in range(4)]
        if any(s is None for s in states):
            continue
        for i in range(4):
            for j in range(i + 1, 4):
                if states[i] == states[j]:
                    failures.add("%s and %s look the same"
                                 % (name_of(base + i), name_of(base + j)))

    rows = pictures.get(113)
    if rows is not None:
        want = [[15 if (x + y) % 2 == 0 else 0 for x in range(8)] for y in range(8)]
        if rows != want:
            failures.add("113: not a black and white checkerboard with a white top-left pixel")

    rows = pictures.get(5004)
    if rows is not None:
        want = expected_tab_rows()
        for y in range(29):
            for x in range(32):
                if rows[y][x] != want[y][x]:
                    failures.add("5004: pixel (%d, %d) is colour %d, expected %d"
                                 % (x, y, rows[y][x], want[y][x]))


BROKEN_INPUTS = {
    "short row": "bitmap 1 3 2 a.bmp\nKKK\nKK\n",
    "long row": "bitmap 1 3 2 a.bmp\nKKK\nKKKK\n",
    "missing row": "bitmap 1 3 2 a.bmp\nKKK\n",
    "extra row": "bitmap 1 3 2 a.bmp\nKKK\nKKK\nKKK\n",
    "unknown letter": "bitmap 1 3 2 a.bmp\nKKK\nKxK\n",
    "bad header": "bitmap 1 3 a.bmp\nKKK\nKKK\n",
    "bad size": "bitmap 1 0 2 a.bmp\n\n\n",
    "bad identifier": "bitmap 0x10000 3 2 a.bmp\nKKK\nKKK\n",
    "name used twice": "bitmap 1 1 1 a.bmp\nK\nbitmap 2 1 1 a.bmp\nK\n",
    "empty": "# nothing here\n",
}


def check_converter(converter, failures):
    with tempfile.TemporaryDirectory() as tmp:
        good = os.path.join(tmp, "good.txt")
        with open(good, "w") as f:
            f.write("# fine\nbitmap 0x7300 3 2 good.bmp\nKrg\nH.D\n")
        out = os.path.join(tmp, "good.bmp")
        run = subprocess.run([sys.executable, converter, "bmp", good, out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.add("converter refused a good file: %s" % run.stderr.strip())
        else:
            try:
                width, height, rows = read_bmp(out)
                if (width, height, rows) != (3, 2, [[0, 1, 2], [15, 7, 8]]):
                    failures.add("converter wrote wrong pixels for a good file")
            except ValueError as e:
                failures.add("converter output: %s" % e)

        for what, text in BROKEN_INPUTS.items():
            path = os.path.join(tmp, "broken.txt")
            with open(path, "w") as f:
                f.write(text)
            target = os.path.join(tmp, "broken.bmp")
            if os.path.exists(target):
                os.remove(target)
            run = subprocess.run([sys.executable, converter, "bmp", path, target],
                                 capture_output=True, text=True)
            if run.returncode == 0:
                failures.add("converter accepted a file with a %s" % what)
            elif "broken.txt" not in run.stderr:
                failures.add("converter's message for a %s names no file: %r"
                             % (what, run.stderr.strip()))
            if os.path.exists(target):
                failures.add("converter wrote output for a file with a %s" % what)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bitmaps", required=True, help="directory of generated .bmp files")
    parser.add_argument("--rc", required=True, help="bitmaps.rc")
    parser.add_argument("--converter", help="pixelart.py, to check that it refuses broken input")
    args = parser.parse_args()

    failures = Failures()
    check_bitmaps(args.bitmaps, args.rc, failures)
    if args.converter:
        check_converter(args.converter, failures)
    for message in failures.messages:
        print("FAIL: " + message)
    if failures.messages:
        return 1
    print("bitmaps ok: %d pictures" % len(SIZES))
    return 0


if __name__ == "__main__":
    sys.exit(main())

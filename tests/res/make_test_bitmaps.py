#!/usr/bin/env python3
"""Writes the bitmaps that test programs carry in their resources.

    make_test_bitmaps.py palette <dir>   bitmaps for the palette loader tests
    make_test_bitmaps.py lookup <dir>    bitmaps for the lookup order tests

Well-formed pictures are written as .bmp files (for BITMAP statements);
malformed ones as raw resource bytes, .bin, for a resource of type 2
(RT_BITMAP) whose bytes are taken as they are. The colour formulas below are
repeated in the tests that check the pixels.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from bmpfile import bmp_file, colour_table, dib, info_header, rle8_rows  # noqa: E402

VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def colour256(i):
    """Entry i of the 256-entry table: no two alike, far from any system palette."""
    return (i, (i * 37 + 11) % 256, 255 - i)


def colour16(i):
    """Entry i of the 16-entry table of the short-table picture."""
    return (i * 16 + 5, 250 - i * 8, (i * 53) % 256)


def header(width, height, bits, used=0, compression=0, size=40):
    return info_header(width, height, bits, used, compression, size)


table = colour_table


def palette_set():
    files = {}
    full = [colour256(i) for i in range(256)]
    short = [colour16(i) for i in range(16)]
    pal8 = dib(16, 16, 8, full, lambda x, y: y * 16 + x)
    pal8_16 = dib(12, 10, 8, short, lambda x, y: (x + 2 * y) % 16, used=16)
    files["pal8.bmp"] = bmp_file(pal8)
    files["pal8_16.bmp"] = bmp_file(pal8_16)
    files["plain4.bmp"] = bmp_file(dib(10, 6, 4, VGA, lambda x, y: (x + y) % 16))
    codes = rle8_rows(8, 4, lambda x, y: 10 + y if x < 5 else 200 + y)
    rle8 = info_header(8, 4, 8, compression=1, image_size=len(codes))
    files["rle8.bmp"] = bmp_file(rle8 + table(full) + codes)

    # Resources that claim more than they hold, or hold no bitmap at all.
    files["short8.bin"] = pal8[:100]                                   # 8 bpp, 100 bytes
    files["header8.bin"] = header(16, 16, 8)                           # header alone
    files["table8.bin"] = header(16, 16, 8) + table(full[:40])         # 40 of 256 entries
    files["rows16.bin"] = pal8_16[:len(pal8_16) - 30]                  # biClrUsed 16, rows cut
    files["huge8.bin"] = header(0x7FFFFFFF, 0x7FFFFFFF, 8) + table(full) + bytes(64)
    files["tall4.bin"] = header(10, 100000, 4) + table(VGA) + bytes(64)
    files["used300.bin"] = header(4, 4, 8, used=300) + table(full) + bytes(64)
    files["negwidth.bin"] = header(-16, 16, 8) + table(full) + bytes(256)
    files["minheight.bin"] = header(16, -0x80000000, 8) + table(full) + bytes(256)
    files["bigheader.bin"] = header(16, 16, 8, size=0xFFFFFFF0) + table(full)
    files["tiny.bin"] = b"\x28\x00"                                    # not even biSize
    return files


def lookup_set():
    """Pictures whose size tells which module they came from."""
    def plain(width, height):
        return bmp_file(dib(width, height, 4, VGA, lambda x, y: 7))
    return {
        "app_1.bmp": plain(5, 7),        # hidden by the library's bitmap 1
        "app_7600.bmp": plain(9, 9),     # an identifier the library does not hold
        "other_1.bmp": plain(6, 6),
        "other_7600.bmp": plain(7, 7),
    }


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("palette", "lookup"):
        sys.stderr.write(__doc__)
        return 2
    files = palette_set() if sys.argv[1] == "palette" else lookup_set()
    os.makedirs(sys.argv[2], exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(sys.argv[2], name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())

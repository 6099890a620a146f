#!/usr/bin/env python3
"""Writes the pictures of the button tests as BMP files.

    testpictures.py <out dir>

gradient_<w>x<h>.bmp  24 bits; pixel (x, y) has red x % 256, green y % 256 and
                      blue 0x40 | (y >> 8) | (x >> 8) << 1, so every pixel
                      tells where in the picture it lies
black_<w>x<h>.bmp     24 bits, all black
palette_<w>x<h>.bmp   8 bits with a full 256-entry colour table; pixel
                      (x, y) is index (x + y) % 256, entry i = (i, 255 - i, 128)
"""
import os
import struct
import sys


def write_bmp(path, width, height, bits, rows, table=b""):
    stride = (width * bits // 8 + 3) & ~3
    data = b"".join(row.ljust(stride, b"\0") for row in reversed(rows))
    colours = len(table) // 4
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                         colours, 0)
    offset = 14 + len(header) + len(table)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset))
        f.write(header + table + data)


def gradient(out, w, h):
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            blue = 0x40 | (y >> 8) | ((x >> 8) << 1)
            row += bytes((blue, y & 0xFF, x & 0xFF))
        rows.append(bytes(row))
    write_bmp(os.path.join(out, "gradient_%dx%d.bmp" % (w, h)), w, h, 24, rows)


def black(out, w, h):
    rows = [bytes(3 * w)] * h
    write_bmp(os.path.join(out, "black_%dx%d.bmp" % (w, h)), w, h, 24, rows)


def palette(out, w, h):
    table = b"".join(bytes((128, 255 - i, i, 0)) for i in range(256))
    rows = [bytes((x + y) % 256 for x in range(w)) for y in range(h)]
    write_bmp(os.path.join(out, "palette_%dx%d.bmp" % (w, h)), w, h, 8, rows, table)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for w, h in ((40, 20), (300, 250), (60, 400), (60, 110)):
        gradient(out, w, h)
    black(out, 16, 16)
    palette(out, 32, 32)


if __name__ == "__main__":
    main()

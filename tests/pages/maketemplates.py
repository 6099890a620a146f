#!/usr/bin/env python3
"""Writes the page switcher tests' resources that a resource script cannot
express: dialog templates with class numbers, header fields in number form,
over-long fields and a cut-off item, as raw RT_DIALOG bytes (.bin), and an
application tab bitmap (950) as a .bmp.

    maketemplates.py <dir>
"""

import os
import struct
import sys

WS_CHILD, WS_VISIBLE, WS_BORDER = 0x40000000, 0x10000000, 0x00800000
DS_SETFONT = 0x40


def s(text):
    return b"".join(struct.pack("<H", ord(c)) for c in text) + b"\0\0"


def num(n):
    return struct.pack("<HH", 0xFFFF, n)


def align(b):
    while len(b) % 4:
        b += b"\0"
    return b


def standard(style, items, caption, face=None, menu=s(""), cls=s(""), count=None):
    b = struct.pack("<IIHhhhh", style, 0, len(items) if count is None else count, 0, 0, 160, 90)
    b += menu + cls + s(caption)
    if style & DS_SETFONT:
        b += struct.pack("<h", 8) + s(face)
    for (st, x, y, cx, cy, i, c, t, d) in items:
        b = align(b)
        b += struct.pack("<IIhhhhH", st, 0, x, y, cx, cy, i & 0xFFFF) + c + t
        b += struct.pack("<H", len(d)) + d
    return b


def item(cls, title, ident, x=4, y=4, cx=40, cy=12, style=WS_CHILD | WS_VISIBLE, data=b""):
    return (style, x, y, cx, cy, ident, cls, title, data)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def bmp24(width, height, pixel):
    row = (width * 3 + 3) & ~3
    bits = b""
    for y in range(height - 1, -1, -1):
        line = b"".join(bytes(reversed(pixel(x, y))) for x in range(width))
        bits += line + b"\0" * (row - width * 3)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(bits), 0, 0, 14 + len(info))
    return head + info + bits


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    # 0x0086 takes the class of the item before.
    write(folder, "klasse86.bin", standard(WS_CHILD, [
        item(num(0x81), s(""), 201),
        item(num(0x86), s("zwei"), 202, y=20),
        item(num(0x80), num(7), 203, y=36),
    ], "Klassen"))
    # Header menu and class as numbers; the first item's class number names
    # nothing, so no class is in force for it.
    write(folder, "nummern.bin", standard(WS_CHILD, [
        item(num(0x86), s("keine"), 211),
        item(num(0x82), num(101), 212, y=20),
    ], "Nummern", menu=num(0x65), cls=num(0x8002)))
    # Over-long caption, face name, title and creation data; more page texts
    # than the text block holds.
    items = [
        item(num(0x82), s("T" * 600), 301),
        item(s("PAGEPROBE"), s("gross"), 302, y=20, data=bytes(range(256)) + bytes(44)),
        item(s("PAGEPROBE"), s("klein"), 303, y=36, data=bytes(range(1, 9))),
    ]
    for k in range(40):
        items.append(item(s("GTEXT"), s("%02d" % k + "x" * 28), 0xFFFE, y=50 + k))
    write(folder, "lang.bin", standard(WS_CHILD | DS_SETFONT, items, "C" * 300, face="F" * 400))
    # Three items announced, one there.
    write(folder, "kaputt.bin", standard(WS_CHILD, [item(num(0x80), s("ok"), 1)], "Kaputt", count=3))
    # Application tab separators: 40 x 25, four pieces of 10, each piece a
    # colour of its own so that the tests can tell them apart.
    colours = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)]
    write(folder, "apptabs.bmp", bmp24(40, 25, lambda x, y: colours[x // 10]))


main()

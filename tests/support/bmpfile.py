"""BMP files and bitmap resource bytes for the test programs.

A bitmap resource is a BMP file without its 14-byte file header: the
functions below build the parts (header, colour table, rows) so that a test
picture can also be written cut or bent, and bmp_file() puts the file header
in front of well-formed ones.
"""

import struct


def info_header(width, height, bits, used=0, compression=0, size=40, image_size=0):
    """A BITMAPINFOHEADER; a size above 40 is padded with zeros."""
    head = struct.pack("<IiiHHIIiiII", size, width, height, 1, bits, compression,
                       image_size, 2835, 2835, used, 0)
    if 40 < size < 4096:
        head += bytes(size - 40)
    return head


def colour_table(colours):
    """RGBQUADs of (red, green, blue) triples."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def stride(width, bits):
    return (width * bits + 31) // 32 * 4


def rows(width, height, bits, index):
    """Bottom-up rows of 1, 4, 8 or 24 bits; index(x, y) with y counted from
    the top gives a palette index, or an (r, g, b) triple at 24 bits."""
    out = bytearray()
    for y in reversed(range(height)):
        line = bytearray(stride(width, bits))
        for x in range(width):
            v = index(x, y)
            if bits == 24:
                r, g, b = v
                line[3 * x:3 * x + 3] = bytes((b, g, r))
            elif bits == 8:
                line[x] = v
            elif bits == 4:
                line[x // 2] |= v << 4 if x % 2 == 0 else v
            elif bits == 1:
                line[x // 8] |= (v & 1) << (7 - x % 8)
            else:
                raise ValueError(bits)
        out += line
    return bytes(out)


def rle8_rows(width, height, index):
    """Bottom-up rows coded as runs of equal pixels, each row ended by 0 0,
    the picture by 0 1."""
    out = bytearray()
    for y in reversed(range(height)):
        x = 0
        while x < width:
            v = index(x, y)
            n = 1
            while x + n < width and n < 255 and index(x + n, y) == v:
                n += 1
            out += bytes((n, v))
            x += n
        out += b"\x00\x00"
    out[-1] = 1
    return bytes(out)


def dib(width, height, bits, colours, index, used=0):
    """Header, colour table and uncompressed rows."""
    return info_header(width, height, bits, used) + colour_table(colours) + rows(width, height, bits, index)


def bmp_file(dib_bytes):
    """The file header in front of a well-formed 40-byte-header bitmap."""
    size, bits, compression, used = struct.unpack_from("<I10xHI12xI", dib_bytes)
    colours = used or (1 << bits if bits <= 8 else 0)
    offset = 14 + size + (12 if compression == 3 and size == 40 else 0) + 4 * colours
    return struct.pack("<2sIHHI", b"BM", 14 + len(dib_bytes), 0, 0, offset) + dib_bytes


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)

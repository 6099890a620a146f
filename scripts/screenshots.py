#!/usr/bin/env python3
"""Turns the gallery's BMP screenshots into compressed PNG files with Pillow
(the same pixels, no time stamp, so the same screen gives the same bytes)
and removes the BMP files.

    screenshots.py <file.bmp>...   writes <file.png> beside each"""
import os
import sys

from PIL import Image


def main(paths):
    for path in paths:
        root, extension = os.path.splitext(path)
        if extension.lower() != ".bmp":
            sys.exit(f"screenshots: {path} is not a .bmp file")
        with Image.open(path) as picture:
            picture.convert("RGB").save(root + ".png", optimize=True)
        os.remove(path)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])

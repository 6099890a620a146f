#!/usr/bin/env python3
"""Writes the two page templates of the page switcher benchmark: 100
standard controls each, in a grid of 10 x 10.

    gseitepages.py <out.rc>
"""

import sys

KINDS = [
    'PUSHBUTTON "Knopf %d", %d, %d, %d, 28, 12',
    'EDITTEXT %d, %d, %d, 28, 12' ,
    'LTEXT "Text %d", %d, %d, %d, 28, 12',
    'AUTOCHECKBOX "Wahl %d", %d, %d, %d, 28, 12',
]


def page(name, caption, first, shift):
    lines = ["%s DIALOG 0, 0, 320, 160" % name, "STYLE WS_CHILD", 'CAPTION "%s"' % caption,
             'FONT 8, "MS Sans Serif"', "BEGIN"]
    for k in range(100):
        ident = first + k
        x = 4 + (k % 10) * 31
        y = 4 + (k // 10) * 15
        kind = KINDS[(k + shift) % len(KINDS)]
        if kind.startswith("EDITTEXT"):
            lines.append("    " + kind % (ident, x, y))
        else:
            lines.append("    " + kind % (k, ident, x, y))
    lines.append("END")
    return "\n".join(lines) + "\n"


with open(sys.argv[1], "w") as f:
    f.write("#include <windows.h>\n")
    f.write(page("BENCHA", "Erste", 1000, 0))
    f.write(page("BENCHB", "Zweite", 2000, 1))

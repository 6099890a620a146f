#!/usr/bin/env python3
"""Checks the DLL's export table (plain names at fixed ordinals), that it
imports only system DLLs and is built for its architecture, and that its
import library carries the names that callers link against: the decorated
stdcall names of the 32-bit DLL, the plain names of the 64-bit one.

    check_exports.py <dll> <import library> <i686-w64-mingw32|x86_64-w64-mingw32>"""
import re
import subprocess
import sys

EXPECTED = {
    2: ("InitVomex", 0), 3: ("ExitVomex", 0), 4: ("DllEntryPoint", 12), 5: ("WEP", 4),
    7: ("StsbCreate", 12), 8: ("StsbAdjust", 8), 9: ("StsbAddField", 24),
    10: ("StsbGetHeight", 4), 11: ("StsbAutoInfo", 16), 12: ("LoadBitmapPalette", 16),
    13: ("StringToDate", 8), 14: ("DayOfDate", 4), 15: ("AddNDays", 8),
}
SYSTEM = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "MSVCRT.DLL"}


FORMAT = {"i686-w64-mingw32": "pei-i386", "x86_64-w64-mingw32": "pei-x86-64"}


def main(dll, implib, triple):
    dump = subprocess.run([f"{triple}-objdump", "-p", dll], check=True,
                          capture_output=True, text=True).stdout
    exports = {}
    base = int(re.search(r"Ordinal Base (\d+)", dump).group(1))
    section = dump.split("[Ordinal/Name Pointer] Table", 1)[1].split("\n\n", 1)[0]
    for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", section):
        exports[int(m.group(1)) + base] = m.group(2)
    problems = []
    if f"file format {FORMAT[triple]}" not in dump:
        problems.append(f"{dll} is not a {FORMAT[triple]} file")
    want = {o: n for o, (n, _) in EXPECTED.items()}
    if exports != want:
        problems.append(f"exports {sorted(exports.items())} != {sorted(want.items())}")
    imports = {m.group(1).upper() for m in re.finditer(r"DLL Name: (\S+)", dump)}
    if not imports <= SYSTEM:
        problems.append(f"imports beyond the system DLLs: {sorted(imports - SYSTEM)}")

    symbols = subprocess.run([f"{triple}-nm", implib], check=True,
                             capture_output=True, text=True).stdout.split()
    for name, args in EXPECTED.values():
        symbol = f"_{name}@{args}" if triple.startswith("i686") else name
        if symbol not in symbols or f"__imp_{symbol}" not in symbols:
            problems.append(f"import library lacks {symbol}")
    for p in problems:
        print(p)
    print("exports:", sorted(exports.items()))
    print("imports:", sorted(imports))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

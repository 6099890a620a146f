#!/usr/bin/env python3
"""Checks the DLL's export table (plain names at fixed ordinals), that it
imports only system DLLs, that its mingw-w64 import library carries the
decorated stdcall names that callers link against, and that its COFF import
library has one member per export, asking the loader for the name the DLL
exports, with the decorated symbols callers link against.

    check_exports.py <dll> <mingw-w64 import library> <COFF import library>"""
import re
import subprocess
import sys

EXPECTED = {
    2: ("InitVomex", 0), 3: ("ExitVomex", 0), 4: ("DllEntryPoint", 12), 5: ("WEP", 4),
    7: ("StsbCreate", 12), 8: ("StsbAdjust", 8), 9: ("StsbAddField", 24),
    10: ("StsbGetHeight", 4), 11: ("StsbAutoInfo", 16), 12: ("LoadBitmapPalette", 16),
    13: ("StringToDate", 8), 14: ("DayOfDate", 4), 15: ("AddNDays", 8),
    16: ("DrawGText", 16),
}
SYSTEM = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "MSVCRT.DLL"}


def check_coff_library(library, exports, arguments):
    """Short import members: the loader asks for the symbol without its
    leading '_' and '@n' ("undecorate"), by name, with the ordinal as hint."""
    dump = subprocess.run(["llvm-readobj", library], check=True,
                          capture_output=True, text=True).stdout
    members = {}
    problems = []
    for block in dump.split("\nFile: ")[1:]:
        if "Format: COFF-import-file" not in block:
            continue
        symbols = re.findall(r"Symbol: (\S+)", block)
        code = [s for s in symbols if not s.startswith("__imp_")]
        if "Name type: undecorate" not in block or "Type: code" not in block or len(code) != 1:
            problems.append(f"COFF import library: unexpected member {block.splitlines()[0]}: {symbols}")
            continue
        m = re.fullmatch(r"_(\w+)@(\d+)", code[0])
        if not m or "__imp_" + code[0] not in symbols:
            problems.append(f"COFF import library: {symbols} are not a decorated stdcall pair")
            continue
        members[m.group(1)] = int(m.group(2))
    if set(members) != set(exports.values()):
        problems.append(f"COFF import library imports {sorted(members)}, the DLL exports "
                        f"{sorted(exports.values())}")
    for name, size in members.items():
        if name in arguments and arguments[name] != size:
            problems.append(f"COFF import library: _{name}@{size}, the function takes {arguments[name]} bytes")
    return problems


def main(dll, implib, coff):
    dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", dll], check=True,
                          capture_output=True, text=True).stdout
    exports = {}
    base = int(re.search(r"Ordinal Base (\d+)", dump).group(1))
    section = dump.split("[Ordinal/Name Pointer] Table", 1)[1].split("\n\n", 1)[0]
    for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", section):
        exports[int(m.group(1)) + base] = m.group(2)
    problems = []
    want = {o: n for o, (n, _) in EXPECTED.items()}
    if exports != want:
        problems.append(f"exports {sorted(exports.items())} != {sorted(want.items())}")
    imports = {m.group(1).upper() for m in re.finditer(r"DLL Name: (\S+)", dump)}
    if not imports <= SYSTEM:
        problems.append(f"imports beyond the system DLLs: {sorted(imports - SYSTEM)}")

    symbols = subprocess.run(["i686-w64-mingw32-nm", implib], check=True,
                             capture_output=True, text=True).stdout
    for name, args in EXPECTED.values():
        if f"_{name}@{args}" not in symbols:
            problems.append(f"import library lacks _{name}@{args}")
    problems += check_coff_library(coff, exports, {n: a for n, a in EXPECTED.values()})
    for p in problems:
        print(p)
    print("exports:", sorted(exports.items()))
    print("imports:", sorted(imports))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

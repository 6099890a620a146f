#!/usr/bin/env python3
"""Checks the DLL's export table (plain names at fixed ordinals), that it
imports only system DLLs and is built for its architecture, that its
mingw-w64 import library carries the names that callers link against, and
that its COFF import library has one member per export, asking the loader
for the name the DLL exports, with the symbols callers link against. The
32-bit DLL's callers link against decorated stdcall names (_Name@n), the
64-bit DLL's against the plain names: x86-64 has one calling convention.

    check_exports.py <dll> <mingw-w64 import library> <COFF import library>
                     <i686-w64-mingw32|x86_64-w64-mingw32>"""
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


FORMAT = {"i686-w64-mingw32": "pei-i386", "x86_64-w64-mingw32": "pei-x86-64"}


def check_coff_library(library, exports, arguments, decorated):
    """Short import members: the loader asks for the symbol without its
    leading '_' and '@n' ("undecorate"; plain names need no undecorating),
    by name, with the ordinal as hint."""
    dump = subprocess.run(["llvm-readobj", library], check=True,
                          capture_output=True, text=True).stdout
    members = {}
    problems = []
    for block in dump.split("\nFile: ")[1:]:
        if "Format: COFF-import-file" not in block:
            continue
        symbols = re.findall(r"Symbol: (\S+)", block)
        code = [s for s in symbols if not s.startswith("__imp_")]
        name_type = "Name type: undecorate" if decorated else "Name type: name"
        if name_type not in block or "Type: code" not in block or len(code) != 1:
            problems.append(f"COFF import library: unexpected member {block.splitlines()[0]}: {symbols}")
            continue
        if not decorated:
            if "__imp_" + code[0] not in symbols:
                problems.append(f"COFF import library: {symbols} are not a symbol and its __imp_ pointer")
                continue
            members[code[0]] = arguments.get(code[0])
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


def main(dll, implib, coff, triple):
    decorated = triple.startswith("i686")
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
        symbol = f"_{name}@{args}" if decorated else name
        if symbol not in symbols or f"__imp_{symbol}" not in symbols:
            problems.append(f"import library lacks {symbol}")
    problems += check_coff_library(coff, exports, {n: a for n, a in EXPECTED.values()}, decorated)
    for p in problems:
        print(p)
    print("exports:", sorted(exports.items()))
    print("imports:", sorted(imports))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

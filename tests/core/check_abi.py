#!/usr/bin/env python3
"""Compares a DLL of this build with the reference: its export names and
ordinals with the table of docs/functions.md, its window extra bytes, the
header's window-word indices, the record sizes and the block layouts (as
abi_probe.exe prints them) with the column of its architecture in the
tables of docs/win64.md. Every row of those tables must be checked.

    check_abi.py <source dir> <win32|win64> <dll> <objdump> <run command...>"""
import re
import subprocess
import sys


def rows(text, section):
    """(first cell, cells) of every table row under the heading section."""
    part = text.split(f"\n## {section}\n", 1)[1].split("\n## ", 1)[0]
    lines = part.splitlines() + [""]
    found = []
    for line, below in zip(lines, lines[1:]):
        # Neither the separators nor the headings above them.
        if line.startswith("|") and not re.match(r"\|\s*-", line) and not re.match(r"\|\s*-", below):
            found.append([c.strip() for c in line.strip().strip("|").split("|")])
    return found


def main(source, arch, dll, objdump, run):
    column = 1 if arch == "win32" else 2
    with open(f"{source}/docs/win64.md", encoding="utf-8") as f:
        reference = f.read()
    want = {}
    for section in ("Window extra bytes", "Window words", "Records"):
        for cells in rows(reference, section):
            want[cells[0]] = cells[column]
    # The block layouts: the second table under "Records".
    part = reference.split("\n## Records\n", 1)[1]
    for line in part.splitlines():
        m = re.match(r"\|\s*(\w+ (?:block|tab creation parameter|page record):[^|]*?)\s*\|([^|]*)\|([^|]*)\|", line)
        if m:
            want[m.group(1)] = m.group(1 + column).strip()

    out = subprocess.run(run, check=True, capture_output=True, encoding="utf-8").stdout
    got = dict(line.split("|", 1) for line in out.splitlines() if "|" in line)
    problems = []
    for label, value in sorted(want.items()):
        if label not in got:
            problems.append(f"{label}: in docs/win64.md, not reported by the probe")
        elif got[label].strip() != value:
            problems.append(f"{label}: the reference says {value}, the {arch} build has {got[label].strip()}")
    for label in sorted(set(got) - set(want)):
        problems.append(f"{label}: reported by the probe, missing in docs/win64.md")
    checked = len(set(got) & set(want))

    with open(f"{source}/docs/functions.md", encoding="utf-8") as f:
        functions = f.read()
    table = functions.split("| function | ordinal |", 1)[1].split("\n\n", 1)[0]
    ordinals = {int(m.group(2)): m.group(1)
                for m in re.finditer(r"^\|\s*`(\w+)`\s*\|\s*(\d+)\s*\|", table, re.M)}
    dump = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    base = int(re.search(r"Ordinal Base (\d+)", dump).group(1))
    section = dump.split("[Ordinal/Name Pointer] Table", 1)[1].split("\n\n", 1)[0]
    exports = {int(m.group(1)) + base: m.group(2) for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", section)}
    if exports != ordinals:
        problems.append(f"exports {sorted(exports.items())}, the reference {sorted(ordinals.items())}")
    for p in problems:
        print("abi:", p)
    print(f"abi: {arch}: {checked} values and {len(exports)} exports compared with the reference")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]))

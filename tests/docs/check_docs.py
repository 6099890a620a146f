#!/usr/bin/env python3
"""Checks the reference in docs/ against the public header and the README
against examples/quickstart:

- every constant, type and function of vomex32.h is named in docs/;
- every library constant named in docs/ (style bits, messages, notification
  codes, window words, identifiers, class and registered-message names) is in
  the header, and where a table gives it a value, the header's value: the
  32-bit value in the value column, the 64-bit value in a column headed
  "64-bit";
- every class has its page with a section "Accessibility" that names the
  class's role and, where a page describes two classes, the class;
- every picture a page shows exists and every
  picture under docs/images is shown, a compressed PNG file;
- the README's "Using the library" shows examples/quickstart exactly.

    check_docs.py <source dir>"""
import os
import re
import struct
import sys

PREFIXES = ("VOMEX_CLASS", "BWMSTR", "BWM", "CST", "VXS", "VXM", "VCS", "GGS", "GGM", "GGWL",
            "GGWLP", "GSS", "GSM", "GSN", "GSWLP", "SFM", "BDS", "BDM", "BDWL", "BDWLP", "GTS",
            "GTWLP", "GSHS", "GSHM", "GSHN", "GSHWL", "IDB", "IDT", "IDC")
CONSTANT = re.compile(r"\b(?:%s)_[A-Z0-9_]*[A-Z0-9]\b" % "|".join(PREFIXES))
PLATFORM = {"WM_USER": 0x0400, "DLGWINDOWEXTRA": 30}
NOT_PUBLIC = {"VOMEX32_H", "VOMEX_DATEREC_DEFINED"}


def for_architecture(text, win64):
    """The header as the compiler sees it for one architecture: the blocks
    under #ifdef _WIN64 / #ifndef _WIN64 / #else kept or dropped, every other
    line kept."""
    kept, stack = [], []
    for line in text.splitlines():
        m = re.match(r"\s*#\s*(ifdef|ifndef|if|else|endif)\b\s*(\w*)", line)
        if m and m.group(1) in ("ifdef", "ifndef") and m.group(2) == "_WIN64":
            stack.append(win64 if m.group(1) == "ifdef" else not win64)
            continue
        if m and m.group(1) in ("ifdef", "ifndef", "if"):
            stack.append(None)
        elif m and m.group(1) == "else" and stack and stack[-1] is not None:
            stack[-1] = not stack[-1]
            continue
        elif m and m.group(1) == "endif" and stack:
            if stack.pop() is not None:
                continue
        if all(s is not False for s in stack):
            kept.append(line)
    return "\n".join(kept)


def header_names(text, win64=False):
    """Returns ({constant: value}, other public names) of one architecture."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = for_architecture(text, win64)
    constants = {}
    for m in re.finditer(r"^#define\s+(\w+)\s*(.*)$", text, re.M):
        name, value = m.group(1), m.group(2).strip()
        if name in NOT_PUBLIC:
            continue
        if value.startswith('"'):
            constants[name] = value.strip('"')
            continue
        expr = re.sub(r"\b(0x[0-9A-Fa-f]+|\d+)L\b", r"\1", value)
        for k, v in PLATFORM.items():
            expr = re.sub(r"\b%s\b" % k, str(v), expr)
        if not re.fullmatch(r"[0-9A-Fa-fx+\-*()<| ]+", expr):
            sys.exit(f"check_docs: cannot read the value of {name}: {value}")
        constants[name] = eval(expr)  # digits and operators only, checked above
    others = set(re.findall(r"\bWINAPI\s+(\w+)\s*\(", text))
    others |= set(re.findall(r"}\s*(\w+)\s*[,;]", text))   # typedef'd records
    others |= set(re.findall(r"\(\s*CALLBACK\s*\*\s*(\w+)\s*\)", text))
    return constants, others


def number(cell):
    cell = cell.strip().strip("`")
    m = re.fullmatch(r"(?:WM_USER\s*\+\s*)?(0x[0-9A-Fa-f]+|\d+)", cell)
    if not m:
        return None
    value = int(m.group(1), 0)
    return value + 0x400 if cell.startswith("WM_USER") else value


def table_rows(text, headings=None):
    """The rows of every table; the first row of each also goes to headings
    (a list, one entry per row yielded) when given."""
    heading = []
    previous = ""
    for line in text.splitlines():
        if line.startswith("|") and not previous.startswith("|"):
            heading = [c.strip() for c in line.strip().strip("|").split("|")]
        previous = line
        if line.startswith("|") and not re.match(r"\|\s*-", line):
            if headings is not None:
                headings.append(heading)
            yield [c.strip() for c in line.strip().strip("|").split("|")]


def check_tables(page, text, constants, constants64, problems):
    headings = []
    for cells in table_rows(text, headings):
        heading = headings[-1]
        if len(cells) < 2:
            continue
        first = re.fullmatch(r"`(\w+)`", cells[0])
        second = re.fullmatch(r"`(\w+)`", cells[1])
        if first and first.group(1) in constants:
            want = constants[first.group(1)]
            got = number(cells[1])
            if got is not None and got != want:
                problems.append(f"{page}: {first.group(1)} is given as {cells[1]}, the header says {want:#x}")
        if (first and first.group(1) in constants64 and len(cells) > 2 and len(heading) > 2
                and "64-bit" in heading[2]):
            want = constants64.get(first.group(1))
            got = number(cells[2])
            if got is not None and got != want:
                problems.append(f"{page}: {first.group(1)} is given as {cells[2]} in the 64-bit DLL, "
                                f"the header says {want}")
        if second and second.group(1) in constants:
            want = constants[second.group(1)]
            quoted = re.fullmatch(r'"([^"]+)"', cells[0])
            if quoted and quoted.group(1) != want:
                problems.append(f"{page}: {second.group(1)} is given as {cells[0]}, the header says \"{want}\"")
            if first and first.group(1).startswith("BWM_") and first.group(1) != want:
                problems.append(f"{page}: {second.group(1)} is the name of {want}, not of {first.group(1)}")


def check_readme(source, problems):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    section = readme.split("## Using the library", 1)[-1].split("\n## ", 1)[0]
    for name in ("quickstart.rc", "quickstart.c", "CMakeLists.txt"):
        path = os.path.join(source, "examples", "quickstart", name)
        with open(path, encoding="cp1252") as f:
            code = f.read()
        m = re.search(r"`examples/quickstart/%s`:\s*\n\s*```\w*\n(.*?)```" % re.escape(name), section, re.S)
        if not m:
            problems.append(f"README: \"Using the library\" does not show examples/quickstart/{name}")
        elif m.group(1) != code:
            problems.append(f"README: the examples/quickstart/{name} shown differs from the file")


def check_accessibility(page, text, value):
    """The page's section "Accessibility" gives the role (ROLE_SYSTEM_...)
    and, on a page of two classes, names this one."""
    m = re.search(r"^## Accessibility\n(.*?)(?=^## |\Z)", text, re.M | re.S)
    if not m:
        return [f"{page}: no section \"Accessibility\" for the class {value}"]
    if not re.search(r"\bROLE_SYSTEM_[A-Z]+\b", m.group(1)):
        return [f"{page}: the section \"Accessibility\" names no role"]
    title = text.split("\n", 1)[0].split(":", 1)[0]
    classes = [w for w in re.findall(r"\w+", title) if w != "and"]
    if len(classes) > 1 and not re.search(r"\b%s\b" % value, m.group(1)):
        return [f"{page}: the section \"Accessibility\" does not name the class {value}"]
    return []


def check_png(path):
    """A screenshot is a compressed PNG file: smaller than a quarter of its
    pixels' bytes (an encoder that only stores them writes more)."""
    with open(path, "rb") as f:
        data = f.read()
    name = "docs/images/" + os.path.basename(path)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return [f"{name} is not a PNG file"]
    width, height = struct.unpack(">II", data[16:24])
    if len(data) * 4 > width * height * 3:
        return [f"{name} is not compressed: {len(data)} bytes for {width} x {height} pixels"]
    return []


def main(source):
    with open(os.path.join(source, "include", "vomex32.h"), encoding="cp1252") as f:
        header = f.read()
    constants, others = header_names(header)
    constants64, others64 = header_names(header, win64=True)
    docs = os.path.join(source, "docs")
    pages = {}
    for name in sorted(os.listdir(docs)):
        if name.endswith(".md"):
            with open(os.path.join(docs, name), encoding="utf-8") as f:
                pages[name] = f.read()
    problems = []
    if not pages:
        problems.append("no pages in docs/")
    everything = "\n".join(pages.values())
    words = set(re.findall(r"\w+", everything))

    for name in sorted(set(constants) | others | set(constants64) | others64):
        if name not in words:
            problems.append(f"{name} of vomex32.h is not documented")
    for page, text in pages.items():
        for name in sorted(set(CONSTANT.findall(text))):
            public = "BWMSTR_" + name[4:] if name.startswith("BWM_") else name
            if public not in constants and public not in constants64:
                problems.append(f"{page}: {name} is not in vomex32.h")
        check_tables(page, text, constants, constants64, problems)

    titles = {page: text.split("\n", 1)[0] for page, text in pages.items()}
    for name, value in sorted(constants.items()):
        if name.startswith("VOMEX_CLASS_"):
            own = [p for p, t in titles.items() if t.startswith("# ") and re.search(r"\b%s\b" % value, t)]
            if not own:
                problems.append(f"no page for the class {value}")
            for page in own:
                problems += check_accessibility(page, pages[page], value)

    images = os.path.join(docs, "images")
    shown = set()
    for page, text in pages.items():
        for target in re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text):
            shown.add(os.path.normpath(target))
            if not os.path.isfile(os.path.join(docs, target)):
                problems.append(f"{page}: the picture {target} does not exist")
    if os.path.isdir(images):
        for name in sorted(os.listdir(images)):
            if os.path.normpath(os.path.join("images", name)) not in shown:
                problems.append(f"docs/images/{name} is shown on no page")
            if name.endswith(".png"):
                problems += check_png(os.path.join(images, name))

    check_readme(source, problems)
    for p in problems:
        print("docs:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))

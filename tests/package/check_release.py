#!/usr/bin/env python3
"""Writes the release archive with cmake/release.py and checks what it holds:
exactly the installed tree, the licence, README, change log, docs/, the
quick-start program and the toolchain file, under one folder named for the
version and architecture, the files equal to those of the build and the
source tree, entries sorted and dated alike.

    check_release.py <build dir> <source dir> <output dir> <archive name> <toolchain file>"""
import os
import subprocess
import sys
import tempfile
import zipfile

# Archive entry: file of the build folder it must equal (None: not compared).
FROM_BUILD = {
    "bin/vomex32.dll": "bin/vomex32.dll",
    "bin/vomex32.dll.debug": "bin/vomex32.dll.debug",
    "lib/libvomex32.dll.a": "lib/libvomex32.dll.a",
    "lib/vomex32.lib": "lib/vomex32.lib",
    "lib/cmake/vomex32/vomex32Config.cmake": "package/vomex32Config.cmake",
    "lib/cmake/vomex32/vomex32ConfigVersion.cmake": "package/vomex32ConfigVersion.cmake",
    "lib/cmake/vomex32/vomex32Targets.cmake": None,
    "lib/cmake/vomex32/vomex32Targets-release.cmake": None,
}
# Archive entry: file of the source tree it must equal.
FROM_SOURCE = {
    "lib/vomex32.def": "res/vomex32.def",
    "include/vomex32.h": "include/vomex32.h",
    "LICENSE": "LICENSE",
    "README.md": "README.md",
    "CHANGELOG.md": "CHANGELOG.md",
}
# Source folders shipped whole.
TREES = ("docs", "examples/quickstart")
COPYRIGHT = "Copyright (c) 2026 the vomex32 authors"


def section_names(path):
    dump = subprocess.run(["llvm-objdump", "-h", path], check=True, capture_output=True,
                          text=True).stdout
    return {line.split()[1] for line in dump.splitlines()
            if len(line.split()) > 1 and line.split()[0].isdigit()}


def check_debug_link(dll, debug):
    """The DLL has no debug information and names the symbol file, with its
    CRC-32, in .gnu_debuglink; the symbol file has the functions and lines."""
    import zlib
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        paths = {}
        for name, data in (("vomex32.dll", dll), ("vomex32.dll.debug", debug)):
            paths[name] = os.path.join(folder, name)
            with open(paths[name], "wb") as f:
                f.write(data)
        sections = section_names(paths["vomex32.dll"])
        if any(s.startswith(".debug") for s in sections):
            problems.append(f"bin/vomex32.dll carries debug sections: {sorted(sections)}")
        if ".gnu_debuglink" not in sections:
            return problems + ["bin/vomex32.dll has no .gnu_debuglink section"]
        # Lines "0x<address> <four groups of 8 hex digits> <text>".
        dump = subprocess.run(["llvm-readobj", "--hex-dump=.gnu_debuglink", paths["vomex32.dll"]],
                              check=True, capture_output=True, text=True).stdout
        # The address is as wide as the DLL's: the bytes stand behind it.
        data = b"".join(bytes.fromhex(line[line.index(" ") + 1:][:35].replace(" ", ""))
                        for line in dump.splitlines() if line.startswith("0x"))
        name = data.split(b"\0", 1)[0].decode()
        crc = int.from_bytes(data[(len(name) + 4) // 4 * 4:][:4], "little")
        if name != "vomex32.dll.debug":
            problems.append(f"the debug link names {name!r}")
        if crc != zlib.crc32(debug):
            problems.append("the debug link's CRC is not that of bin/vomex32.dll.debug")
        debug_sections = section_names(paths["vomex32.dll.debug"])
        for want in (".debug_info", ".debug_line"):
            if want not in debug_sections:
                problems.append(f"bin/vomex32.dll.debug lacks {want}")
        symbols = subprocess.run(["llvm-nm", paths["vomex32.dll.debug"]], check=True,
                                 capture_output=True, text=True).stdout
        # Decorated in the 32-bit DLL, plain in the 64-bit one.
        if "_InitVomex@0" not in symbols and " InitVomex\n" not in symbols:
            problems.append("bin/vomex32.dll.debug has no symbol InitVomex")
    return problems


def main(build_dir, source_dir, out_dir, name, toolchain):
    from_source = dict(FROM_SOURCE)
    from_build = dict(FROM_BUILD)
    # The 64-bit build writes its own export list, with undecorated names.
    if os.path.isfile(os.path.join(build_dir, "res", "vomex32.def")):
        del from_source["lib/vomex32.def"]
        from_build["lib/vomex32.def"] = "res/vomex32.def"
    from_source["cmake/" + os.path.basename(toolchain)] = os.path.relpath(toolchain, source_dir)
    for tree in TREES:
        for folder, _, names in os.walk(os.path.join(source_dir, tree)):
            for file in names:
                rel = os.path.relpath(os.path.join(folder, file), source_dir).replace(os.sep, "/")
                from_source[rel] = rel
    script = os.path.join(source_dir, "cmake", "release.py")
    archive = subprocess.run([sys.executable, script, build_dir, out_dir],
                             check=True, capture_output=True, text=True).stdout.strip()
    problems = []
    if os.path.basename(archive) != name + ".zip":
        problems.append(f"archive named {os.path.basename(archive)}, not {name}.zip")
    top = name + "/"
    expected = set(from_build) | set(from_source)
    if not any(e.startswith("docs/") and e.endswith(".md") for e in expected):
        problems.append("no reference pages under docs/")
    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
        names = [i.filename for i in infos]
        if names != sorted(names):
            problems.append("entries are not sorted by name")
        if len({i.date_time for i in infos}) != 1:
            problems.append("entries carry different dates")
        outside = [n for n in names if not n.startswith(top)]
        if outside:
            problems.append(f"entries outside {top}: {outside}")
        held = {n[len(top):] for n in names if n.startswith(top)}
        if held - expected:
            problems.append(f"unexpected entries: {sorted(held - expected)}")
        if expected - held:
            problems.append(f"missing entries: {sorted(expected - held)}")
        for entry in sorted(held & expected):
            original = None
            if entry in from_source:
                original = os.path.join(source_dir, from_source[entry])
            elif from_build.get(entry):
                original = os.path.join(build_dir, from_build[entry])
            if original:
                with open(original, "rb") as f:
                    if z.read(top + entry) != f.read():
                        problems.append(f"{entry} differs from {original}")
        version = name.split("-")[1]
        config = z.read(top + "lib/cmake/vomex32/vomex32ConfigVersion.cmake").decode()
        if f'set(PACKAGE_VERSION "{version}")' not in config:
            problems.append("the package's version file does not tell the version")
        if "LICENSE" in held:
            licence = z.read(top + "LICENSE").decode()
            if not licence.startswith("MIT License") or COPYRIGHT not in licence:
                problems.append("LICENSE is not the MIT licence of the vomex32 authors")
        if {"bin/vomex32.dll", "bin/vomex32.dll.debug"} <= held:
            problems += check_debug_link(z.read(top + "bin/vomex32.dll"),
                                         z.read(top + "bin/vomex32.dll.debug"))
    for p in problems:
        print("release archive:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))

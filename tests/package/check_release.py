#!/usr/bin/env python3
"""Writes the release archive with cmake/release.py and checks what it holds:
exactly the installed tree, the README and docs/, under one folder named for
the version, the files equal to those of the build and the source tree.

    check_release.py <build dir> <source dir> <output dir> <version>"""
import os
import subprocess
import sys
import zipfile

INSTALLED = {
    "bin/vomex32.dll": "bin/vomex32.dll",
    "lib/libvomex32.dll.a": "lib/libvomex32.dll.a",
    "lib/vomex32.def": None,
    "include/vomex32.h": None,
    "lib/cmake/vomex32/vomex32Config.cmake": "package/vomex32Config.cmake",
    "lib/cmake/vomex32/vomex32ConfigVersion.cmake": "package/vomex32ConfigVersion.cmake",
    "lib/cmake/vomex32/vomex32Targets.cmake": None,
    "lib/cmake/vomex32/vomex32Targets-release.cmake": None,
    "README.md": None,
}
FROM_SOURCE = {"lib/vomex32.def": "res/vomex32.def", "include/vomex32.h": "include/vomex32.h",
               "README.md": "README.md"}


def main(build_dir, source_dir, out_dir, version):
    script = os.path.join(source_dir, "cmake", "release.py")
    archive = subprocess.run([sys.executable, script, build_dir, source_dir, out_dir],
                             check=True, capture_output=True, text=True).stdout.strip()
    problems = []
    if os.path.basename(archive) != f"vomex32-{version}-win32.zip":
        problems.append(f"archive named {os.path.basename(archive)}")
    top = f"vomex32-{version}-win32/"
    expected = set(INSTALLED)
    docs = os.path.join(source_dir, "docs")
    for folder, _, names in os.walk(docs):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), source_dir).replace(os.sep, "/")
            expected.add(rel)
            FROM_SOURCE[rel] = rel
    if not any(e.startswith("docs/") and e.endswith(".md") for e in expected):
        problems.append("no reference pages under docs/")
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
        outside = [n for n in names if not n.startswith(top)]
        if outside:
            problems.append(f"entries outside {top}: {outside}")
        held = {n[len(top):] for n in names if n.startswith(top)}
        if held - expected:
            problems.append(f"unexpected entries: {sorted(held - expected)}")
        if expected - held:
            problems.append(f"missing entries: {sorted(expected - held)}")
        for name in sorted(held & expected):
            original = None
            if name in FROM_SOURCE:
                original = os.path.join(source_dir, FROM_SOURCE[name])
            elif INSTALLED.get(name):
                original = os.path.join(build_dir, INSTALLED[name])
            if original:
                with open(original, "rb") as f:
                    if z.read(top + name) != f.read():
                        problems.append(f"{name} differs from {original}")
        config = z.read(top + "lib/cmake/vomex32/vomex32ConfigVersion.cmake").decode()
        if f'set(PACKAGE_VERSION "{version}")' not in config:
            problems.append("the package's version file does not tell the version")
    for p in problems:
        print("release archive:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the release archive vomex32-<version>-win32.zip: the tree that
`cmake --install` puts into a prefix, the README and the reference (docs/),
all under one folder vomex32-<version>-win32/. Entries are sorted and carry a
fixed time stamp, so the same build gives the same archive.

    release.py <build dir> <source dir> <output dir>   prints the archive's path
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            m = re.match(r"CMAKE_PROJECT_VERSION:STATIC=(\S+)", line)
            if m:
                return m.group(1)
    sys.exit(f"release: no project version in {build_dir}/CMakeCache.txt")


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main(build_dir, source_dir, out_dir):
    version = project_version(build_dir)
    top = f"vomex32-{version}-win32"
    os.makedirs(out_dir, exist_ok=True)
    archive = os.path.join(out_dir, top + ".zip")
    with tempfile.TemporaryDirectory() as stage:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", stage],
                       check=True, stdout=subprocess.DEVNULL)
        entries = dict(files_under(stage))
        entries["README.md"] = os.path.join(source_dir, "README.md")
        docs = os.path.join(source_dir, "docs")
        if os.path.isdir(docs):
            for name, path in files_under(docs):
                entries["docs/" + name] = path
        with zipfile.ZipFile(archive + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
            for name in sorted(entries):
                info = zipfile.ZipInfo(f"{top}/{name}", date_time=(2000, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                with open(entries[name], "rb") as f:
                    z.writestr(info, f.read())
    os.replace(archive + ".tmp", archive)
    print(archive)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])

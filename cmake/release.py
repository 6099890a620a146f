#!/usr/bin/env python3
"""Writes the release archive <name>.zip of a build, <name> being the build's
VOMEX_ARCHIVE_NAME (vomex32-<version>-<arch>): the tree that `cmake --install`
puts into a prefix and the install component "release" (licence, README,
change log, docs/, examples/, toolchain file), all under one folder <name>/.

The archive is the same bytes for the same files: entries sorted by name,
every entry dated SOURCE_DATE_EPOCH (the time of the last commit when it is
not set, else 2000-01-01), fixed permissions, no extra fields.

    release.py <build dir> <output dir>   prints the archive's path
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile


def archive_name(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            m = re.match(r"VOMEX_ARCHIVE_NAME:INTERNAL=(\S+)", line)
            if m:
                return m.group(1)
    sys.exit(f"release: no VOMEX_ARCHIVE_NAME in {build_dir}/CMakeCache.txt")


def entry_date(source_dir):
    """The zip time stamp: local time fields, which zip stores as they are."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        try:
            epoch = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                                   check=True, capture_output=True, text=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            epoch = ""
    if not epoch:
        return (2000, 1, 1, 0, 0, 0)
    # zip cannot hold dates before 1980.
    return max(time.gmtime(int(epoch))[:6], (1980, 1, 1, 0, 0, 0))


def source_dir_of(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            m = re.match(r"CMAKE_HOME_DIRECTORY:INTERNAL=(.+)", line)
            if m:
                return m.group(1).strip()
    return "."


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            yield os.path.relpath(path, root).replace(os.sep, "/"), path


def install(build_dir, stage, component=None):
    command = ["cmake", "--install", build_dir, "--prefix", stage]
    if component:
        command += ["--component", component]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def main(build_dir, out_dir):
    top = archive_name(build_dir)
    date = entry_date(source_dir_of(build_dir))
    os.makedirs(out_dir, exist_ok=True)
    archive = os.path.join(out_dir, top + ".zip")
    with tempfile.TemporaryDirectory() as stage:
        install(build_dir, stage)
        install(build_dir, stage, "release")
        entries = dict(files_under(stage))
        with zipfile.ZipFile(archive + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
            for name in sorted(entries):
                info = zipfile.ZipInfo(f"{top}/{name}", date_time=date)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.create_system = 3
                info.external_attr = 0o644 << 16
                with open(entries[name], "rb") as f:
                    z.writestr(info, f.read(), compresslevel=9)
    os.replace(archive + ".tmp", archive)
    print(archive)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

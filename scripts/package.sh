#!/bin/sh
# Installs what is missing, builds the DLL and writes the release archive
# build/vomex32-<version>-win32.zip: bin/vomex32.dll, the import library and
# .def file, include/vomex32.h, the CMake package, the README and docs/.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32
archive=$(python3 cmake/release.py build/win32 "$PWD" build)
echo "release archive: ${archive#"$PWD"/}"

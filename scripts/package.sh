#!/bin/sh
# Installs what is missing, builds the DLL and writes the release archive
# build/vomex32-<version>-win32.zip (what it holds: README, "Release archive").
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32
archive=$(python3 cmake/release.py build/win32 build)
echo "release archive: ${archive#"$PWD"/}"

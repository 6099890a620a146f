#!/bin/sh
# Installs what is missing, builds both DLLs and writes the release archives
# build/vomex32-<version>-win32.zip and build/vomex32-<version>-win64.zip
# (what they hold: README, "Release archive").
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32 win64
for arch in win32 win64; do
  archive=$(python3 cmake/release.py "build/$arch" build)
  echo "release archive: ${archive#"$PWD"/}"
done

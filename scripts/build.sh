#!/bin/sh
# Configures and builds the given presets (default: all four).
set -eu
cd "$(dirname "$0")/.."
presets=${*:-"win32 win64 host fuzz"}
jobs=$(nproc 2>/dev/null || echo 4)
for p in $presets; do
  cmake --preset "$p" >/dev/null
  cmake --build "build/$p" -j "$jobs"
done

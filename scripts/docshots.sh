#!/bin/sh
# Installs what is missing, builds the gallery and replaces the screenshots
# of the reference (docs/images/gallery*.png) with fresh ones: the gallery's
# main page as gallery.png and every other page as gallery-<page>.png, all
# taken on a virtual X server with the test prefix's classic colours, and
# the main page at 192 DPI as gallery-192dpi.png.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32
wine_dir=$PWD/build/win32/wine
shots=$PWD/build/docshots
rm -rf "$shots"
mkdir -p "$shots" docs/images
cmake/testbed.sh start "$wine_dir" build/win32/bin/testbed_keepalive.exe >/dev/null
trap 'cmake/testbed.sh stop "$wine_dir"' EXIT
"$wine_dir/run.sh" build/win32/bin/gallery.exe \
  --screenshot "Z:$(echo "$shots/gallery.bmp" | sed 's#/#\\#g')"
wine192=$PWD/build/win32/wine192
cmake/testbed.sh start "$wine192" build/win32/bin/testbed_keepalive.exe 24 192 >/dev/null
trap 'cmake/testbed.sh stop "$wine_dir"; cmake/testbed.sh stop "$wine192"' EXIT
mkdir -p "$shots/192"
"$wine192/run.sh" build/win32/bin/gallery.exe \
  --screenshot "Z:$(echo "$shots/192/gallery.bmp" | sed 's#/#\\#g')"
scripts/screenshots.sh "$shots"/gallery*.bmp "$shots"/192/gallery*.bmp
rm -f docs/images/gallery*.png
cp "$shots"/gallery*.png docs/images/
cp "$shots/192/gallery.png" docs/images/gallery-192dpi.png
ls docs/images/gallery*.png

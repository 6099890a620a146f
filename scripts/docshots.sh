#!/bin/sh
# Installs what is missing, builds the gallery and replaces the screenshots
# of the reference (docs/images/gallery*.png) with fresh ones: the gallery's
# main page as gallery.png and every other page as gallery-<page>.png, all
# taken on a virtual X server with the test prefix's classic colours.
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
  --screenshot "Z:$(echo "$shots/gallery.png" | sed 's#/#\\#g')"
rm -f docs/images/gallery*.png
cp "$shots"/gallery*.png docs/images/
ls docs/images/gallery*.png

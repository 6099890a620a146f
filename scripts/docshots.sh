#!/bin/sh
# Installs what is missing, builds the gallery and replaces the screenshots
# of the reference (docs/images/gallery*.png) with fresh ones from
# scripts/gallery.sh: the gallery's main page as gallery.png and every other
# page as gallery-<page>.png, all taken on a virtual X server with the test
# prefix's classic colours, and the main page at 192 DPI as
# gallery-192dpi.png.
set -eu
cd "$(dirname "$0")/.."
rm -f build/gallery*.bmp build/gallery*.png
VOMEX_SCREENSHOT=1 VOMEX_DPI=96 scripts/gallery.sh
VOMEX_SCREENSHOT=1 VOMEX_DPI=192 scripts/gallery.sh
mkdir -p docs/images
rm -f docs/images/gallery*.png
for shot in build/gallery.png build/gallery-*.png; do
  case $shot in
    *dpi*) ;;
    *) cp "$shot" docs/images/ ;;
  esac
done
cp build/gallery-192dpi.png docs/images/gallery-192dpi.png
ls docs/images/gallery*.png

#!/bin/sh
# Installs what is missing, builds the library and runs the gallery. With a
# display it opens the gallery; without one it runs it on a virtual X server
# and saves screenshots of its pages as build/gallery.png and
# build/gallery-<page>.png (PNG files written by Pillow from the gallery's
# BMP files).
# VOMEX_DPI=144 or 192 runs it on a screen of that DPI (the test bed's
# build/<arch>/wine<dpi>), the screenshots then named gallery-<dpi>dpi*.png.
#   scripts/gallery.sh          the 32-bit DLL and gallery
#   scripts/gallery.sh win64    the 64-bit ones, under 64-bit Wine
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
arch=${1:-win32}
case "$arch" in
  win32|win64) ;;
  *) echo "usage: $0 [win32|win64]" >&2; exit 2 ;;
esac
scripts/build.sh "$arch"
dpi=${VOMEX_DPI:-96}
case "$dpi" in
96) wine_dir=$PWD/build/$arch/wine; name=gallery ;;
144|192) wine_dir=$PWD/build/$arch/wine$dpi; name=gallery-${dpi}dpi ;;
*) echo "VOMEX_DPI: 96, 144 or 192" >&2; exit 2 ;;
esac
if [ -n "${DISPLAY:-}" ] && [ "${VOMEX_SCREENSHOT:-0}" = 0 ]; then
  cmake/testbed.sh prefix "$wine_dir" "$dpi"
  exec "$wine_dir/run.sh" "build/$arch/bin/gallery.exe"
fi
cmake/testbed.sh start "$wine_dir" "build/$arch/bin/testbed_keepalive.exe" 24 "$dpi" >/dev/null
trap 'cmake/testbed.sh stop "$wine_dir"' EXIT
out="Z:$(echo "$PWD/build/$name.bmp" | sed 's#/#\\#g')"
"$wine_dir/run.sh" "build/$arch/bin/gallery.exe" --screenshot "$out"
scripts/screenshots.sh "build/$name.bmp" build/"$name"-*.bmp
echo "screenshots of the gallery: build/$name.png and build/$name-<page>.png"

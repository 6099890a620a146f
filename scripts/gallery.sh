#!/bin/sh
# Installs what is missing, builds the library and runs the gallery. With a
# display it opens the gallery; without one it runs it on a virtual X server
# and saves a screenshot of its dialog as build/gallery.png.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32
wine_dir=$PWD/build/win32/wine
if [ -n "${DISPLAY:-}" ] && [ "${VOMEX_SCREENSHOT:-0}" = 0 ]; then
  cmake/testbed.sh prefix "$wine_dir"
  exec "$wine_dir/run.sh" build/win32/bin/gallery.exe
fi
cmake/testbed.sh start "$wine_dir" build/win32/bin/testbed_keepalive.exe >/dev/null
trap 'cmake/testbed.sh stop "$wine_dir"' EXIT
out="Z:$(echo "$PWD/build/gallery.png" | sed 's#/#\\#g')"
"$wine_dir/run.sh" build/win32/bin/gallery.exe --screenshot "$out"
echo "screenshot of the gallery: build/gallery.png"

# The Wine environment of one test bed, sourced by testbed.sh and by the run
# wrapper with the bed's folder in $bed: its own prefix, quiet, no .NET or
# Gecko installers, no menu entries; the bed's X server when it runs. The
# build that made the bed wrote its architecture into the bed's file
# "winearch": win32 (the default) or win64, which runs the 64-bit loader.
export WINEPREFIX="$bed/prefix"
WINEARCH=win32
[ -s "$bed/winearch" ] && WINEARCH=$(cat "$bed/winearch")
export WINEARCH
wine_loader=wine
if [ "$WINEARCH" = win64 ]; then
  wine_loader=/usr/lib/wine/wine64
  export WINELOADER=$wine_loader
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
if [ -s "$bed/display" ]; then
  DISPLAY=$(cat "$bed/display"); export DISPLAY
fi

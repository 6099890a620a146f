# The Wine environment of one test bed, sourced by testbed.sh and by the run
# wrapper with the bed's folder in $bed: its own prefix, 32-bit, quiet, no
# .NET or Gecko installers, no menu entries; the bed's X server when it runs.
export WINEPREFIX="$bed/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
if [ -s "$bed/display" ]; then
  DISPLAY=$(cat "$bed/display"); export DISPLAY
fi

#!/bin/sh
# Test bed for the Wine tests: a virtual X server, a throw-away Wine prefix
# and one persistent Wine server with a keep-alive program.
#   testbed.sh prefix <dir> [dpi]                           create the Wine prefix if missing
#   testbed.sh start  <dir> <keepalive.exe> [depth [dpi]]   start X server, wineserver, keep-alive
#   testbed.sh stop   <dir>                                 stop them again
#   testbed.sh warm   <dir> <keepalive.exe> [dpi]           prefix made, Wine up for a minute
# depth is the screen's bits per pixel: 24 (the default) reads colours back
# unchanged, 8 makes a palette screen. dpi is the screen's resolution that
# Wine reports (LOGPIXELSY), 96 by default.
set -u
cmd=$1; dir=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$dir"
bed=$dir
. "$here/wine-env.sh"

make_prefix() {
  # Several wine processes may arrive at once: one of them builds the prefix.
  # The ready mark holds the DPI the prefix was made for.
  (
    flock 9
    if [ "$(cat "$WINEPREFIX/.vomex-ready" 2>/dev/null)" != "dpi $dpi" ]; then
      rm -rf "$WINEPREFIX"
      "$wine_loader" wineboot -i >"$dir/wineboot.log" 2>&1 </dev/null
      link_system_files
      # Without a window manager, hiding a captioned window otherwise waits 2 s.
      "$wine_loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
      # A crashing test must fail, not hang in the crash dialog.
      "$wine_loader" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
      # Wine 8 takes the DPI from the user's desktop settings first (the
      # machine-wide LogPixels under Hardware Profiles\Current\Software\Fonts
      # only counts where the user has none).
      if [ "$dpi" != 96 ]; then
        "$wine_loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
          >/dev/null 2>&1 </dev/null
      fi
      # Classic colours, as the controls were drawn for them.
      "$wine_loader" regedit /S "$("$wine_loader" winepath -w "$here/classic-colors.reg" 2>/dev/null)" >/dev/null 2>&1 </dev/null
      # Debian's Wine does not find the fonts-wine files by itself.
      fonts="$WINEPREFIX/drive_c/windows/Fonts"
      mkdir -p "$fonts"
      for f in /usr/share/wine/fonts/*; do
        [ -e "$f" ] && ln -sf "$f" "$fonts/"
      done
      # Later sessions read the settings above; this one has cached its own.
      wineserver -k >/dev/null 2>&1
      echo "dpi $dpi" >"$WINEPREFIX/.vomex-ready"
    fi
  ) 9>"$dir/prefix.lock"
}

# The prefix's system files are copies of Wine's own, 0.6 GB in a 32-bit
# prefix and 1.3 GB in a 64-bit one: links to those instead, so that the
# beds of a build take megabytes.
link_system_files() {
  find "$WINEPREFIX/drive_c" -type f -size +8k | while IFS= read -r f; do
    name=${f##*/}
    for d in /usr/lib/*/wine/*-windows /usr/lib/wine/*-windows /usr/share/wine/nls; do
      if [ -f "$d/$name" ] && cmp -s "$f" "$d/$name"; then
        ln -sf "$d/$name" "$f"
        break
      fi
    done
  done
}

alive() { [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

# The X server and the keep-alive of an earlier start are still running.
healthy() { alive "$dir/xvfb.pid" && alive "$dir/keepalive.pid" && [ -s "$dir/display" ]; }

really_stop() {
  [ -d "$WINEPREFIX" ] && wineserver -k >/dev/null 2>&1
  if [ -s "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
  fi
  rm -f "$dir/xvfb.pid" "$dir/keepalive.pid" "$dir/display" "$dir/display.tmp" "$dir/users"
}

case "$cmd" in
prefix)
  dpi=${3:-96}
  make_prefix
  ;;
start)
  keepalive=$3
  depth=${4:-24}
  dpi=${5:-96}
  # Test runs of the same build may overlap: they share one test bed, and
  # the last one to finish stops it.
  exec 8>"$dir/testbed.lock"
  flock 8
  if healthy; then
    echo $(( $(cat "$dir/users" 2>/dev/null || echo 0) + 1 )) >"$dir/users"
    echo "test bed ready on $(cat "$dir/display") (shared)"
    exit 0
  fi
  really_stop
  rm -f "$dir/display"
  # Xvfb tells its display number on fd 3. The screen has 1024 x 768 pixels
  # at 96 DPI and grows with the DPI, as a screen at 150 % or 200 % has more
  # pixels: the gallery's wider pages fit on it.
  size="$((1024 * dpi / 96))x$((768 * dpi / 96))"
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp 3>"$dir/display.tmp" \
       >"$dir/xvfb.log" 2>&1 </dev/null 8>&- &
  echo $! >"$dir/xvfb.pid"
  i=0
  while [ ! -s "$dir/display.tmp" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
  if [ ! -s "$dir/display.tmp" ]; then echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; fi
  echo ":$(cat "$dir/display.tmp")" >"$dir/display"
  export DISPLAY="$(cat "$dir/display")"
  make_prefix
  # A daemon that keeps a test run's output pipe open would keep ctest waiting.
  wineserver -p >/dev/null 2>&1 </dev/null 8>&-
  # The keep-alive's output goes to files: an inherited pipe would keep ctest waiting.
  # The old output goes first: the new one is only truncated once the
  # background process runs, and an old "ready" would pass the wait below.
  rm -f "$dir/keepalive.out" "$dir/keepalive.err"
  setsid "$wine_loader" "$keepalive" >"$dir/keepalive.out" 2>"$dir/keepalive.err" </dev/null 8>&- &
  echo $! >"$dir/keepalive.pid"
  i=0
  while ! grep -q ready "$dir/keepalive.out" 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done
  grep -q ready "$dir/keepalive.out" || { echo "Wine did not start" >&2; cat "$dir/keepalive.err" >&2; exit 1; }
  echo 1 >"$dir/users"
  echo "test bed ready on $DISPLAY"
  ;;
warm)
  # Before ctest runs the test programs to list their tests: a desktop
  # process or Wine server that one of those runs starts would hold ctest's
  # pipe and keep each listing waiting a second or more after the program
  # ends. Started here with their output in files, they serve the
  # listings; they go after 60 s, or when a bed starts here.
  keepalive=$3
  dpi=${4:-96}
  healthy && exit 0
  make_prefix
  rm -f "$dir/warm.out"
  setsid "$wine_loader" "$keepalive" 60 >"$dir/warm.out" 2>/dev/null </dev/null &
  i=0
  while ! grep -q ready "$dir/warm.out" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done
  exit 0
  ;;
stop)
  exec 8>"$dir/testbed.lock"
  flock 8
  users=$(( $(cat "$dir/users" 2>/dev/null || echo 1) - 1 ))
  if [ "$users" -gt 0 ] && healthy; then
    echo "$users" >"$dir/users"
    exit 0
  fi
  really_stop
  exit 0
  ;;
*)
  echo "usage: $0 prefix|start|stop|warm <dir> [dpi | keepalive.exe [depth [dpi]] | keepalive.exe [dpi]]" >&2; exit 2
  ;;
esac

#!/bin/sh
# Configures and builds the given presets (default: all four) side by side:
# one make hands its job slots to the builds of all of them, so that no
# core waits while one build links its last programs.
set -eu
cd "$(dirname "$0")/.."
presets=${*:-"win32 win64 host fuzz"}
jobs=$(nproc 2>/dev/null || echo 4)
pids=""
for p in $presets; do
  cmake --preset "$p" >/dev/null &
  pids="$pids $!"
done
for pid in $pids; do
  wait "$pid"
done
printf 'all: %s\n%s:\n\t+$(MAKE) --no-print-directory -C build/$@\n.PHONY: all %s\n' \
  "$presets" "$presets" "$presets" | make -j "$jobs" --no-print-directory -f -

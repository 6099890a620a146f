#!/bin/sh
# Builds and runs the benchmarks on a virtual X server; each prints its ratio
# against the platform's standard control.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32
wine_dir=$PWD/build/win32/wine
cmake/testbed.sh start "$wine_dir" build/win32/bin/testbed_keepalive.exe >/dev/null
trap 'cmake/testbed.sh stop "$wine_dir"' EXIT
for b in build/win32/bin/bench_*.exe; do
  "$wine_dir/run.sh" "$b"
done

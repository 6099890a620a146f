#!/bin/sh
# Installs what is missing, builds everything and runs all tests: the Wine
# tests of the 32-bit and of the 64-bit DLL (each architecture on a test bed
# of its own), the native tests under ASan/UBSan and short fuzz runs.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh win32 win64 host fuzz
cat > build/CTestTestfile.cmake <<'EOT'
subdirs("host")
subdirs("fuzz")
subdirs("win32")
subdirs("win64")
EOT
jobs=$(nproc 2>/dev/null || echo 4)
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 "$@"

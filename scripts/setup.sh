#!/bin/sh
# Installs what the build and the tests need on Debian 12, only what is missing.
set -eu
# Both cross compilers (posix thread model: GoogleTest needs std::mutex) and
# both Wines, for the 32-bit and the 64-bit DLL.
# llvm and lld: llvm-dlltool writes the COFF import library, lld-link tests it.
# python3-pil encodes the screenshots.
packages="cmake make g++ python3 googletest libgtest-dev clang libclang-rt-14-dev
g++-mingw-w64-i686 g++-mingw-w64-x86-64-posix wine wine32:i386 wine64 fonts-wine xvfb
llvm lld python3-pil"

sudo=""
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null 2>&1 && sudo=sudo
fi

missing=""
for p in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && exit 0

echo "installing:$missing"
case "$missing" in
  *:i386*)
    dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386 ;;
esac
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source with MinGW-w64, or takes
# it from its cache, and prints the Qt folder as the last line of its output.
# The cache lives outside the clone (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key made of
# the Qt source version, the configure options, the toolchain file and the compiler version, so only
# the first run on a machine pays. A build happens in a temporary folder beside its final place and
# is moved in only when complete, under a lock; its build tree is deleted after the install.
# Needs: dpkg-dev, ninja-build, g++-mingw-w64-x86-64-posix, qt6-base-dev (the host tools), and a
# deb-src entry for Debian's main archive.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$here/cmake/mingw-w64-x86_64.cmake

say() { printf 'windows-qt: %s\n' "$*" >&2; }

configure_options=(-static -static-runtime -release -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests -no-opengl -no-dbus -no-feature-sql -no-feature-network
    -no-feature-concurrent -no-feature-xml -no-feature-printsupport -no-feature-tabletevent
    -no-feature-vulkan -no-feature-direct2d1_1 -no-zstd -qt-zlib -qt-pcre -qt-libpng -no-libjpeg
    -qt-harfbuzz -qt-freetype -no-pkg-config)

source_version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
[ -n "$source_version" ] || { say "no qt6-base source is known to apt (a deb-src entry is missing)"; exit 1; }
compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$({
    echo "$source_version"
    echo "${configure_options[*]}"
    echo "$compiler_version"
    cat "$toolchain"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/qt-${source_version%%+*}-mingw-static-$key
mkdir -p "$cache"

exec 9>"$cache/qt.lock"
flock 9
if [ -f "$final/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi

work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "building Qt $source_version for Windows in $work (about 25 minutes on two cores)"
cd "$work"
apt-get source --only-source qt6-base="$source_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
# Qt's own toolchain file refers to the one it was built with for good: keep a copy in the cache.
cached_toolchain=$cache/mingw-w64-x86_64-$key.cmake
cp "$toolchain" "$cached_toolchain"

mkdir build
cd build
"../$source_dir/configure" -prefix "$final" "${configure_options[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cached_toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >../configure.log 2>&1 \
    || { tail -n 50 ../configure.log >&2; exit 1; }
say "configured; building"
cmake --build . --parallel "$(nproc)" >../build.log 2>&1 || { tail -n 50 ../build.log >&2; exit 1; }
DESTDIR=$work/stage cmake --install . >../install.log 2>&1 || { tail -n 50 ../install.log >&2; exit 1; }
rm -rf "$work/build" "$work/$source_dir"
mv "$work/stage$final" "$final"
say "installed: $final"
echo "$final"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# static-qt.sh: builds the static, trimmed Qt the portable Linux program is built against, from
# Debian's own qt6-base source with clang 16 and lld 16 for musl, against the root that
# portable-root.sh makes (so that the program needs no library of the system's), or takes it from
# its cache, and prints the Qt folder as the last line of its output. Debian's source gets the
# changes in scripts/qt-patches first: each says what it drops and why.
# The cache lives outside the clone (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key made of
# the Qt source version, the patches, the configure and CMake options, the features switched off
# (qt-features-off.txt), the compiler version, the toolchain files and the root built against, so
# only the first run on a machine pays. Under a lock, the leftovers of a build that was killed are
# removed; a build happens in a temporary folder beside its final place and is moved in only when
# complete; its build tree is deleted after the install.
# Needs: dpkg-dev, ninja-build, patch, pkg-config, qt6-base-dev (the host tools), clang-16, lld-16,
# llvm-16, what portable-root.sh needs; only to build, a deb-src entry for qt6-base, which
# scripts/qt-source.sh adds where apt has none.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"

compiler=/usr/lib/llvm-16/bin/clang++
[ -x "$compiler" ] || fail "clang 16 is missing (install clang-16, lld-16 and llvm-16)"
[ -x /usr/lib/llvm-16/bin/ld.lld ] || fail "lld 16 is missing (install lld-16)"
need pkg-config pkg-config
sysroot=$("$here/scripts/portable-root.sh" | tail -n 1)
toolchain=linux-musl.cmake
toolchain_preamble="set(ZELMORA_SYSROOT $sysroot)"
# No OpenGL, network, SQL, XML, printing, concurrency or tablets; Qt's own copies of zlib,
# FreeType, libpng and PCRE2; Debian's Qt 6.4 tools (moc, rcc, uic) instead of building them. X11
# through libxcb alone (no Xlib), its font files found by the program itself (no fontconfig),
# D-Bus linked in for screen readers; none of Linux's other screens, input stacks or GTK.
options=(-static -release -optimize-size -nomake examples -nomake tests -qt-host-path /usr
    -no-opengl -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan -no-zstd -no-icu -qt-zlib
    -no-pcre -no-libjpeg
    -xplatform linux-clang -xcb -no-feature-xlib -no-fontconfig -dbus-linked -no-glib -no-gtk
    -no-libudev -no-evdev -no-libinput -no-mtdev -no-tslib -no-feature-linuxfb -no-feature-vnc
    -no-eglfs -no-kms -no-gbm -no-directfb -no-feature-xcb-sm -qt-freetype -qt-libpng -qt-pcre)
need apt-get apt
need dpkg-source dpkg-dev
need ninja ninja-build
need patch patch
[ -x /usr/lib/qt6/libexec/moc ] || fail "Qt's host tools are missing (install qt6-base-dev)"

while read -r feature; do
    options+=(-no-feature-"$feature")
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/scripts/qt-features-off.txt")

source_version=$("$here/scripts/qt-source-version.sh")
# CMake options beside configure's; the toolchain files' own copies are added below, their
# contents being part of the key already.
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
key=$({
    echo "$source_version"
    cat "$here"/scripts/qt-patches/*.patch
    echo "${options[*]}"
    echo "${cmake_options[*]}"
    "$compiler" --version | head -n 1
    echo "$toolchain_preamble"
    cat "$here/cmake/clang-16.cmake" "$here/cmake/$toolchain"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/qt-${source_version%%+*}-linux-static-$key
mkdir -p "$cache"

exec 9>"$cache/qt-linux.lock"
flock 9
if [ -f "$final/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
# Whoever holds the lock is the only builder: what a killed build left is no one's.
rm -rf "$cache"/qt-build-linux.* "$final"

work=$(mktemp -d "$cache/qt-build-linux.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "building Qt $source_version in $work (about 20 minutes on two idle cores)"
"$here/scripts/qt-source.sh"
cd "$work"
apt-get source --only-source qt6-base="$source_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
for change in "$here"/scripts/qt-patches/*.patch; do
    patch --directory="$source_dir" --strip=1 --quiet <"$change" \
        || fail "$(basename "$change") does not apply to qt6-base $source_version"
done
# Qt's own toolchain file refers to the one it was built with for good: keep a copy in the cache,
# with the root it builds against written in.
toolchain_folder=$cache/toolchain-linux-$key
rm -rf "$toolchain_folder"
mkdir -p "$toolchain_folder"
cp "$here/cmake/clang-16.cmake" "$toolchain_folder/"
{ echo "$toolchain_preamble"; cat "$here/cmake/$toolchain"; } >"$toolchain_folder/$toolchain"
cmake_options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain_folder/$toolchain")

mkdir build
cd build
"../$source_dir/configure" -prefix "$final" "${options[@]}" -- "${cmake_options[@]}" \
    >../configure.log 2>&1 || { tail -n 50 ../configure.log >&2; exit 1; }
say "configured; building"
# Where a step fails, what it said, less the compiler's lists of its predefined macros.
cmake --build . --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >../build.log 2>&1 \
    || { sed -n '/^FAILED:/,$p' ../build.log | grep -v '^#define' | head -n 60 >&2; exit 1; }
DESTDIR=$work/stage cmake --install . >../install.log 2>&1 \
    || { tail -n 50 ../install.log >&2; exit 1; }
cp config.summary "$work/stage$final/config.summary"
rm -rf "$work/build" "${work:?}/${source_dir:?}"
mv -T "$work/stage$final" "$final"
say "installed: $final"
echo "$final"

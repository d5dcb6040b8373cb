#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Builds the portable Linux Zelmora in build-portable against the static Qt for X11 that
# static-qt.sh builds or takes from its cache, and packs zelmora-<version>-linux-x86_64.tar.xz: the
# one program file, stripped, with Qt, its plugins, Qt's Russian catalogue and the stand-in face
# inside; the desktop entry, icons, metainfo and manual page; the licences, ours and those of
# everything the program carries; and install.sh. The archive's bin and share folders are laid out
# as under ~/.local, where install.sh puts them. Prints the archive's path as the last line.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need cmake cmake
need ninja ninja-build
need xz xz-utils
need strip binutils
need objdump binutils
need pkg-config pkg-config

qt=$(scripts/static-qt.sh linux | tail -n 1)
xkbcommon=$(scripts/static-xkbcommon.sh | tail -n 1)
# The program needs of the system only what every X11 desktop has: the C library, libX11,
# libX11-xcb and libxcb. libxkbcommon, the xcb utility libraries and libxcb's extensions are linked
# in (not every desktop installs them): CMake's searches for the xcb libraries find their static
# archives first in this folder, pkg-config's for libxkbcommon the static one's description (whose
# libxcb-xkb would be taken from pkg-config's folder, so it is named here). libxcb-image needs
# libxcb-util, which Qt does not name, so that is added last.
static=$PWD/build-portable/static-libraries
rm -rf "$static"
mkdir -p "$static"
x11_libraries=$(pkg-config --variable=libdir xcb)
for library in xcb-icccm xcb-image xcb-keysyms xcb-render-util xcb-util xcb-randr xcb-render \
    xcb-shape xcb-shm xcb-sync xcb-xfixes xcb-xkb; do
    ln -s "$x11_libraries/lib$library.a" "$static/"
done
# The same sources give the same archive: the build path is mapped away, and the sources' time
# (the last commit's) stands for every file time in it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
step "building the portable program in build-portable (Qt: $qt)"
# Configured afresh each time: a cache left from an earlier Qt would keep that Qt's paths.
PKG_CONFIG_PATH=$xkbcommon/lib/pkgconfig cmake --fresh -S . -B build-portable -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DBUILD_TESTING=OFF \
    -DCMAKE_LIBRARY_PATH="$static" -Dpkgcfg_lib_XKB_COMMON_X11_xcb-xkb="$static/libxcb-xkb.a" \
    -DCMAKE_CXX_STANDARD_LIBRARIES="$static/libxcb-util.a" \
    >/dev/null
cmake --build build-portable --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

version=$(scripts/version.sh)
name=zelmora-$version-linux-x86_64
stage=$PWD/build-portable/$name
rm -rf "$stage" "$stage.tar.xz"
cmake --install build-portable --prefix "$stage" --strip >/dev/null
# install.sh checks the C library against the newest version the program's symbols ask for.
glibc=$(objdump -T "$stage/bin/zelmora" | grep -o 'GLIBC_[0-9.]*' | sort -u -V | tail -n 1)
[ -n "$glibc" ] || { say "the program names no C library version"; exit 1; }
sed "s/@GLIBC_VERSION@/${glibc#GLIBC_}/" packaging/linux/portable/install.sh >"$stage/install.sh"
chmod 755 "$stage/install.sh"
cp LICENSE LICENSE.OFL packaging/linux/portable/third-party.txt "$stage/share/doc/zelmora/"
step "packing $name.tar.xz"
tar -C build-portable --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --mode=go-w -cf - "$name" | xz -9 >"$stage.tar.xz"
echo "$stage.tar.xz"

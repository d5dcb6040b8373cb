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

# The program is built with clang 16 against the Debian 11 root the static Qt was built against,
# so that it needs no newer C library than 2.31.
sysroot=$(scripts/debian11-sysroot.sh | tail -n 1)
qt=$(scripts/static-qt.sh | tail -n 1)
# The program needs of the system only what every X11 desktop has: the C library, libX11,
# libX11-xcb and libxcb. libxkbcommon, the xcb utility libraries and libxcb's extensions are linked
# in (not every desktop installs them): the root holds them as static archives only. libxcb-image
# needs libxcb-util, which Qt does not name, so that is added last.
# The same sources give the same archive: the build path is mapped away (in the release flags, the
# flags every build takes being the toolchain's), and the sources' time (the last commit's) stands
# for every file time in it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
step "building the portable program in build-portable (Qt: $qt)"
# Configured afresh each time: a cache left from an earlier Qt would keep that Qt's paths.
cmake --fresh -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -ffile-prefix-map=$PWD=." \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_STANDARD_LIBRARIES="$sysroot/usr/lib/x86_64-linux-gnu/libxcb-util.a" \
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
say "the program needs the GNU C library ${glibc#GLIBC_} or later"
sed "s/@GLIBC_VERSION@/${glibc#GLIBC_}/" packaging/linux/portable/install.sh >"$stage/install.sh"
chmod 755 "$stage/install.sh"
cp LICENSE LICENSE.OFL packaging/linux/portable/third-party.txt "$stage/share/doc/zelmora/"
step "packing $name.tar.xz"
tar -C build-portable --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --mode=go-w -cf - "$name" | xz -9 >"$stage.tar.xz"
echo "$stage.tar.xz"

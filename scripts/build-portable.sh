#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Builds the portable Linux Zelmora in build-portable against the static Qt for X11 that
# static-qt.sh builds or takes from its cache, and packs zelmora-<version>-linux-x86_64.tar.xz: the
# one program file, a static position-independent executable, stripped, with its C library, Qt,
# its plugins, the X and D-Bus libraries, Qt's Russian catalogue and the stand-in face inside; the
# desktop entry, icons, metainfo and manual page; the licences, ours and those of everything the
# program carries; and install.sh. The archive's bin and share folders are laid out
# as under ~/.local, where install.sh puts them. Prints the archive's path as the last line.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need cmake cmake
need ninja ninja-build
need xz xz-utils
need readelf binutils

# The program is built with clang 16 for musl against the root the static Qt was built against
# (portable-root.sh), through Qt's toolchain file: everything it runs is linked in, so that it
# needs nothing of the system but the Linux kernel and an X server.
qt=$(scripts/static-qt.sh | tail -n 1)
# The same sources give the same archive: the build path is mapped away (in the release flags, the
# flags every build takes being the toolchain's), and the sources' time (the last commit's) stands
# for every file time in it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
step "building the portable program in build-portable (Qt: $qt)"
# Configured afresh each time: a cache left from an earlier Qt would keep that Qt's paths.
cmake --fresh -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -ffile-prefix-map=$PWD=." \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DBUILD_TESTING=OFF >/dev/null
cmake --build build-portable --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

version=$(scripts/version.sh)
name=zelmora-$version-linux-x86_64
stage=$PWD/build-portable/$name
rm -rf "$stage" "$stage.tar.xz"
cmake --install build-portable --prefix "$stage" --strip >/dev/null
# A static position-independent executable has no program interpreter and needs no library.
if readelf -l "$stage/bin/zelmora" | grep -q INTERP \
    || readelf -d "$stage/bin/zelmora" | grep -q NEEDED; then
    fail "the program is not one static executable: it names a loader or a library"
fi
install -m 755 packaging/linux/portable/install.sh "$stage/install.sh"
cp LICENSE LICENSE.OFL packaging/linux/portable/third-party.txt "$stage/share/doc/zelmora/"
# xz's x86 filter first turns the program's call addresses into what compresses better.
step "packing $name.tar.xz"
tar -C build-portable --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --mode=go-w -cf - "$name" \
    | xz --x86 --lzma2=preset=9e >"$stage.tar.xz"
echo "$stage.tar.xz"

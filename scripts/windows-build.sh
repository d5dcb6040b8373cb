#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Cross-builds Zelmora for 64-bit Windows into build-windows: zelmora.exe (one statically linked
# file), zelmora-<version>-setup.exe (the installer) and the test programs, against the static Qt
# that static-qt.sh builds or takes from its cache.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need cmake cmake
need ninja ninja-build
need makensis nsis

qt=$(scripts/static-qt.sh windows | tail -n 1)
step "cross-building for Windows in build-windows (Qt: $qt)"
# The build path is mapped away, so that the same sources give the same bytes in any clone; the
# program is optimised for size, as its Qt is. (The flags every build takes are the toolchain's.)
# Configured afresh each time: a cache left from an earlier Qt would keep that Qt's paths.
cmake --fresh -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG -ffile-prefix-map=$PWD=." \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-qtest.sh" >/dev/null
cmake --build build-windows --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

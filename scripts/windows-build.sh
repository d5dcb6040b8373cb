#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Cross-builds Zelmora for 64-bit Windows into build-windows with clang 16 in MinGW mode:
# zelmora.exe (one file on Windows' own controls, the C++ runtime linked in),
# zelmora-<version>-setup.exe (the installer) and the test programs ctest runs under Wine.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need cmake cmake
need ninja ninja-build
need makensis nsis
need x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64

step "cross-building for Windows in build-windows"
# The build path is mapped away, so that the same sources give the same bytes in any clone; the
# program is optimised for size. Configured afresh each time, so that no setting of an earlier
# build stays behind.
cmake --fresh -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG -ffile-prefix-map=$PWD=." >/dev/null
cmake --build build-windows --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Builds the Debian package with Debian's hardening flags in a build folder of its own (the first
# argument, build-package if none) and prints the package's path as the last line.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
folder=${1:-build-package}

need cmake cmake
need cpack cmake
need dpkg-buildflags dpkg-dev
need dpkg-shlibdeps dpkg-dev

# The flags Debian builds its own packages with, all hardening features on (they map the build
# path away). The sources' time stands for every file time in the program and the package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

step "building the package's program in $folder"
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELMORA_SANITIZE=OFF \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
step "packing"
rm -f "$folder"/zelmora_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)
realpath "$folder"/zelmora_*.deb

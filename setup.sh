#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Installs what Zelmora needs on Debian 12, builds it, then starts it (run), runs every test (test),
# builds the Debian package (package), the portable Linux program's archive (portable),
# cross-builds the Windows program and its installer (windows), or builds every release artefact
# into dist/ (release).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"
cd "$(dirname "$0")"

# What building and running need; the program carries Qt's Russian catalogue and the stand-in face
# (from fonts-liberation2: on Debian 12 fonts-liberation is an older release under another licence).
# The build folder configures the tests too: the core's are written with doctest (header-only).
run_packages=(cmake make g++ python3 qt6-base-dev libgl-dev qt6-translations-l10n
    fonts-liberation fonts-liberation2 doctest-dev)
# What the tests add: a virtual X screen, the tools that drive it, a window manager, the one
# family of faces the window test runs with a second time, and the accessibility bus with its
# Python client, through which the tests read what a screen reader gets; a Wayland compositor and
# Qt's Wayland plugin, for the start in a Wayland session; qpdf and poppler-utils, which put a
# document's pages into a copied printing order and read it back; reuse, which checks that every
# file says its licence and copyright; the Orca screen reader, speaking through speech-dispatcher's
# eSpeak NG voice and its ALSA output, for the test of what a blind user hears. The start-up
# benchmark, built with the tests, talks to the X server itself (libxcb1-dev).
test_packages=(libxcb1-dev xvfb xdotool xclip x11-utils openbox fonts-dejavu-core dbus-daemon
    at-spi2-core python3-pyatspi weston qt6-wayland qpdf poppler-utils reuse orca speech-dispatcher
    speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins)
# What building and checking the Debian package add, and what scripts/render-icons.sh draws the
# package's icons with.
package_packages=(dpkg-dev lintian appstream desktop-file-utils file librsvg2-bin imagemagick)
# The compiler and linker of the Windows and the portable program: clang 16, lld 16 and LLVM 16's
# tools (ar, nm, dlltool).
clang_packages=(clang-16 lld-16 llvm-16)
# What makes Debian roots from Debian's archive, for the test on other systems: mmdebstrap (gpg
# checks the archive's keys for it; uidmap for a user other than root; the rest are its Recommends:
# names of Debian's releases, the architecture check, fakechroot for its other modes).
root_packages=(mmdebstrap gpg uidmap libdistro-info-perl arch-test fakechroot)
# What the Windows cross-build and its tests under Wine add: MinGW-w64's runtime, C++ library and
# resource compiler (through its GCC), Ninja, which CMake drives that build with, doctest's header,
# with which its tests are built, NSIS for the installer; fonts-wine holds the faces a fresh Wine
# prefix is given (only a Recommends of Wine's library).
windows_packages=("${clang_packages[@]}" g++-mingw-w64-x86-64-posix ninja-build doctest-dev nsis
    wine wine64 fonts-wine)
# What the portable program, its static Qt and the libraries of the root they are built against
# are built with: musl's C library, Linux's headers and compiler-rt's builtins; CMake, meson,
# bison and flex (libxkbcommon), make, Python (LLVM's and libxcb's generators); the archive's
# compressor, and what its test reads the program with (binutils), makes its empty root with
# (util-linux's unshare) and copies its lists with (xclip).
portable_packages=("${clang_packages[@]}" ninja-build dpkg-dev patch pkg-config meson bison flex
    musl-dev linux-libc-dev libclang-rt-16-dev cmake python3 make xz-utils binutils util-linux
    xclip)
# What the test on other systems adds: the roots it makes, and the tree's files for the program
# it builds in one.
systems_packages=("${root_packages[@]}" git)

# What the release adds: git for the sources' time and the second build's copy; Python with
# Debian's modules for the bills of materials and notices, which read Debian copyright files
# (python3-debian) and write and check SPDX licence expressions (python3-license-expression); zip,
# and xz for Qt's source.
release_packages=(git python3 python3-debian python3-license-expression zip xz-utils)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    step "installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [TARGET [CMAKE OPTION...]]
build() {
    local folder=$1 target=${2:-all}
    step "building $target in $folder"
    cmake -S . -B "$folder" "${@:3}"
    cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# Builds, at the lowest priority and while the steps before them run (whose tests spend much of
# their time waiting for windows and speech), what later steps take from the cache: the musl root,
# the portable program's libraries and the static Qt built against them. A step that needs one
# waits on its lock and then finds it cached; where a build here fails, the step that needs it
# builds it again and says why. It is stopped with the script.
fill_caches() {
    setsid nice -n 19 scripts/static-qt.sh >/dev/null 2>&1 &
    filling=$!
    trap 'kill -- "-$filling" 2>/dev/null || true' EXIT
}

linux_tests() {
    # The benchmarks are built too, so that they keep building; bench/run.sh runs them.
    build build-sanitize all -DZELMORA_SANITIZE=ON -DZELMORA_BENCHMARKS=ON
    build build all -DZELMORA_BENCHMARKS=ON
    step "tests, sanitized build"
    ctest --test-dir build-sanitize --output-on-failure
    step "tests, plain build"
    ctest --test-dir build --output-on-failure
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build build zelmora
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
        echo "zelmora: there is no display to open the window on (neither DISPLAY nor" \
            "WAYLAND_DISPLAY is set)." >&2
        echo "Start it from a desktop session, or on a virtual screen:" >&2
        echo "    Xvfb :99 & DISPLAY=:99 ./setup.sh run" >&2
        exit 1
    fi
    exec build/zelmora
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${package_packages[@]}" \
        "${portable_packages[@]}" "${windows_packages[@]}" "${release_packages[@]}" \
        "${systems_packages[@]}"
    fill_caches
    step "every file's licence and copyright (reuse lint)"
    reuse lint --quiet || { reuse lint; exit 1; }
    linux_tests
    scripts/test-package.sh
    scripts/build-portable.sh
    scripts/test-portable.sh
    scripts/test-systems.sh
    scripts/windows-build.sh
    scripts/test-windows.sh
    scripts/test-reproducible.sh
    ;;
package)
    install_missing "${run_packages[@]}" "${package_packages[@]}"
    scripts/build-package.sh
    ;;
portable)
    install_missing "${run_packages[@]}" "${portable_packages[@]}"
    scripts/build-portable.sh
    ;;
windows)
    install_missing "${run_packages[@]}" "${windows_packages[@]}"
    scripts/windows-build.sh
    ls -l build-windows/zelmora.exe build-windows/zelmora-*-setup.exe
    ;;
release)
    install_missing "${run_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}" \
        "${portable_packages[@]}" "${release_packages[@]}"
    scripts/release.sh
    ;;
*)
    echo "usage: $0 run|test|package|portable|windows|release" >&2
    exit 2
    ;;
esac

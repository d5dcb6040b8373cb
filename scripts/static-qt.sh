#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# static-qt.sh windows|linux: builds a static, trimmed Qt from Debian's own qt6-base source with
# clang 16 and lld 16, for 64-bit Windows (MinGW-w64) or for the portable Linux program (against
# the Debian 11 root that debian11-sysroot.sh makes, so that it runs on systems with glibc 2.31),
# or takes it from its cache, and prints the Qt folder as the last line of its output.
# Debian's source gets the changes in scripts/qt-patches first, and for Windows those in
# scripts/qt-patches/windows too: each says what it drops and why.
# The cache lives outside the clone (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key made of
# the Qt source version, the patches, the configure and CMake options, the features switched off
# (qt-features-off.txt), the compiler version, the toolchain files and, for Linux, the root built
# against, so only the first run on a machine pays. Under a lock, the leftovers of a build that was
# killed are removed; a build happens in a temporary folder beside its final place and is moved in
# only when complete; its build tree is deleted after the install.
# Needs: dpkg-dev, ninja-build, patch, qt6-base-dev (the host tools), clang-16, lld-16, llvm-16,
# and g++-mingw-w64-x86-64-posix for Windows or what debian11-sysroot.sh needs for Linux; only to
# build, a deb-src entry for qt6-base, which scripts/qt-source.sh adds where apt has none.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"

# Options both builds share: no OpenGL, network, SQL, XML, regular expressions (so no PCRE2; Linux
# takes them back), printing, concurrency or tablets, Qt's own copies of the libraries, and
# Debian's Qt 6.4 tools (moc, rcc, uic) instead of building them.
common_options=(-static -release -optimize-size -nomake examples -nomake tests -qt-host-path /usr
    -no-opengl -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan -no-zstd -no-icu -qt-zlib
    -no-pcre -no-libjpeg)
compiler=/usr/lib/llvm-16/bin/clang++
[ -x "$compiler" ] || fail "clang 16 is missing (install clang-16, lld-16 and llvm-16)"
[ -x /usr/lib/llvm-16/bin/ld.lld ] || fail "lld 16 is missing (install lld-16)"
case "$target" in
windows)
    need x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
    [ -d /usr/lib/gcc/x86_64-w64-mingw32 ] \
        || fail "MinGW-w64 is missing (install g++-mingw-w64-x86-64-posix)"
    toolchain=mingw-w64-x86_64.cmake
    toolchain_preamble=
    patches=("$here"/scripts/qt-patches/windows/*.patch)
    # Windows draws text with its own fonts (no FreeType), and the window shows the icon the
    # program file holds (no PNG).
    options=(-static-runtime -xplatform win32-clang-g++ -no-dbus -no-feature-direct2d1_1
        -no-pkg-config -no-freetype -no-libpng)
    ;;
linux)
    need pkg-config pkg-config
    sysroot=$("$here/scripts/debian11-sysroot.sh" | tail -n 1)
    toolchain=linux-sysroot.cmake
    toolchain_preamble="set(ZELMORA_SYSROOT $sysroot)"
    patches=()
    # X11 only, its font files found by the program itself (no fontconfig), D-Bus loaded at run
    # time for screen readers; none of Linux's other screens, input stacks or GTK.
    options=(-xplatform linux-clang -xcb -no-fontconfig -dbus-runtime -no-glib -no-gtk -no-libudev
        -no-evdev -no-libinput -no-mtdev -no-tslib -no-feature-linuxfb -no-feature-vnc -no-eglfs
        -no-kms -no-gbm -no-directfb -no-feature-xcb-sm -qt-freetype -qt-libpng -qt-pcre)
    ;;
*)
    echo "usage: $0 windows|linux" >&2
    exit 2
    ;;
esac
need apt-get apt
need dpkg-source dpkg-dev
need ninja ninja-build
need patch patch
[ -x /usr/lib/qt6/libexec/moc ] || fail "Qt's host tools are missing (install qt6-base-dev)"

while read -r feature only; do
    [ -z "$only" ] || [ "$only" = "$target" ] || continue
    options+=(-no-feature-"$feature")
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/scripts/qt-features-off.txt")
configure_options=("${common_options[@]}" "${options[@]}")

source_version=$("$here/scripts/qt-source-version.sh")
# CMake options beside configure's; the toolchain files' own copies are added below, their
# contents being part of the key already.
cmake_options=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
key=$({
    echo "$source_version"
    cat "$here"/scripts/qt-patches/*.patch
    [ ${#patches[@]} -eq 0 ] || cat "${patches[@]}"
    echo "${configure_options[*]}"
    echo "${cmake_options[*]}"
    "$compiler" --version | head -n 1
    echo "$toolchain_preamble"
    cat "$here/cmake/clang-16.cmake" "$here/cmake/$toolchain"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/qt-${source_version%%+*}-$target-static-$key
mkdir -p "$cache"

# One lock a target: a cached Qt for one system is taken while the other's is being built.
exec 9>"$cache/qt-$target.lock"
flock 9
if [ -f "$final/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
# Whoever holds the lock is the only builder for this target: what a killed build left is no one's.
rm -rf "$cache"/qt-build-"$target".* "$final"

work=$(mktemp -d "$cache/qt-build-$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "building Qt $source_version for $target in $work (about 9 minutes on two idle cores)"
"$here/scripts/qt-source.sh"
cd "$work"
apt-get source --only-source qt6-base="$source_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
for change in "$here"/scripts/qt-patches/*.patch "${patches[@]}"; do
    patch --directory="$source_dir" --strip=1 --quiet <"$change" \
        || fail "$(basename "$change") does not apply to qt6-base $source_version"
done
# Qt's own toolchain file refers to the one it was built with for good: keep a copy in the cache,
# with the root it builds against written in.
toolchain_folder=$cache/toolchain-$target-$key
rm -rf "$toolchain_folder"
mkdir -p "$toolchain_folder"
cp "$here/cmake/clang-16.cmake" "$toolchain_folder/"
{ [ -z "$toolchain_preamble" ] || echo "$toolchain_preamble"; cat "$here/cmake/$toolchain"; } \
    >"$toolchain_folder/$toolchain"
cmake_options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain_folder/$toolchain")

mkdir build
cd build
"../$source_dir/configure" -prefix "$final" "${configure_options[@]}" -- "${cmake_options[@]}" \
    >../configure.log 2>&1 || { tail -n 50 ../configure.log >&2; exit 1; }
say "configured; building"
cmake --build . --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >../build.log 2>&1 \
    || { tail -n 50 ../build.log >&2; exit 1; }
DESTDIR=$work/stage cmake --install . >../install.log 2>&1 \
    || { tail -n 50 ../install.log >&2; exit 1; }
cp config.summary "$work/stage$final/config.summary"
rm -rf "$work/build" "${work:?}/${source_dir:?}"
mv -T "$work/stage$final" "$final"
say "installed: $final"
echo "$final"

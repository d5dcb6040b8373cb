#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# static-xkbcommon.sh ROOT: builds libxkbcommon and libxkbcommon-x11 as static libraries from
# Debian's own libxkbcommon source, with clang 16 against the Debian root ROOT, and installs them
# into its /usr/local, with their licence (LICENSE) and the name of the source they were built from
# (debian-source) beside lib/ and include/. The portable program links them in: Debian ships no
# static libxkbcommon, and not every X11 desktop installs the shared one. debian11-sysroot.sh runs
# this while it makes its root.
# Needs: dpkg-dev, meson, ninja-build, bison, pkg-config, clang-16, lld-16, llvm-16 and a deb-src
# entry for libxkbcommon (scripts/qt-source.sh adds one for Debian's main archive).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
root=${1:?usage: static-xkbcommon.sh ROOT}
need apt-get apt
need dpkg-source dpkg-dev
need meson meson
need ninja ninja-build
need bison bison
need pkg-config pkg-config
llvm=/usr/lib/llvm-16/bin
[ -x $llvm/clang ] && [ -x $llvm/ld.lld ] && [ -x $llvm/llvm-ar ] \
    || fail "clang 16 is missing (install clang-16, lld-16 and llvm-16)"

# The library reads the keyboard descriptions and compose tables of the system it runs on, at the
# paths Debian and the other distributions use, not under the cache; only the X11 part is built.
options=(--default-library=static --buildtype=release -Denable-tools=false -Denable-docs=false
    -Denable-wayland=false -Denable-xkbregistry=false -Denable-x11=true
    -Dxkb-config-root=/usr/share/X11/xkb -Dxkb-config-extra-path=/etc/xkb
    -Dx-locale-root=/usr/share/X11/locale)

source_version=$(apt-cache showsrc libxkbcommon 2>/dev/null | sed -n 's/^Version: //p' | sort -V \
    | tail -n 1)
if [ -z "$source_version" ]; then
    say "no libxkbcommon source is known to apt (run scripts/qt-source.sh)"
    exit 1
fi
prefix=$root/usr/local
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say "building libxkbcommon $source_version against $root"
cd "$work"
apt-get source --only-source libxkbcommon="$source_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'libxkbcommon-*' | head -n 1)
# The temporary folder's name stays out of the objects; pkg-config reads the root's descriptions.
CC="$llvm/clang --sysroot=$root" AR=$llvm/llvm-ar CFLAGS="-ffile-prefix-map=$work=." \
    LDFLAGS="-fuse-ld=lld --ld-path=$llvm/ld.lld" PKG_CONFIG_SYSROOT_DIR=$root \
    PKG_CONFIG_LIBDIR=$root/usr/lib/x86_64-linux-gnu/pkgconfig:$root/usr/share/pkgconfig \
    meson setup build "$source_dir" --prefix=/usr/local --libdir=lib "${options[@]}" >setup.log 2>&1 \
    || { tail -n 30 setup.log >&2; exit 1; }
ninja -C build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >build.log 2>&1 \
    || { tail -n 30 build.log >&2; exit 1; }
DESTDIR=$root meson install -C build >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
# Its licence and the source it was built from, for the notice and the bill of materials.
cp "$source_dir/LICENSE" "$prefix/"
echo "libxkbcommon $source_version" >"$prefix/debian-source"
say "installed into $prefix"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# static-xkbcommon.sh: builds libxkbcommon and libxkbcommon-x11 as static libraries from Debian's
# own libxkbcommon source, or takes them from the cache, and prints their folder (with lib/ and
# lib/pkgconfig/), which also holds their licence and the name of the source they were built
# from, as the last line of its output. The portable program links them in: Debian ships
# no static libxkbcommon, and not every X11 desktop installs the shared one.
# The cache lives beside the static Qt's (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key
# made of the source version, the Meson options and the compiler version; a build happens in a
# temporary folder and is moved in only when complete, under a lock.
# Needs: dpkg-dev, meson, ninja-build, bison, pkg-config, libxcb-xkb-dev and a deb-src entry for
# libxkbcommon (scripts/qt-source.sh adds one for Debian's main archive).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
need apt-get apt
need dpkg-source dpkg-dev
need meson meson
need ninja ninja-build
need bison bison
need pkg-config pkg-config
need gcc gcc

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
key=$({
    echo "$source_version"
    echo "${options[*]}"
    gcc --version | head -n 1
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/xkbcommon-${source_version%%-*}-static-$key
mkdir -p "$cache"
exec 9>"$cache/xkbcommon.lock"
flock 9
if [ -f "$final/debian-source" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
rm -rf "$cache"/xkbcommon-build.* "$final"

work=$(mktemp -d "$cache/xkbcommon-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "building libxkbcommon $source_version in $work"
cd "$work"
apt-get source --only-source libxkbcommon="$source_version" >source.log 2>&1 \
    || { cat source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'libxkbcommon-*' | head -n 1)
# The temporary folder's name stays out of the objects.
CFLAGS="-ffile-prefix-map=$work=." meson setup build "$source_dir" --prefix="$final" \
    --libdir=lib "${options[@]}" >setup.log 2>&1 || { tail -n 30 setup.log >&2; exit 1; }
ninja -C build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >build.log 2>&1 \
    || { tail -n 30 build.log >&2; exit 1; }
DESTDIR=$work/stage meson install -C build >install.log 2>&1 \
    || { tail -n 30 install.log >&2; exit 1; }
# Its licence and the source it was built from, for the notice and the bill of materials.
cp "$source_dir/LICENSE" "$work/stage$final/"
echo "libxkbcommon $source_version" >"$work/stage$final/debian-source"
mv -T "$work/stage$final" "$final"
say "installed: $final"
echo "$final"

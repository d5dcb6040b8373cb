#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# debian11-sysroot.sh: makes the Debian 11 root the portable program is built against, or takes it
# from its cache, and prints its folder as the last line of its output. A program built against
# Debian 11's C library (2.31) runs on every system with that one or a later one.
# The root holds Debian 11's C and C++ development files, the X11 and xcb headers Qt's X11
# platform is built with, and D-Bus's and AT-SPI's headers for screen readers. The libraries the
# program links in rather than take from the system (libxcb's extensions, the xcb utility
# libraries, libxkbcommon) are there only as static archives: their shared libraries' linker names
# are removed, and libxkbcommon is built from Debian's source with clang 16 against the root into
# its /usr/local (scripts/static-xkbcommon.sh). Its packages and their versions are listed in the
# root's file zelmora-packages, for the bill of materials.
# The cache lives beside the static Qts' (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key
# made of the packages, the archive's address and this script; a root is made in a temporary
# folder and moved in only when complete, under a lock. About 3 minutes and 300 MB.
# Needs: mmdebstrap (as root, or with uidmap for another user), the Debian archive over the
# network, and what static-xkbcommon.sh needs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
need mmdebstrap mmdebstrap
need apt-cache apt

suite=bullseye
# The libraries the program links in, whose shared libraries' linker names go.
static_only=(xcb-cursor xcb-icccm xcb-image xcb-keysyms xcb-render-util xcb-util xcb-randr
    xcb-render xcb-shape xcb-shm xcb-sync xcb-xfixes xcb-xinerama xcb-xinput xcb-xkb)
packages=(libc6-dev libstdc++-10-dev libgcc-10-dev libx11-dev libx11-xcb-dev libxcb1-dev
    libxcb-cursor-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev
    libxcb-render-util0-dev libxcb-render0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev
    libxcb-util-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xinput-dev libxcb-xkb-dev
    libdbus-1-dev libatspi2.0-dev)

# The Debian archive this machine's C library comes from.
mirror=$(apt-cache policy libc6 | awk '$2 ~ /^https?:\/\// && $2 !~ /security/ { print $2; exit }')
[ -n "$mirror" ] || fail "apt names no Debian archive for libc6"
key=$({
    echo "$suite $mirror"
    echo "${packages[*]}"
    echo "${static_only[*]}"
    cat "$here/scripts/debian11-sysroot.sh" "$here/scripts/static-xkbcommon.sh"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/sysroot-debian11-$key
mkdir -p "$cache"
exec 9>"$cache/sysroot.lock"
flock 9
if [ -f "$final/zelmora-packages" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
rm -rf "$cache"/sysroot-build.* "$final"

work=$(mktemp -d "$cache/sysroot-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
say "making the Debian 11 root in $root"
mmdebstrap --quiet --variant=minbase --include="$(IFS=,; echo "${packages[*]}")" "$suite" \
    "$root" "$mirror" >"$work/mmdebstrap.log" 2>&1 || { tail -n 30 "$work/mmdebstrap.log" >&2; exit 1; }

# Links that name an absolute path would lead out of the root: each is made relative to its place.
find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done
for library in "${static_only[@]}"; do
    rm -f "$root/usr/lib/x86_64-linux-gnu/lib$library.so"
    [ -f "$root/usr/lib/x86_64-linux-gnu/lib$library.a" ] || fail "lib$library.a is not in the root"
done
"$here/scripts/qt-source.sh"
"$here/scripts/static-xkbcommon.sh" "$root" >"$work/xkbcommon.log" 2>&1 \
    || { tail -n 30 "$work/xkbcommon.log" >&2; exit 1; }
dpkg-query --admindir="$root/var/lib/dpkg" -W \
    -f='${Package} ${Version} ${source:Package} ${source:Version}\n' | sort >"$root/zelmora-packages"
mv -T "$root" "$final"
say "made: $final"
echo "$final"

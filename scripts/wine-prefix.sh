#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# wine-prefix.sh BUILD-FOLDER: makes the Wine prefix BUILD-FOLDER/wine once, and prints its path:
# a 64-bit Windows with Wine's own fonts in its Windows\Fonts (Debian's fresh prefix has none),
# and no offer to fetch Mono or Gecko. The prefix is always the build folder's own: a WINEPREFIX
# set outside is never looked at, so no prefix of the user's can be touched.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

build=${1:?usage: wine-prefix.sh BUILD-FOLDER}
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a build folder"
need wineboot "wine and wine64"
fonts=/usr/share/wine/fonts
compgen -G "$fonts/*.ttf" >/dev/null \
    || fail "Wine's fonts are missing in $fonts (install fonts-wine)"

prefix=$(cd "$build" && pwd)/wine
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.zelmora-ready" ]; then
    say "making $prefix"
    # Only a prefix this script began and did not finish is removed: it lies in the build folder.
    rm -rf "$prefix"
    WINEARCH=win64 wineboot --init >/dev/null 2>&1
    wineserver --wait
    cp "$fonts"/* "$prefix/drive_c/windows/Fonts/"
    touch "$prefix/.zelmora-ready"
fi
echo "$prefix"

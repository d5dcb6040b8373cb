#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Makes the Wine prefix named by WINEPREFIX, once: a 64-bit Windows with Wine's own fonts in its
# Windows\Fonts (Debian's fresh prefix has none), and no offer to fetch Mono or Gecko.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the prefix to make}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/.zelmora-ready" ] && exit 0
printf 'wine-prefix: making %s\n' "$WINEPREFIX" >&2
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
WINEARCH=win64 wineboot --init >/dev/null 2>&1
wineserver --wait
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
touch "$WINEPREFIX/.zelmora-ready"

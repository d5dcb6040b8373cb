#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Renders the menu icons of every hicolor size from packaging/linux/icons/zelmora.svg. The sizes are
# listed here alone: the package and its test take whatever folders this leaves.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/../packaging/linux/icons"

need rsvg-convert librsvg2-bin
need convert imagemagick

id=org.zelmora.zelmora
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    out="hicolor/${size}x${size}/apps/$id.png"
    # The picture's grid of 16 divides into whole pixels at 16, 32 and more; at 22 and 24 it would
    # not, so those sizes hold the 16-pixel picture, centred.
    render=$size
    ((size % 16 == 0)) || render=16
    rsvg-convert -w "$render" -h "$render" zelmora.svg \
        | convert - -background none -gravity center -extent "${size}x${size}" -strip "$out"
    echo "$out"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Makes Qt's source known to apt, for building a static Qt and reading Qt's attributions (the only
# scripts that run this, and only when they fetch the source): where apt knows no qt6-base source,
# it adds a deb-src entry for the very archives and suites that serve this machine's qt6-base-dev,
# read from apt's own policy, signed by the keyring their binary entry names, and says so. The entry
# is the one file /etc/apt/sources.list.d/zelmora-src.sources; deleting it and running apt-get
# update undoes it.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:' && exit 0
need apt-cache apt
need apt-get apt
need awk mawk

# "URI suite component" for each archive line apt's policy gives for qt6-base-dev.
origins=$(apt-cache policy qt6-base-dev \
    | awk '$1 ~ /^[0-9]+$/ && $2 ~ /:\/\// { split($3, sc, "/"); print $2, sc[1], sc[2] }' \
    | sort -u)
[ -n "$origins" ] || fail "no archive here offers qt6-base-dev: check apt's sources"

# The Signed-By of the machine's own deb822 entry for URI, if one names a keyring.
keyring_of() {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v uri="$1" '
        /^$/ { if (match_uri && key) found = key; match_uri = 0; key = "" }
        /^URIs:/ { for (i = 2; i <= NF; i++) if ($i == uri || $i == uri "/") match_uri = 1 }
        /^Signed-By:/ { key = $2 }
        END { if (match_uri && key) found = key; if (found) print found }'
}

entry=$(awk '{ print $1 }' <<<"$origins" | sort -u | while read -r uri; do
    suites=$(awk -v u="$uri" '$1 == u { print $2 }' <<<"$origins" | sort -u | tr '\n' ' ')
    components=$(awk -v u="$uri" '$1 == u { print $3 }' <<<"$origins" | sort -u | tr '\n' ' ')
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "${suites% }" \
        "${components% }"
    key=$(keyring_of "$uri")
    [ -z "$key" ] || printf 'Signed-By: %s\n' "$key"
    echo
done)

say "adding /etc/apt/sources.list.d/zelmora-src.sources (Qt's source, from the same archives):"
printf '%s\n' "$entry" >&2
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
printf '%s\n' "$entry" | "${sudo[@]}" tee /etc/apt/sources.list.d/zelmora-src.sources >/dev/null
"${sudo[@]}" apt-get update

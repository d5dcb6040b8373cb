#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Prints the version of Debian's qt6-base source the static Qts are built from: the newest that
# apt knows. Where apt has no deb-src entry for it, the newest source the archives' qt6-base-dev
# packages were built from stands in, so that a Qt already in the cache is found without writing
# such an entry into /etc (scripts/qt-source.sh does that, and only for a build that needs it).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
need apt-cache apt
need awk mawk

# apt-cache fails where it has no deb-src entry at all.
version=$({ apt-cache showsrc qt6-base 2>/dev/null || true; } | sed -n 's/^Version: //p' | sort -V \
    | tail -n 1)
if [ -z "$version" ]; then
    # A binary package's record names its source's version only where it differs from its own.
    version=$(apt-cache show qt6-base-dev 2>/dev/null | awk '
        /^Version: / { version = $2 }
        /^Source: / { source = $3 }
        /^$/ { if (version) print source ? substr(source, 2, length(source) - 2) : version
               version = source = "" }
        END { if (version) print source ? substr(source, 2, length(source) - 2) : version }' \
        | sort -V | tail -n 1)
fi
[ -n "$version" ] || fail "apt knows no qt6-base source nor qt6-base-dev package: check its sources"
echo "$version"

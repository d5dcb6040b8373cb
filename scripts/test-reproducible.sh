#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Tests that the builds are reproducible: builds the Debian package and the Windows program and
# installer a second time, later, in a copy of the tree at another path, and compares their bytes
# with the first builds in build-package and build-windows (made by test-package.sh and
# windows-build.sh, from the same sources). The static Qt comes from the same cache.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need git git
need cmp diffutils
need tar tar

version=$(scripts/version.sh)
first=(build-package/zelmora_"$version"_amd64.deb build-windows/zelmora.exe
    build-windows/zelmora-"$version"-setup.exe)
for file in "${first[@]}"; do
    [ -f "$file" ] \
        || fail "no $file: build it first (scripts/build-package.sh, scripts/windows-build.sh)"
done

# The copy has no history: the sources' time is handed to it.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
copy=$(mktemp -d /tmp/zelmora-second-build.XXXXXXXX)
trap 'rm -rf "$copy"' EXIT
step "copying the tree to $copy/tree"
mkdir "$copy/tree"
git ls-files -z --cached --others --exclude-standard \
    | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$copy/tree"

step "the second builds, in $copy/tree"
"$copy/tree/scripts/build-package.sh" >"$copy/package.log" 2>&1 \
    || { tail -n 30 "$copy/package.log" >&2; fail "the second package build failed"; }
"$copy/tree/scripts/windows-build.sh" >"$copy/windows.log" 2>&1 \
    || { tail -n 30 "$copy/windows.log" >&2; fail "the second Windows build failed"; }

step "comparing the bytes"
differ=()
for file in "${first[@]}"; do
    if cmp "$file" "$copy/tree/$file"; then
        echo "same: $file ($(sha256sum <"$file" | cut -c1-16)...)"
    else
        differ+=("$file")
    fi
done
((${#differ[@]} == 0)) || fail "not reproducible: ${differ[*]}"

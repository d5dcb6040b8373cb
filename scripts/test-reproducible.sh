#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Tests that the release is reproducible: makes it (release.sh, into dist/), makes it a second
# time, later, in a clone of the tree at another path that holds the same changes not yet
# committed, and compares every file of the two dist/ folders, byte for byte: the package, the
# Windows installer and zip, the portable archive, the bills of materials and SHA256SUMS. The
# portable program's static Qt and Qt's attributions come from the same cache.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need git git
need cmp diffutils
need tar tar

step "the first release, in $PWD"
scripts/release.sh

copy=$(mktemp -d /tmp/zelmora-second-build.XXXXXXXX)
trap 'rm -rf "$copy"' EXIT
step "cloning the tree to $copy/tree, with its changes not yet committed"
# The clone has the same last commit, which the bills of materials name and whose time stands for
# every time in the builds.
git clone --quiet --no-hardlinks . "$copy/tree"
{
    git diff -z --name-only --no-renames --diff-filter=d HEAD
    git ls-files -z --others --exclude-standard
} | tar --null -T - -cf - | tar -xf - -C "$copy/tree"
git diff -z --name-only --no-renames --diff-filter=D HEAD | (cd "$copy/tree" && xargs -0r rm -f --)

step "the second release, in $copy/tree"
"$copy/tree/scripts/release.sh" >"$copy/release.log" 2>&1 \
    || { tail -n 30 "$copy/release.log" >&2; fail "the second release failed"; }

step "comparing every file of dist/"
diff <(ls dist) <(ls "$copy/tree/dist") || fail "the two releases hold other files (< first)"
differ=()
for file in dist/*; do
    if cmp "$file" "$copy/tree/$file"; then
        echo "same: $file ($(sha256sum <"$file" | cut -c1-16)...)"
    else
        differ+=("$file")
    fi
done
((${#differ[@]} == 0)) || fail "not reproducible: ${differ[*]}"

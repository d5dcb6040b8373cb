#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# qt-attributions.sh FOLDER: fetches Debian's qt6-base source, of the version the static Qts are
# built from (the newest apt knows, as static-qt.sh takes it), and keeps of it only what says what
# Qt holds of others: every qt_attribution.json, the licence files beside them and Qt's own
# licence texts, and the list of all its files. They go to FOLDER/<source version> (kept for the
# next run); prints that folder as the last line: its "source" folder, "files.txt" and "version".
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
folder=${1:?usage: $0 FOLDER}

need apt-get apt
need apt-cache apt
need tar tar
need xz xz-utils

version=$("$(dirname "$0")/qt-source-version.sh")
final=$folder/$version
mkdir -p "$folder"
if [ -f "$final/version" ]; then
    echo "$final"
    exit 0
fi

work=$(mktemp -d "$folder.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/qt-source.sh"
say "fetching Debian's qt6-base $version source"
(cd "$work" && apt-get source --download-only --only-source qt6-base="$version" >fetch.log 2>&1) \
    || { cat "$work/fetch.log" >&2; exit 1; }
tarball=$(find "$work" -maxdepth 1 -name 'qt6-base_*.orig.tar.*' | head -n 1)
mkdir "$work/source"
tar -xf "$tarball" -C "$work/source" --strip-components=1 --wildcards \
    '*/qt_attribution.json' '*LICEN[CS]E*' '*/COPYING'
tar -tf "$tarball" | LC_ALL=C sort >"$work/files.txt"
echo "$version" >"$work/version"
rm -rf "$final"
mkdir "$final"
mv "$work/source" "$work/files.txt" "$work/version" "$final/"
echo "$final"

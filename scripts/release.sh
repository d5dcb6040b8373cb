#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Builds every release artefact into dist/: the Debian package, the Windows installer, the Windows
# program as a zip with its licences beside it, the portable Linux archive, an SPDX 2.3 bill of
# materials (JSON) for each, and SHA256SUMS over all of them; checks that the notices of others'
# work the two statically linked programs carry are those their link maps give; prints dist/'s
# listing last. The last commit's time stands for every time in them, so two runs from two clones
# give the same bytes (with the static Qt taken from the same cache).
# Needs what ./setup.sh release installs; the static Qt comes from static-qt.sh.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."

need zip zip
need sha256sum coreutils
need dpkg-query dpkg
need apt-get apt
# Debian's Python modules are its own interpreter's, whichever python3 comes first on PATH.
python=/usr/bin/python3
"$python" -c 'import debian.copyright, license_expression' 2>/dev/null \
    || fail "Debian's Python modules are missing" \
        "(install python3-debian python3-license-expression)"

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/source-date.sh)}
# zip keeps local times: the same moment must give the same bytes wherever the release is made.
export TZ=UTC LC_ALL=C.UTF-8
version=$(scripts/version.sh)
work=build-release
rm -rf dist "$work/zip"
mkdir -p dist "$work"

step "the Debian package"
deb=$(scripts/build-package.sh build-package | tail -n 1)
cp "$deb" dist/

step "the Windows program and its installer"
scripts/windows-build.sh >"$work/windows.log" || { tail -n 30 "$work/windows.log" >&2; exit 1; }
cp "build-windows/zelmora-$version-setup.exe" dist/

step "the Windows program as a zip, its licences beside it"
zip_name=zelmora-$version-windows-x86_64
mkdir -p "$work/zip/$zip_name"
cp build-windows/zelmora.exe "$work/zip/$zip_name/zelmora.exe"
cp build-windows/packaging/windows/license.txt "$work/zip/$zip_name/LICENSE.txt"
chmod 0644 "$work/zip/$zip_name"/*
touch -d "@$SOURCE_DATE_EPOCH" "$work/zip/$zip_name"/*
# Fixed times, sorted names, no owners or extra time fields, no folder entries.
(cd "$work/zip" && find "$zip_name" -type f | sort | zip -X -D -9 -q "../../dist/$zip_name.zip" -@)

step "the portable Linux archive"
portable=$(scripts/build-portable.sh | tail -n 1)
cp "$portable" dist/

step "Qt's attributions, from Debian's qt6-base source"
# Kept beside the static Qts, for every clone and the second release of test-reproducible.sh.
cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
attributions=$(scripts/qt-attributions.sh "$cache/qt-attributions" | tail -n 1)
qt_args=("$attributions/source" "$attributions/files.txt" "$(cat "$attributions/version")")

# check_notice NAME BUILD NOTICE [QT ARGUMENTS]: the notice in the tree must be the one the
# program's link map gives; the Qt arguments for a program linked against a static Qt.
check_notice() {
    local made=$work/$1-third-party.txt
    "$python" scripts/release/notice.py "$2" "${@:4}" >"$made"
    diff -u "$3" "$made" >"$made.diff" \
        || fail "$3 is not what the program holds (the differences: $made.diff; the notice it" \
            "should be: $made)"
}
step "the notices of others' work, checked against the programs' link maps"
check_notice windows build-windows packaging/windows/third-party.txt
check_notice portable build-portable packaging/linux/portable/third-party.txt "${qt_args[@]}"

step "bills of materials"
sbom() { "$python" scripts/release/sbom.py "dist/$1" "$2" "${@:3:1}" "dist/$1.spdx.json" "${@:4}"; }
sbom "$(basename "$deb")" INSTALL build-package
sbom "zelmora-$version-setup.exe" INSTALL build-windows
sbom "$zip_name.zip" ARCHIVE build-windows
sbom "$(basename "$portable")" ARCHIVE build-portable "${qt_args[@]}"

step "checksums"
(cd dist && sha256sum -- * >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
ls -l dist

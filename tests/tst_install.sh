#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The install from the build folder (the first argument) and the README's uninstall lines, into
# temporary prefixes: the program goes in stripped, and uninstalling leaves nothing behind but
# what was there before, empty folders included.
set -euo pipefail
build=$(realpath "$1")

fail() {
    echo "tst_install: $*" >&2
    exit 1
}
for tool in cmake readelf xargs rmdir find; do
    command -v "$tool" >/dev/null || fail "$tool is missing (cmake, binutils, findutils, coreutils)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A component install writes lists of its own (install_manifest_Unspecified.txt), so the lists of
# a real install from this build folder are left alone.
files=$build/install_manifest_Unspecified.txt
folders=$build/install_folders_Unspecified.txt
rm -f "$files" "$folders"
install_into() {
    cmake --install "$build" --strip --component Unspecified --prefix "$1" >/dev/null
}
uninstall() {
    xargs -rd '\n' rm -f -- <"$files"
    xargs -rd '\n' rmdir --ignore-fail-on-non-empty -- <"$folders"
}
contents() { (cd "$1" && find . | sort); }

echo "== a prefix that does not exist yet, installed twice"
fresh=$work/fresh
install_into "$fresh"
install_into "$fresh"
for file in bin/zelmora share/man/man1/zelmora.1.gz share/applications/org.zelmora.zelmora.desktop \
    share/icons/hicolor/scalable/apps/org.zelmora.zelmora.svg share/doc/zelmora/copyright; do
    [ -f "$fresh/$file" ] || fail "$file was not installed"
done
if readelf -S --wide "$fresh/bin/zelmora" | grep -Eq '\.symtab|\.debug_'; then
    fail "the installed program is not stripped"
fi
uninstall
[ ! -e "$fresh" ] || fail "left behind: $(contents "$fresh" | tr '\n' ' ')"

echo "== a prefix with folders of its own, some of them empty"
used=$work/used
mkdir -p "$used/bin" "$used/share/man/man1" "$used/share/applications" \
    "$used/share/icons/hicolor/48x48/apps"
touch "$used/share/icons/hicolor/48x48/apps/other.png"
before=$(contents "$used")
install_into "$used"
uninstall
after=$(contents "$used")
[ "$after" = "$before" ] || fail "the prefix changed: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
echo "installed stripped, uninstalled without a trace"

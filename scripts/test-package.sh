#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Builds the Debian package and checks it without installing it: lintian (no error, no warning),
# its control fields and contents, its metainfo and desktop entry, and the packaged program,
# unpacked into a temporary folder, mapping its window on a virtual X screen of its own.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
folder=${1:-build-package}

need cmake cmake
need dpkg-buildflags dpkg-dev
need lintian lintian
need appstreamcli appstream
need desktop-file-validate desktop-file-utils
need file file
need Xvfb xvfb
need xdotool xdotool
need xprop x11-utils

work=$(mktemp -d)
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

scripts/build-package.sh "$folder" | tee "$work/build.log"
deb=$(tail -n 1 "$work/build.log")
version=$(scripts/version.sh)
id=$(sed -n 's/^set(ZELMORA_ID \(.*\))$/\1/p' CMakeLists.txt)
echo "$deb: $(stat -c %s "$deb") bytes"

step "lintian"
lintian --fail-on error,warning --info "$deb"

step "control fields"
[ "$(dpkg-deb -f "$deb" Package)" = zelmora ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libc6; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] \
        || fail "Depends lacks $needed: $depends"
done

step "contents"
expected=(
    ./usr/bin/zelmora
    "./usr/share/applications/$id.desktop"
    ./usr/share/doc/zelmora/changelog.gz
    ./usr/share/doc/zelmora/copyright
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/zelmora.1.gz
    "./usr/share/metainfo/$id.metainfo.xml"
)
# The icon sizes are the ones scripts/render-icons.sh rendered into the source tree.
sizes=()
for rendered in packaging/linux/icons/hicolor/*x*/; do
    rendered=${rendered%/}
    sizes+=("${rendered##*/}")
done
((${#sizes[@]})) || fail "no rendered icons in packaging/linux/icons/hicolor"
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort) \
    || fail "the package holds other files than expected (above: < expected, > found)"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "a file not owned by root"

dpkg-deb -x "$deb" "$work/root"

step "metainfo, desktop entry, icons, program file"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
for size in "${sizes[@]}"; do
    file "$work/root/usr/share/icons/hicolor/$size/apps/$id.png" \
        | grep -q "PNG image data, ${size/x/ x }," || fail "the $size icon is not $size pixels"
done
file "$work/root/usr/bin/zelmora" | grep -q ', stripped' || fail "the program is not stripped"

step "the packaged program maps its window"
start_xvfb "$work" 1024x768
env -u LD_LIBRARY_PATH -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" \
    "$work/root/usr/bin/zelmora" &
program=$!
wait_for_window "$program"
[ -n "$window" ] || fail "the packaged program's window did not map ($(screen_state))"
kill -0 "$program" || fail "the packaged program ended"
# Without a desktop file name of its own on X11, a task bar matches the window by its class.
xprop -name Zelmora WM_CLASS | grep -q '"zelmora", "zelmora"' \
    || fail "the window's class does not match the desktop entry's StartupWMClass"
echo "package checked: $deb"

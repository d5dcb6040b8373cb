#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Tests the portable Linux program, unpacked from its archive (the argument, or the one
# build-portable.sh left): what the archive holds; that the program is one static
# position-independent executable, with no program interpreter and no library to load; that in an
# empty root that holds nothing but the program and the X server's socket (so no C library, no X
# library, no face, no locale) it shows its window with not a word on stderr, lays out 160 pages
# in booklets of 16 from the keyboard and gives both lists through the clipboard; that install.sh
# installs it under ~/.local, its --uninstall leaves the folder as it was, and it refuses another
# processor in one sentence, installing nothing; and then the end-to-end tests of the plain build
# in build, and the Orca test, run against it.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# shellcheck source=scripts/lay-out.sh
source scripts/lay-out.sh
need xz xz-utils
need readelf binutils
need unshare util-linux
need Xvfb xvfb
need xdotool xdotool
need xclip xclip
need xwininfo x11-utils
need ctest cmake

archive=${1:-$(find build-portable -maxdepth 1 -name 'zelmora-*-linux-x86_64.tar.xz' | head -n 1)}
[ -f "$archive" ] || fail "no archive: run scripts/build-portable.sh first"
work=$(mktemp -d)
started=
cleanup() {
    [ -z "$started" ] || kill "$started" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

step "contents of $(basename "$archive")"
tar -C "$work" -xJf "$archive"
name=$(basename "$archive" .tar.xz)
root=$work/$name
program=$root/bin/zelmora
id=org.zelmora.zelmora
[ "$(find "$root/bin" -type f)" = "$program" ] || fail "bin holds more or less than the program"
for file in install.sh share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/zelmora.1.gz \
    share/doc/zelmora/copyright share/doc/zelmora/LICENSE share/doc/zelmora/LICENSE.OFL \
    share/doc/zelmora/third-party.txt; do
    [ -f "$root/$file" ] || fail "the archive lacks $file"
done
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size-pixel icon"
done
for file in "$root/install.sh" "$program"; do
    [ -x "$file" ] || fail "$file is not executable"
done
readelf -S "$program" | grep -q '\.symtab' && fail "the program is not stripped"
printf 'program: %d bytes\n' "$(stat -c %s "$program")"

step "one static position-independent executable"
readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent"
! readelf -l "$program" | grep -q INTERP || fail "the program names a program interpreter"
needed=$(readelf -d "$program" | grep NEEDED || true)
[ -z "$needed" ] || fail "the program needs libraries: $needed"
echo "no interpreter, no library needed, loaded at a random address"

# A virtual X screen of its own; Xvfb names its display once it accepts connections.
start_xvfb "$work" 1280x1024
export DISPLAY
unset WAYLAND_DISPLAY

step "in an empty root that holds only the program and the X server's socket"
# The root is made and entered in a mount namespace of the test's own (a user namespace lets a
# user other than root make one), the socket bound in at the path X clients look for; the program
# gets no environment but the display's name and the session's runtime folder, empty.
empty=$work/empty
socket=/tmp/.X11-unix/X${DISPLAY#:}
mkdir -p "$empty${socket%/*}"
mkdir -m 700 "$empty/run"
cp "$program" "$empty/zelmora"
touch "$empty$socket"
enter=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || enter=(unshare --map-root-user --mount --propagation private)
# shellcheck disable=SC2016 # the script's own arguments, expanded inside the namespace
"${enter[@]}" bash -c 'mount --bind "$1" "$2$1"
    exec env -i DISPLAY="$3" XDG_RUNTIME_DIR=/run "$4" "$2" /zelmora' \
    _ "$socket" "$empty" "$DISPLAY" "$(command -v chroot)" 2>"$work/stderr" </dev/null &
started=$!
wait_for_window "$started"
[ -n "$window" ] || fail "no window shown ($(screen_state)): $(cat "$work/stderr")"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not mapped"
lay_out "$window"
kill "$started"
wait "$started" || true
started=
[ -z "$(stray_stderr "$work/stderr")" ] || fail "the program wrote to stderr: $(cat "$work/stderr")"
echo "window shown, nothing on stderr"
stop_xvfb

step "install.sh for one user and --uninstall"
home=$work/home
mkdir -p "$home/.local/share/applications" "$home/.local/bin"
echo '[Desktop Entry]' >"$home/.local/share/applications/other.desktop"
before=$(cd "$home" && find . | sort)
HOME=$home "$root/install.sh" 2>/dev/null
for file in bin/zelmora share/applications/$id.desktop share/icons/hicolor/48x48/apps/$id.png \
    share/doc/zelmora/third-party.txt share/zelmora/install.sh; do
    [ -f "$home/.local/$file" ] || fail "install.sh did not install $file"
done
grep -qx "Exec=\"$home/.local/bin/zelmora\"" "$home/.local/share/applications/$id.desktop" \
    || fail "the menu entry does not start the installed program"
HOME=$home "$root/install.sh" 2>/dev/null
HOME=$home "$home/.local/share/zelmora/install.sh" --uninstall 2>/dev/null
after=$(cd "$home" && find . | sort)
[ "$before" = "$after" ] \
    || fail "--uninstall left or removed: $(diff <(echo "$before") <(echo "$after") || true)"
echo "installed twice, uninstalled: the folder is as it was"

step "install.sh on another processor"
# A 64-bit ARM system, as uname would name it there.
other=$work/other-machine
mkdir "$other"
printf '#!/bin/sh\necho aarch64\n' >"$other/uname"
chmod 755 "$other/uname"
status=0
PATH=$other:$PATH HOME=$home "$root/install.sh" 2>"$work/refusal" || status=$?
[ "$status" -eq 1 ] || fail "install.sh did not refuse (exit $status)"
if [ "$(wc -l <"$work/refusal")" -ne 1 ] \
    || ! grep -q 'x86_64) and this system is aarch64: it cannot run here; nothing was installed' \
        "$work/refusal"; then
    fail "install.sh refused with other words: $(cat "$work/refusal")"
fi
[ "$(cd "$home" && find . | sort)" = "$before" ] || fail "install.sh refused but installed"
echo "refused: $(cat "$work/refusal")"

step "end-to-end tests and the Orca test against the portable program"
unset DISPLAY
ZELMORA_PROGRAM=$program ctest --test-dir build --output-on-failure \
    -R '^(tst_e2e|tst_windowmanager|tst_startup|tst_accessibility|tst_screenreader)$'

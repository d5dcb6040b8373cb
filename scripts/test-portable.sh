#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Tests the portable Linux program, unpacked from its archive (the argument, or the one
# build-portable.sh left): what the archive holds; that the program needs no library beyond those
# every X11 desktop has (libX11, libX11-xcb, libxcb), and which C library, the one install.sh checks
# for; that it starts and shows its window, with not a word on stderr, where only those libraries
# can be found (everything else hidden in a mount namespace of its own, the system's Qt too), with
# the system's Liberation faces and without any face installed; that install.sh installs it under
# ~/.local and its --uninstall leaves the folder as it was; and then the end-to-end tests of the
# plain build in build, run against it.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
need xz xz-utils
need readelf binutils
need objdump binutils
need unshare util-linux
need Xvfb xvfb
need xdotool xdotool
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

step "libraries the program needs"
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
printf '%s\n' "$needed"
# What every X11 desktop has: the C library's parts, libX11, libX11-xcb and libxcb. D-Bus is loaded
# at run time.
allowed='^(libc|libm|libpthread|libdl|librt|ld-linux-x86-64)\.so|^libX11(-xcb)?\.so|^libxcb\.so'
foreign=$(grep -Ev "$allowed" <<<"$needed" || true)
[ -z "$foreign" ] || fail "the program needs more than an X11 desktop has: ${foreign//$'\n'/ }"
glibc=$(objdump -T "$program" | grep -o 'GLIBC_[0-9.]*' | sort -u -V | tail -n 1)
echo "needs ${glibc/_/ } or later"
# Built against Debian 11, it must start wherever the C library is 2.31 or later.
[ "$(printf '%s\n' "${glibc#GLIBC_}" 2.31 | sort -V | tail -n 1)" = 2.31 ] \
    || fail "the program needs ${glibc/_/ }, newer than Debian 11's 2.31"
grep -qx "needed_glibc=${glibc#GLIBC_}" "$root/install.sh" \
    || fail "install.sh does not check for ${glibc/_/ }"

# A virtual X screen of its own; Xvfb names its display once it accepts connections.
start_xvfb "$work" 1280x1024
# A desktop session's own runtime folder, which Qt looks for.
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
unset WAYLAND_DISPLAY

# The libraries of every X11 desktop and what they need in turn, copied from this system into a
# folder laid out as /usr/lib, which stands for it in the namespace below. The GNU C library's
# parts are all there: a program built against a C library older than 2.34 names libdl, libpthread
# and librt, which later ones keep as empty stand-ins.
loader=/lib64/ld-linux-x86-64.so.2
libraries=/usr/lib/x86_64-linux-gnu
desktop=$work/desktop-lib
mkdir -p "$desktop/x86_64-linux-gnu"
for library in libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 librt.so.1 libX11.so.6 \
    libX11-xcb.so.1 libxcb.so.1; do
    echo "$libraries/$library"
    "$loader" --list "$libraries/$library" | awk '$2 == "=>" { print $3 } $1 ~ /^\// { print $1 }'
done | awk -F/ '!seen[$NF]++' | xargs cp -L -t "$desktop/x86_64-linux-gnu"
cp -a /usr/lib/locale "$desktop/"

# Runs a command in a mount namespace of its own where /usr/lib holds only those libraries (and the
# C library's locales), none in /usr/local/lib either, and, with "no-faces" first, no face is
# installed; the command's process keeps it.
hidden=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || hidden=(unshare --map-root-user --mount --propagation private)
x11_only() {
    local faces=$1
    shift
    # shellcheck disable=SC2016 # the script's own arguments, expanded inside the namespace
    "${hidden[@]}" bash -c '
        set -e
        [ "$0" != no-faces ] || [ ! -d /usr/share/fonts ] || mount -t tmpfs none /usr/share/fonts
        [ ! -d /usr/local/lib ] || mount -t tmpfs none /usr/local/lib
        mount --bind "$1" /usr/lib
        shift
        exec "$@"' "$faces" "$desktop" "$@"
}

# Starts the program there and waits for its window to be shown; fails on any word on stderr.
start_x11_only() {
    local faces=$1 window=
    x11_only "$faces" "$program" 2>"$work/stderr" &
    started=$!
    wait_for_window "$started"
    [ -n "$window" ] || fail "no window shown ($faces; $(screen_state)): $(cat "$work/stderr")"
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not mapped"
    kill "$started"
    wait "$started" || true
    started=
    [ ! -s "$work/stderr" ] || fail "the program wrote to stderr ($faces): $(cat "$work/stderr")"
    echo "window shown, nothing on stderr ($faces)"
}

step "start where only the libraries of every X11 desktop can be found"
[ -n "$(find /usr/lib -name 'libQt6Core.so*' -type f)" ] \
    || fail "no system Qt to hide (qt6-base-dev)"
# The loader lists what it finds and what it does not (its --list stops at the first of these).
list_x11_only() { x11_only faces env LD_TRACE_LOADED_OBJECTS=1 "$loader" "$1" || true; }
list_x11_only "$(command -v xdotool)" | grep -q 'libxdo.so.3 => not found' \
    || fail "the other libraries are not hidden: xdotool still finds libxdo"
lacking=$(list_x11_only "$program" | awk '$3 == "not" { printf " %s", $1 }')
[ -z "$lacking" ] || fail "the program needs libraries an X11 desktop may lack:$lacking"
start_x11_only faces
start_x11_only no-faces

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

step "install.sh where the C library is older than the program needs"
# Debian 10's C library, as getconf would name it there.
older=$work/older-glibc
mkdir "$older"
printf '#!/bin/sh\necho glibc 2.28\n' >"$older/getconf"
chmod 755 "$older/getconf"
status=0
PATH=$older:$PATH HOME=$home "$root/install.sh" 2>"$work/refusal" || status=$?
[ "$status" -eq 1 ] || fail "install.sh did not refuse (exit $status)"
if [ "$(wc -l <"$work/refusal")" -ne 1 ] || ! grep -q \
    'this system has 2\.28: use a newer system (Debian 11, Ubuntu 20\.04' "$work/refusal"; then
    fail "install.sh refused with other words: $(cat "$work/refusal")"
fi
[ "$(cd "$home" && find . | sort)" = "$before" ] || fail "install.sh refused but installed"
echo "refused: $(cat "$work/refusal")"

step "end-to-end tests against the portable program"
stop_xvfb
unset DISPLAY QT_QPA_PLATFORM
ZELMORA_PROGRAM=$program ctest --test-dir build --output-on-failure \
    -R '^(tst_e2e|tst_windowmanager|tst_startup|tst_accessibility)$'

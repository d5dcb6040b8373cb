#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# test-systems.sh [PACKAGE [ARCHIVE]]: tests the Debian package and the portable program on systems
# other than this one, made with mmdebstrap from the Debian archive apt uses here:
# - Debian 13: the package installs with its dependencies (Debian 13's Qt), the program shows its
#   window, and tests/tst_screenreader.py hears it under Debian 13's Orca; then the program built
#   there from this tree's files, against Debian 13's Qt and so with Qt's own announcements, is
#   heard the same;
# - Debian 13 and Debian 11, with no X library and no Qt: the portable program's install.sh
#   installs it, the program shows its window as a plain user and lays out 160 pages in booklets
#   of 16 from the keyboard, both lists copied through the clipboard, and --uninstall removes it.
# The programs run as a plain user in the roots against a virtual X screen outside them. PACKAGE
# and ARCHIVE default to those build-package.sh and build-portable.sh left. Needs mmdebstrap, the
# Debian archive over the network, Xvfb, xdotool, xclip, unshare and git; about 9 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
# shellcheck source=scripts/common.sh
source scripts/common.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# shellcheck source=scripts/lay-out.sh
source scripts/lay-out.sh

user=1000
home=/home/user

# Sets user_command to what runs a command in the root ROOT as the plain user, in a desktop
# session's environment.
as_user_in() {
    user_command=(chroot "--userspec=$user:$user" "$1" env -i "HOME=$home" "DISPLAY=$DISPLAY"
        QT_QPA_PLATFORM=xcb "XDG_RUNTIME_DIR=/run/user/$user" LANG=C.UTF-8 PATH=/usr/bin:/bin)
}

# As the plain user in ROOT: runs COMMAND..., its stderr going to ROOT/stderr.
as_user() {
    as_user_in "$1"
    "${user_command[@]}" "${@:2}" 2>"$1/stderr"
}

# Gives ROOT the plain user's home and runtime folders.
make_user() {
    mkdir -p "$1$home" "$1/run/user/$user"
    chmod 700 "$1/run/user/$user"
    chown $user:$user "$1$home" "$1/run/user/$user"
}

# Starts PROGRAM in ROOT as the plain user and waits for its window; fails on any word on stderr.
# With "lay-out" as third argument, lays out 160 pages in booklets of 16 from the keyboard before
# the program is ended, and checks the first lines of both lists, copied through the clipboard.
start() {
    local root=$1 program=$2 started
    # Started as a command of its own, so that its process id is the program's.
    as_user_in "$root"
    "${user_command[@]}" "$program" 2>"$root/stderr" &
    started=$!
    wait_for_window "$started"
    [ -z "$window" ] || [ "${3:-}" != lay-out ] || lay_out "$window"
    kill "$started" 2>/dev/null || true
    wait "$started" || true
    [ -n "$window" ] || fail "$program showed no window ($(screen_state)): $(cat "$root/stderr")"
    [ -z "$(stray_stderr "$root/stderr")" ] \
        || fail "$program wrote to stderr: $(cat "$root/stderr")"
    echo "$program showed its window, nothing on stderr"
}

# Runs the Orca test in ROOT as the plain user, against PROGRAM, in a process namespace of its own:
# Orca waits while another Orca of the same user runs, here or outside.
hear() {
    cp "$here/tests/tst_screenreader.py" "$here/tests/virtualscreen.py" "$1/tmp/"
    unshare --pid --fork --kill-child --mount-proc="$1/proc" chroot "--userspec=$user:$user" "$1" \
        env -i "HOME=$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "CI=${CI:-}" \
        dbus-run-session -- python3 /tmp/tst_screenreader.py "$2" \
        || fail "Orca did not hear $2 as it should"
}

# Builds the program in ROOT, from the files git keeps of this tree as they are now, into
# ROOT/tmp/build.
build_in() {
    mkdir "$1/tmp/source"
    git -C "$here" ls-files -z | tar -C "$here" --null -T - -c | tar -C "$1/tmp/source" -x
    {
        chroot "$1" cmake -S /tmp/source -B /tmp/build -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_TESTING=OFF \
            && chroot "$1" cmake --build /tmp/build --target zelmora \
                --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    } >"$1/build.log" 2>&1 || fail "the program did not build: $(tail -n 20 "$1/build.log")"
    # shellcheck disable=SC2016 # dpkg-query's own field
    echo "built against Qt $(chroot "$1" dpkg-query -W -f='${Version}' qt6-base-dev)"
}

# Unpacks the portable archive into ROOT's home, as the plain user's.
unpack() {
    make_user "$1"
    tar -C "$1$home" -xJf "$archive"
    chown -R $user:$user "$1$home"
}

# The steps inside mmdebstrap's hooks, which name the root as their argument.
case "${1:-}" in
--package-starts)
    # apt in the root installs the package with what it depends on.
    cp "$3" "$2/tmp/"
    chroot "$2" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --quiet=2 \
        --no-install-recommends "/tmp/$(basename "$3")" >/dev/null
    make_user "$2"
    chroot "$2" useradd --uid $user --home-dir $home --no-create-home user
    start "$2" /usr/bin/zelmora
    hear "$2" /usr/bin/zelmora
    build_in "$2"
    hear "$2" /tmp/build/zelmora
    exit
    ;;
--installs-and-lays-out)
    name=$3
    as_user "$2" "$home/$name/install.sh" || fail "install.sh failed: $(cat "$2/stderr")"
    start "$2" "$home/.local/bin/zelmora" lay-out
    as_user "$2" "$home/.local/share/zelmora/install.sh" --uninstall \
        || fail "--uninstall failed: $(cat "$2/stderr")"
    [ ! -e "$2$home/.local" ] || [ -z "$(find "$2$home/.local" -type f)" ] \
        || fail "--uninstall left files"
    echo "installed, laid out and uninstalled by install.sh"
    exit
    ;;
--unpacks)
    archive=$3
    unpack "$2"
    exit
    ;;
esac

need mmdebstrap mmdebstrap
need chroot coreutils
need Xvfb xvfb
need xdotool xdotool
need xclip xclip
need unshare util-linux
need apt-cache apt
need git git
need tar tar
package=$(realpath "${1:-$(find build-package -maxdepth 1 -name 'zelmora_*.deb' | head -n 1)}")
archive=$(realpath "${2:-$(find build-portable -maxdepth 1 -name 'zelmora-*-linux-x86_64.tar.xz' \
    | head -n 1)}")
[ -f "$package" ] || fail "no package: run scripts/build-package.sh first"
[ -f "$archive" ] || fail "no archive: run scripts/build-portable.sh first"
name=$(basename "$archive" .tar.xz)
# The Debian archive this machine's C library comes from.
mirror=$(apt-cache policy libc6 | awk '$2 ~ /^https?:\/\// && $2 !~ /security/ { print $2; exit }')
[ -n "$mirror" ] || fail "apt names no Debian archive for libc6"

work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 1280x1024
export DISPLAY

self=$here/scripts/test-systems.sh
# mmdebstrap SUITE OPTION...: builds a root and discards it once its hooks have run.
root() {
    local suite=$1 started=$SECONDS
    shift
    mmdebstrap --quiet --variant=minbase "$@" "$suite" /dev/null "$mirror" \
        || fail "the $suite root failed"
    echo "($suite: $((SECONDS - started)) s)"
}

step "the package and the program built on Debian 13, with Debian 13's Qt, under its Orca"
# What the Orca test needs besides the package: Orca, its voice and its null sound device, a D-Bus
# session, a virtual X screen of its own, a window manager and the keys; and what the program is
# built with.
root trixie --include=orca,speech-dispatcher-espeak-ng,speech-dispatcher-audio-plugins,dbus-daemon \
    --include=xvfb,openbox,xdotool \
    --include=cmake,make,g++,qt6-base-dev,libgl-dev,qt6-translations-l10n \
    --customize-hook="$self --package-starts \"\$1\" \"$package\""

for suite in trixie bullseye; do
    step "the portable program on $suite, with no X library and no Qt"
    root "$suite" --customize-hook="$self --unpacks \"\$1\" \"$archive\"" \
        --customize-hook="$self --installs-and-lays-out \"\$1\" \"$name\""
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# on-wine.sh BUILD-FOLDER PROGRAM [ARGUMENT...]: runs a cross-built test program under Wine, in
# the build folder's own prefix (scripts/wine-prefix.sh), on a virtual X screen of its own with a
# window manager, and ends that prefix's Wine server, the window manager and the screen afterwards.
# CTest runs the Windows build's tests through it. Without a window manager Wine waits two seconds
# for each closed window to be withdrawn.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/common.sh
source "$root/scripts/common.sh"
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
need wine "wine and wine64"
need wineserver "wine and wine64"
need Xvfb xvfb
need openbox openbox
need flock util-linux

build=$1
shift
# The prefix is the build folder's: its tests take turns in it.
exec 9>"$build/wine.lock"
flock 9
WINEPREFIX=$("$root/scripts/wine-prefix.sh" "$build")
export WINEPREFIX WINEDEBUG=-all
work=$(mktemp -d)
manager=
stop() {
    wineserver --kill 2>/dev/null || true
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
start_xvfb "$work" 1280x1024
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
wine "$@"

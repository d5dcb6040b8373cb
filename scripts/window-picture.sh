#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# window-picture.sh [PROGRAM]: makes docs/window.png from the program itself (build/zelmora unless
# given): starts it on a virtual X screen, lays out 160 pages in booklets of 16 with the keys a user
# would press, and takes the window's picture, so that the picture is what users see.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

need Xvfb xvfb
need xdotool xdotool
need import imagemagick

program=${1:-build/zelmora}
[ -x "$program" ] || fail "no program $program: build it first (./setup.sh run builds it)"
work=$(mktemp -d)
started=
cleanup() {
    [ -z "$started" ] || kill "$started" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1280x1024
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
unset WAYLAND_DISPLAY
"$program" &
started=$!
wait_for_window "$started"
[ -n "$window" ] || fail "$program showed no window ($(screen_state))"

# The window's first activation puts the focus into the page-count field; Tab leads to the booklet
# size list, which takes the entry typed, and on to "Разложить по буклетам".
xdotool windowfocus --sync "$window"
xdotool type --delay 50 160
xdotool key Tab
xdotool type --delay 50 16
xdotool key Tab Tab Tab Tab Tab Tab space
# The layout is listed at once and the focus is back in the field, its caret shown for half a
# second, then hidden as long: the picture is taken in the middle of the first dark half, the
# same each time.
sleep 0.75
import -window "$window" -strip -define png:exclude-chunks=date,time docs/window.png
echo "docs/window.png: $(identify -format '%wx%h' docs/window.png)"

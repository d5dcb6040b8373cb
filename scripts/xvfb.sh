# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Sourced by the test scripts. start_xvfb FOLDER WIDTHxHEIGHT starts a virtual X screen on a display
# that Xvfb finds free itself and names once it accepts connections (written to FOLDER/display),
# sets xvfb to its process id, by which the caller's cleanup stops it, and exports DISPLAY. It
# stops through the caller's fail where Xvfb names no display within 20 seconds.
start_xvfb() {
    local folder=$1 size=$2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>/dev/null &
    # shellcheck disable=SC2034 # the caller stops it by this id
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    [ -s "$folder/display" ] || fail "Xvfb named no display"
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
}

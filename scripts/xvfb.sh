# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Sourced by the test scripts: their one way to start a virtual X screen, to wait for the program's
# window on it, and to stop the screen.
# - start_xvfb FOLDER WIDTHxHEIGHT starts Xvfb on a display that it finds free itself and names
#   once it accepts connections (written to FOLDER/display), and exports DISPLAY; it stops through
#   the caller's fail where Xvfb names no display within 20 seconds.
# - wait_for_window PID sets window to the id of the visible window named Zelmora, once it is
#   shown, or to nothing where the process PID ends first or 30 seconds pass.
# - screen_state says whether the screen still answers, for the message of a test that saw no
#   window on it.
# - stop_xvfb, for the caller's cleanup, stops the screen by its process id.

xvfb=

# Without -noreset the screen starts afresh whenever its last client leaves, and a client that
# connects meanwhile is refused: a program starting while xdotool looks for its window.
start_xvfb() {
    local folder=$1 size=$2
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" \
        2>/dev/null &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    [ -s "$folder/display" ] || fail "Xvfb named no display"
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
}

# shellcheck disable=SC2034 # the caller reads window
wait_for_window() {
    local program=$1
    window=
    for _ in $(seq 60); do
        # A search ends with an X error when a window goes while it looks: it is asked again.
        window=$(xdotool search --onlyvisible --name '^Zelmora$' 2>/dev/null | head -n 1) && return
        kill -0 "$program" 2>/dev/null || return 0
        sleep 0.5
    done
}

screen_state() {
    if [ -n "$xvfb" ] && ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb has ended"
    elif xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "the X screen $DISPLAY answers"
    else
        echo "the X screen $DISPLAY does not answer"
    fi
}

stop_xvfb() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    xvfb=
}

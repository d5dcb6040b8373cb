# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Sourced by the tests of the portable program (test-portable.sh, test-systems.sh), which drive it
# from the keyboard on a virtual X screen: lay_out WINDOW, with the program's window focused in its
# page-count field, types 160, chooses booklets of 16 (the fourth size) and presses "Разложить по
# буклетам"; then each list, copied whole through the clipboard, must begin with the first
# booklet's lines. It stops through the caller's fail where one does not. stray_stderr FILE prints
# what the program wrote to stderr (FILE) beyond the one note Qt writes where the system has no
# compose tables (X's locale data, on Debian libx11-data, is not installed): there dead keys do
# nothing, and all else works.

stray_stderr() { grep -vx 'qt.xkb.compose: failed to create compose table' "$1" || true; }

lay_out() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 100 160
    xdotool key --delay 150 Tab Down Down Down Down shift+Tab shift+Tab space
    check_copied "Tab Tab Tab Tab" $'Буклет 1 : \n16,1,14,3,12,5,10,7' "the first side's list"
    check_copied Tab $'Буклет 1 : \n2,15,4,13,6,11,8,9' "the second side's list"
    echo "laid out 160 pages in booklets of 16"
}

# check_copied KEYS EXPECTED WHAT: presses KEYS, then copies the focused list whole; its first two
# lines must be EXPECTED.
check_copied() {
    local copied
    # shellcheck disable=SC2086 # the keys are words of their own
    xdotool key --delay 150 $1 ctrl+a ctrl+c
    sleep 0.5
    copied=$(xclip -o -selection clipboard | head -n 2)
    [ "$copied" = "$2" ] || fail "$3 begins with: $copied"
}

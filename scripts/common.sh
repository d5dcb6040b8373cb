# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Sourced by the scripts here, so that they speak alike: step prints the one line each step gets;
# say writes a note to stderr under the script's name, fail does so and stops; need TOOL PACKAGE
# stops where a tool is missing, naming the package that has it.

step() { printf '== %s\n' "$*"; }
say() {
    local name=${0##*/}
    printf '%s: %s\n' "${name%.sh}" "$*" >&2
}
fail() {
    say "$*"
    exit 1
}
need() { command -v "$1" >/dev/null || fail "$1 is missing (install $2)"; }

# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Sourced by musl-root.sh and portable-root.sh, which put into a root what they build from or copy
# out of Debian's packages: note_component ROOT NAME SOURCE VERSION LICENCE-FILE notes, in ROOT's
# folder zelmora-components, that NAME comes from Debian's source package SOURCE at VERSION (the
# file NAME: "SOURCE VERSION"), its licence (NAME.licence) and the files put into ROOT since the
# last note (NAME.files), which tell the notice and the bill of materials what a linked file is.
note_component() {
    local root=$1 folder=$1/zelmora-components
    shift
    mkdir -p "$folder"
    printf '%s %s\n' "$2" "$3" >"$folder/$1"
    cp "$4" "$folder/$1.licence"
    (cd "$root" && find usr \( -type f -o -type l \) | LC_ALL=C sort) >"$folder/all"
    find "$folder" -name '*.files' -exec cat {} + | LC_ALL=C sort \
        | LC_ALL=C comm -23 "$folder/all" - >"$folder/$1.files"
    rm "$folder/all"
}

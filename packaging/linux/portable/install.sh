#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Installs Zelmora for the current user under ~/.local, without root: the program into
# ~/.local/bin, its menu entry, icons, description, manual page and licences under ~/.local/share.
# It notes each file it adds and each folder it has to create in ~/.local/share/zelmora/installed,
# and keeps a copy of itself beside that list; "install.sh --uninstall" (this one or that copy)
# removes exactly those files, and those folders where they are empty again, and nothing else.
# Installing again replaces the earlier installation. The program needs no library of the system's
# (it carries its own C library), only a 64-bit x86 processor: on another, install.sh says so in
# one sentence and installs nothing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
prefix=$HOME/.local
record=share/zelmora/installed
added=

say() { printf 'zelmora: %s\n' "$*" >&2; }

uninstall() {
    if [ ! -f "$prefix/$record" ]; then
        say "not installed under $prefix (there is no $prefix/$record)"
        return 1
    fi
    entries=$(cat "$prefix/$record")
    # Files first, then the folders, the deepest first; a folder that holds something else now
    # stays.
    printf '%s\n' "$entries" | sed -n 's/^f //p' | while read -r path; do
        rm -f -- "${prefix:?}/$path"
    done
    printf '%s\n' "$entries" | sed -n 's/^d //p' | sort -r | while read -r path; do
        rmdir -- "$(under_prefix "$path")" 2>/dev/null || true
    done
    say "removed from $prefix"
}

under_prefix() {
    if [ "$1" = . ]; then printf '%s' "$prefix"; else printf '%s/%s' "$prefix" "$1"; fi
}

# Creates the folder PATH under the prefix (. for the prefix itself), noting each folder that did
# not exist.
make_folder() {
    [ -d "$(under_prefix "$1")" ] && return 0
    [ "$1" = . ] || make_folder "$(dirname "$1")"
    mkdir -- "$(under_prefix "$1")"
    added="${added}d $1
"
}

# Puts the file FROM at PATH under the prefix; FILTER, if given, rewrites it on the way.
put() {
    make_folder "$(dirname "$2")"
    if [ -n "${3:-}" ]; then
        "$3" <"$1" >"$prefix/$2"
    else
        cp -- "$1" "$prefix/$2"
    fi
    added="${added}f $2
"
}

# The menu entry starts the program by its full path: ~/.local/bin may not be on the desktop's
# path. Quoted as desktop entries quote arguments (a blank, a quote, a dollar in the home folder),
# then escaped as their strings escape a backslash, a per cent sign doubled as a field code's.
desktop_entry() {
    ZELMORA_EXEC=$(printf '%s' "$prefix/bin/zelmora" | sed -e 's/[\\"`$]/\\&/g' \
        -e 's/\\/\\\\/g' -e 's/%/%%/g') awk '
        $0 == "Exec=zelmora" { print "Exec=\"" ENVIRON["ZELMORA_EXEC"] "\""; next }
        { print }'
}

# Refuses, in one sentence, where the program cannot run here.
check_system() {
    machine=$(uname -m)
    if [ "$machine" != x86_64 ]; then
        say "Zelmora is built for 64-bit x86 processors (x86_64) and this system is $machine:" \
            "it cannot run here; nothing was installed"
        exit 1
    fi
}

case "${1:-}" in
--uninstall)
    uninstall
    exit
    ;;
"") ;;
*)
    say "usage: $0 [--uninstall]"
    exit 2
    ;;
esac

[ -f "$here/bin/zelmora" ] || { say "$here/bin/zelmora is missing: unpack the whole archive"; exit 1; }
check_system
[ ! -f "$prefix/$record" ] || uninstall
# The archive's folders bin and share are laid out as under the prefix.
while read -r path; do
    case "$path" in
    share/applications/*.desktop) put "$here/$path" "$path" desktop_entry ;;
    *) put "$here/$path" "$path" ;;
    esac
done <<EOF
$(cd "$here" && find bin share -type f | sort)
EOF
put "$here/install.sh" share/zelmora/install.sh
printf '%sf %s\n' "$added" "$record" >"$prefix/$record"
say "installed under $prefix; to remove it: $prefix/share/zelmora/install.sh --uninstall"
case ":$PATH:" in
*":$prefix/bin:"*) ;;
*) say "$prefix/bin is not on your PATH: start Zelmora from the menu, or as $prefix/bin/zelmora" ;;
esac

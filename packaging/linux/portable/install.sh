#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Installs Zelmora for the current user under ~/.local, without root: the program into
# ~/.local/bin, its menu entry, icons, description, manual page and licences under ~/.local/share.
# It notes each file it adds and each folder it has to create in ~/.local/share/zelmora/installed,
# and keeps a copy of itself beside that list; "install.sh --uninstall" (this one or that copy)
# removes exactly those files, and those folders where they are empty again, and nothing else.
# Installing again replaces the earlier installation. Before it installs, it checks that the
# system can run the program: its C library is new enough and it has the X11 libraries the program
# loads; where not, it says so in one sentence and installs nothing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
prefix=$HOME/.local
record=share/zelmora/installed
added=
# The newest C library version the program's symbols ask for; the build writes it in.
needed_glibc=@GLIBC_VERSION@
# The loader the program names, which is where x86-64 systems with the GNU C library keep it.
loader=/lib64/ld-linux-x86-64.so.2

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

# True if the version A (major.minor) is older than B.
older() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, x, "."); split(b, y, ".")
        exit !(x[1] < y[1] || (x[1] == y[1] && x[2] < y[2])) }'
}

# Refuses, in one sentence, where the program cannot run here.
check_system() {
    glibc=$(getconf GNU_LIBC_VERSION 2>/dev/null | sed -n 's/^glibc //p')
    if [ -z "$glibc" ] || [ ! -x "$loader" ]; then
        say "Zelmora needs the GNU C library $needed_glibc or later for x86-64, which this" \
            "system lacks: use a system that has it (Debian 11, Ubuntu 20.04, RHEL 9 or later);" \
            "nothing was installed"
        exit 1
    fi
    if older "$glibc" "$needed_glibc"; then
        say "Zelmora needs the GNU C library $needed_glibc or later, and this system has" \
            "$glibc: use a newer system (Debian 11, Ubuntu 20.04, RHEL 9 or later); nothing was" \
            "installed"
        exit 1
    fi
    # The loader lists the libraries it would load, and those it cannot find (its --list stops at
    # the first of these).
    missing=$(LD_TRACE_LOADED_OBJECTS=1 "$loader" "$here/bin/zelmora" 2>/dev/null \
        | awk '$2 == "=>" && $3 == "not" { printf "%s%s", sep, $1; sep = ", " }')
    if [ -n "$missing" ]; then
        say "Zelmora needs the X11 libraries $missing, which this system lacks: install them" \
            "(on Debian and Ubuntu the packages libx11-6, libx11-xcb1 and libxcb1) and run" \
            "install.sh again; nothing was installed"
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

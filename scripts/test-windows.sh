#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Tests the Windows build under Wine: the libraries zelmora.exe imports, the test programs of the
# build (ctest), the real zelmora.exe end to end on a virtual X screen (tst_wine_e2e from the plain
# Linux build in build), what it tells screen readers, read by a stand-in for Windows' UI
# Automation library, then the installer: a silent install into Program Files, its shortcut and
# uninstall entry, the installed program starting, and a silent uninstall that removes all of it.
# Needs build-windows from windows-build.sh and build/tests/tst_wine_e2e from the plain Linux build.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

need ctest cmake
need wine "wine and wine64"
need wineserver "wine and wine64"
need Xvfb xvfb
need xdotool xdotool
need xclip xclip
need xwininfo x11-utils
need xprop x11-utils
need openbox openbox
readobj=/usr/lib/llvm-16/bin/llvm-readobj
[ -x "$readobj" ] || fail "llvm-readobj is missing (install llvm-16)"
version=$(scripts/version.sh)
setup=$PWD/build-windows/zelmora-$version-setup.exe
controltext=build-windows/tests/controltext/controltext.exe
for built in build-windows/zelmora.exe "$setup" "$controltext"; do
    [ -f "$built" ] || fail "$built is missing: scripts/windows-build.sh builds it"
done
[ -x build/tests/tst_wine_e2e ] \
    || fail "build/tests/tst_wine_e2e is missing: it comes from the plain Linux build" \
        "(cmake -S . -B build && cmake --build build --target tst_wine_e2e)"

work=$(mktemp -d)
program=
# Ends the installed program, its Wine server and the virtual screen, whichever are running.
stop() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
        wineserver --kill 2>/dev/null || true
    fi
    stop_xvfb
    wait 2>/dev/null || true
    program=
}
trap 'stop; rm -rf "$work"' EXIT

WINEPREFIX=$(scripts/wine-prefix.sh build-windows)
export WINEPREFIX WINEDEBUG=-all

step "what zelmora.exe loads before it starts"
# Only Windows' own libraries, each named here, so that no other creeps in unnoticed; the UI
# Automation library is loaded from System32 at the first announcement.
imports() {
    "$readobj" --coff-imports build-windows/zelmora.exe \
        | awk -v kind="$1" '$0 == kind " {" { inside = 1 } inside && $1 == "Name:" { print $2 }
            $1 == "}" { inside = 0 }' | LC_ALL=C sort -f | tr '\n' ' '
}
now=$(imports Import)
# The window's controls, their subclassing and painting, the C runtime.
[ "$now" = "COMCTL32.dll GDI32.dll KERNEL32.dll msvcrt.dll USER32.dll " ] \
    || fail "zelmora.exe imports: $now"
delayed=$(imports DelayImport)
[ -z "$delayed" ] || fail "zelmora.exe delay-loads: $delayed"
echo "imports: $now"

step "tests under Wine"
ctest --test-dir build-windows --output-on-failure

step "end-to-end test of zelmora.exe under Wine"
ZELMORA_WINDOWS_EXE=$PWD/build-windows/zelmora.exe ZELMORA_CONTROLTEXT_EXE=$PWD/$controltext \
    build/tests/tst_wine_e2e

step "what zelmora.exe tells screen readers, read by a recording UI Automation library"
# The program loads uiautomationcore.dll from System32 alone: the stand-in takes the place of
# Wine's own there until the step ends, and Wine is told to load it into zelmora.exe alone, since
# Wine's own programs need Wine's library.
system32=$WINEPREFIX/drive_c/windows/system32
stand_in=build-windows/tests/uiarecorder/uiautomationcore.dll
overrides='HKCU\Software\Wine\AppDefaults\zelmora.exe'
uia=$work/uia
mkdir "$uia"
cp "$system32/uiautomationcore.dll" "$uia/wine-uiautomationcore.dll"
restore_uia() {
    cp "$uia/wine-uiautomationcore.dll" "$system32/uiautomationcore.dll"
    wine reg delete "$overrides" /f >/dev/null 2>&1 || true
}
trap 'restore_uia; stop; rm -rf "$work"' EXIT
cp "$stand_in" "$system32/"
# Wine's desktop, which its first command starts, stays on the screen it found.
start_xvfb "$uia" 1280x1024
wine reg add "$overrides\\DllOverrides" /v uiautomationcore /d native,builtin /f >/dev/null
export ZELMORA_UIA_RECORD
ZELMORA_UIA_RECORD=$(winepath -w "$uia/record")
wine build-windows/zelmora.exe &
program=$!
window=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Zelmora$' 2>/dev/null | head -n 1) && break
    sleep 0.5
done
[ -n "$window" ] || fail "zelmora.exe showed no window ($(screen_state))"
# From the page-count field: an empty request with "Разложить всю книгу"; 10 pages in booklets of
# 16, chosen with Down, then 16 pages, both laid out with "Разложить по буклетам", each time
# reached with Tab.
xdotool windowfocus --sync "$window"
xdotool key --delay 150 Tab Tab space
xdotool type --delay 150 10
xdotool key --delay 150 Tab Down Down Down Down Tab Tab Tab Tab Tab Tab space Home
xdotool type --delay 150 16
xdotool key --delay 150 Tab Tab Tab Tab Tab Tab Tab space
expected="notification 2 1 Zelmora.outcome: Необходимо ввести все данные
notification 2 1 Zelmora.outcome: Количество страниц должно быть равно количеству страниц в \
буклете или больше.
notification 2 1 Zelmora.outcome: Разложено, строк в каждом списке: 2. Первая строка: Буклет 1 : "
for _ in $(seq 60); do
    [ "$(grep -c '^notification' "$uia/record" 2>/dev/null)" -lt 3 ] || break
    sleep 0.5
done
restore_uia
stop
unset ZELMORA_UIA_RECORD
raised=$(grep '^notification' "$uia/record" || true)
[ "$raised" = "$expected" ] || fail "zelmora.exe raised these notifications: $raised"
echo "each message and the listing raised once, as a notification in the window's words"

step "installer: silent install, shortcut, uninstall entry, start, silent uninstall"
folder="$WINEPREFIX/drive_c/Program Files/Zelmora"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zelmora.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelmora'

# Asks the 64-bit registry for one value of the uninstall entry; prints its data.
entry() {
    wine reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' \
        | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

wine "$setup" /S
wineserver --wait
[ -f "$folder/zelmora.exe" ] || fail "the program is not in Program Files"
[ -f "$folder/uninstall.exe" ] || fail "the uninstaller is not in Program Files"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(entry DisplayName)" = Zelmora ] || fail "DisplayName: $(entry DisplayName)"
[ "$(entry DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(entry DisplayVersion)"
[ "$(entry Publisher)" = "Zelmora developers" ] || fail "Publisher: $(entry Publisher)"
[ "$(entry DisplayIcon)" = 'C:\Program Files\Zelmora\zelmora.exe,0' ] \
    || fail "DisplayIcon: $(entry DisplayIcon)"
[ "$(entry UninstallString)" = '"C:\Program Files\Zelmora\uninstall.exe"' ] \
    || fail "UninstallString: $(entry UninstallString)"

# The installed program on a virtual screen of its own, on a display Xvfb finds free itself: its
# window must come up.
start_xvfb "$work" 1280x1024
# Wine's desktop belongs to the display its server started with: a fresh one is started here.
wineserver --wait
wine "$folder/zelmora.exe" &
program=$!
# A search ends with an X error when a window goes while it looks: it is asked again.
shown=
for _ in $(seq 120); do
    xdotool search --onlyvisible --name '^Zelmora$' >/dev/null 2>&1 && shown=yes && break
    sleep 0.5
done
[ -n "$shown" ] || fail "the installed program showed no window ($(screen_state))"
stop
unset DISPLAY

wine "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait until every Wine process has ended.
wineserver --wait
[ ! -e "$folder" ] || fail "the program's folder is left: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
[ -z "$(entry DisplayName)" ] || fail "the uninstall entry is left"
echo "installer: installed, started and uninstalled cleanly"

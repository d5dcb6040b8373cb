#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The Windows program's figures, measured, not asserted: the sizes of zelmora.exe (judged against
# 300 KB) and of its installer (250 KB), then its start-up under Wine on a virtual X screen of its
# own, paired round by round with the native floor (the main window built from the same system
# controls with no program behind them: what a native tool with this window costs) and, for
# reference, a plain Win32 window with no controls: each one's time to the map of its window, CPU
# time by then, peak memory (Wine's working set is the process's resident memory) and the shared
# libraries it maps. zelmora.exe is judged by its CPU time and its peak memory, each at most 1.1
# times the native floor's. RUNS=n sets the runs.
# Builds what it needs: build-windows with the floors (windows-build.sh), and the start-up driver
# in build-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh
need wine "wine and wine64"
need Xvfb xvfb
[ -f /usr/include/xcb/xcb.h ] || fail "xcb/xcb.h is missing (install libxcb1-dev)"

scripts/windows-build.sh >/dev/null
cmake -S . -B build-windows -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-windows --target bench_win32floor bench_nativefloor >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_SANITIZE=OFF \
    -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target bench_startup >/dev/null

# size FILE TARGET_BYTES: the file's size against its target, in bytes and thousands of bytes.
size() {
    stat -c %s "$1" | awk -v name="$(basename "$1")" -v target="$2" '{
        printf "%-26s %8d bytes (%6.1f KB)  target <= %d KB %s\n", name, $1, $1 / 1e3,
            target / 1e3, $1 <= target ? "met" : "MISSED" }'
}
size build-windows/zelmora.exe 300000
size "build-windows/zelmora-$(scripts/version.sh)-setup.exe" 250000
echo

WINEPREFIX=$(scripts/wine-prefix.sh build-windows)
export WINEPREFIX WINEDEBUG=-all
build-bench/bench/bench_startup --launcher wine build-windows/bench/bench_nativefloor.exe \
    build-windows/zelmora.exe 1.1 1.1 build-windows/bench/bench_win32floor.exe - - \
    --runs "${RUNS:-15}"
wineserver --kill 2>/dev/null || true

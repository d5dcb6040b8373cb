#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Start-up of the Windows program under Wine, measured, not asserted: on a virtual X screen of its
# own the start-up driver starts, in turn, the main window built from the system's own controls
# (the native floor: what a native tool with this window costs), zelmora.exe, the bare Qt window on
# the same static Qt and a plain Win32 window of the main window's size (no controls, no toolkit),
# all through Wine, and prints each one's time to the map of its window, CPU time by then, peak
# memory (Wine's working set is the process's resident memory) and the shared libraries it maps,
# against the native floor's; zelmora.exe is judged by its CPU time, at most 1.2 times the native
# floor's, and its peak memory, at most 1.5 times. RUNS=n sets the runs.
# Builds what it needs: build-windows with the floors (windows-build.sh), and the driver in
# build-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh
need wine "wine and wine64"

scripts/windows-build.sh >/dev/null
cmake -S . -B build-windows -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-windows --target bench_floor bench_win32floor bench_nativefloor >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_SANITIZE=OFF \
    -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target bench_startup >/dev/null

WINEPREFIX=$(scripts/wine-prefix.sh build-windows)
export WINEPREFIX WINEDEBUG=-all
build-bench/bench/bench_startup --launcher wine build-windows/bench_nativefloor.exe \
    build-windows/zelmora.exe 1.2 1.5 build-windows/bench_floor.exe - - \
    build-windows/bench_win32floor.exe - - --runs "${RUNS:-15}"
wineserver --kill 2>/dev/null || true

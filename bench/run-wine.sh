#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Start-up of the Windows program under Wine, measured, not asserted: on a virtual X screen of its
# own the start-up driver starts, in turn, a plain Win32 window of the main window's size (the
# floor: no toolkit at all), the bare Qt window on the same static Qt, and zelmora.exe, all through
# Wine, and prints each one's time to the map of its window, CPU time by then and peak memory
# (Wine's working set is the process's resident memory) against the floor's. RUNS=n sets the runs.
# Builds what it needs: build-windows with the two floors (windows-build.sh), and the driver in
# build-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh
need wine "wine and wine64"

scripts/windows-build.sh >/dev/null
cmake -S . -B build-windows -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-windows --target bench_floor bench_win32floor >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_SANITIZE=OFF \
    -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target bench_startup >/dev/null

WINEPREFIX=$(scripts/wine-prefix.sh build-windows)
export WINEPREFIX WINEDEBUG=-all
build-bench/bench/bench_startup --launcher wine build-windows/bench_win32floor.exe \
    build-windows/bench_floor.exe - - build-windows/zelmora.exe - - --runs "${RUNS:-15}"
wineserver --kill 2>/dev/null || true

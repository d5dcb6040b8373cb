#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Builds the program and its benchmarks in build-bench, and the portable program
# (scripts/build-portable.sh, whose static Qt is built once, about 30 minutes, then taken from its
# cache), then prints the start-up figures of both against the same floor in the same rounds (under
# a virtual X screen of its own), the portable program's size, and the layout command figures
# (offscreen). RUNS=n sets the start-up runs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh

need cmake cmake
need Xvfb xvfb
# The start-up driver watches the window's mapping through XCB.
[ -f /usr/include/xcb/xcb.h ] || fail "xcb/xcb.h is missing (install libxcb1-dev)"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_SANITIZE=OFF \
    -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target zelmora bench_floor bench_startup bench_commands >/dev/null
archive=$(scripts/build-portable.sh | tail -n 1)
portable=${archive%.tar.xz}/bin/zelmora

# The program on the system's Qt is judged to be within 5 % of the floor, the portable one to need
# at most half its CPU time and 60 % of its memory.
build-bench/bench/bench_startup build-bench/bench/bench_floor \
    build-bench/zelmora 1.05 1.05 "$portable" 0.5 0.6 --runs "${RUNS:-31}"
echo
stat -c %s "$portable" | awk '{
    printf "portable program, stripped: %d bytes (%.2f MB)  target <= 10.5 MB %s\n", $1, $1 / 1e6,
        $1 <= 10.5e6 ? "met" : "MISSED" }'
echo
build-bench/bench/bench_commands

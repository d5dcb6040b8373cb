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

# The program on the system's Qt is judged to be within 5 % of the floor, the portable one (a
# static executable, which the loader does no work for) to need at most 35 % of its CPU time and
# 45 % of its memory.
build-bench/bench/bench_startup build-bench/bench/bench_floor \
    build-bench/zelmora 1.05 1.05 "$portable" 0.35 0.45 --runs "${RUNS:-31}"
echo
# size FILE WHAT LIMIT-IN-MB
size() {
    stat -c %s "$1" | awk -v what="$2" -v limit="$3" '{
        printf "%s: %d bytes (%.2f MB)  target <= %s MB %s\n", what, $1, $1 / 1e6, limit,
            $1 <= limit * 1e6 ? "met" : "MISSED" }'
}
size "$portable" "portable program, stripped" 10.5
size "$archive" "portable archive" 3.5
echo
build-bench/bench/bench_commands

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Builds the program and its benchmarks in build-bench, then prints the start-up figures (under a
# virtual X screen of its own) and the layout command figures (offscreen). RUNS=n sets the start-up runs.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "bench: $*" >&2
    exit 1
}
need() { command -v "$1" >/dev/null || fail "$1 is missing (install $2)"; }
need cmake cmake
need Xvfb xvfb
# The start-up driver watches the window's mapping through XCB.
[ -f /usr/include/xcb/xcb.h ] || fail "xcb/xcb.h is missing (install libxcb1-dev)"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_SANITIZE=OFF \
    -DZELMORA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target zelmora bench_floor bench_startup bench_commands >/dev/null

build-bench/bench/bench_startup build-bench/zelmora build-bench/bench/bench_floor \
    --runs "${RUNS:-31}"
echo
build-bench/bench/bench_commands

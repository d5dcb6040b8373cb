#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Runs the test program given, with its arguments, on Qt's X platform, on a virtual X screen of its
# own, for the cases the offscreen platform cannot run (a selection clipboard). Without Xvfb it
# skips (exit code 77), or fails under CI=true, where every tool must be installed.
set -euo pipefail

fail() {
    echo "on-xvfb.sh: $*" >&2
    exit 1
}

if ! command -v Xvfb >/dev/null; then
    [ "${CI:-}" != true ] || fail "Xvfb is not installed (package xvfb)"
    echo "SKIP: Xvfb is not installed (package xvfb; ./setup.sh test installs it)"
    exit 77
fi
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../scripts/xvfb.sh"

folder=$(mktemp -d)
cleanup() {
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

start_xvfb "$folder" 1280x1024
QT_QPA_PLATFORM=xcb "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Runs a cross-built QtTest program under Wine (CTest's emulator for the Windows build), with its
# report written to a file and printed: under Wine it writes nothing to a pipe.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
need winepath "wine and wine64"
program=$1
shift
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
WINEDEBUG=-all wine "$program" "$@" -o "$(winepath -w "$report"),txt" \
    </dev/null >/dev/null 2>&1 || status=$?
cat "$report"
exit "$status"

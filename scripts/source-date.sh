#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Prints the time that stands for the sources in everything built from them (SOURCE_DATE_EPOCH,
# in seconds): the last commit's time, or, outside a git checkout, the release date in
# CMakeLists.txt at midnight UTC. The file times in the Debian package and the release's archives
# are set to it, so that two builds of the same sources give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git log -1 --format=%ct
else
    date -u -d "$(sed -n 's/^set(ZELMORA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s
fi

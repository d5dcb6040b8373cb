#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Prints Zelmora's version as project() in CMakeLists.txt gives it, the one place it is written.
set -euo pipefail
version=$(sed -n 's/^project(zelmora VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "$0")/../CMakeLists.txt")
[ -n "$version" ] || {
    echo "version: CMakeLists.txt has no line project(zelmora VERSION ...)" >&2
    exit 1
}
echo "$version"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Installs what Zelmora needs on Debian 12, builds it, then starts it (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n fonts-liberation
    xvfb xdotool xclip x11-utils openbox)

install_missing() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [TARGET [CMAKE OPTION...]]
build() {
    local folder=$1 target=${2:-all}
    cmake -S . -B "$folder" "${@:3}"
    cmake --build "$folder" --target "$target" -j"$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build build zelmora
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
        echo "zelmora: there is no display to open the window on (DISPLAY is not set)." >&2
        echo "Start it from a desktop session, or on a virtual screen:" >&2
        echo "    Xvfb :99 & DISPLAY=:99 ./setup.sh run" >&2
        exit 1
    fi
    exec build/window/zelmora
    ;;
test)
    install_missing
    build build-sanitize all -DZELMORA_SANITIZE=ON
    build build
    ctest --test-dir build-sanitize --output-on-failure
    ctest --test-dir build --output-on-failure
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

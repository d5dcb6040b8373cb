#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# portable-root.sh: makes the root the static Qt and the portable program are built against, or
# takes it from its cache, and prints its folder as the last line of its output. It is the musl
# root of musl-root.sh with the libraries the program links in added, static, for
# x86_64-linux-musl: libxcb with the extensions Qt's X11 platform uses, libxkbcommon with its X11
# part and libdbus-1 for screen readers, built with clang 16 from Debian's own sources; libXau and
# the xcb utility libraries Qt names, which are small and whose sources Debian's archive does not
# serve here, as Debian built them (its static archives, with the four GNU C library entry points
# they call given in scripts/glibc-entry-points.c); X's protocol headers, xcb's protocol
# descriptions, AT-SPI's constants (the one header of AT-SPI Qt reads) and libX11's cursor font
# names from Debian's packages. No libX11 itself: Qt's X11 platform does without it. The source or
# package, version, licence and files of each are in the root's folder zelmora-components, beside
# musl's and LLVM's.
# The cache lives beside the static Qt's (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key
# made of the musl root's, the versions and these scripts; under a lock, a root is made in a
# temporary folder and moved in only when complete. About 5 minutes on two idle cores.
# Needs: what musl-root.sh needs, pkg-config, meson, bison, make, and deb-src entries for the
# sources (scripts/qt-source.sh adds one for Debian's main archive).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
need apt-get apt
need dpkg-source dpkg-dev
need pkg-config pkg-config
need meson meson
need ninja ninja-build
need bison bison
need make make
need python3 python3
llvm=/usr/lib/llvm-16/bin

# Debian's packages taken as they are, in the order they go in; then the sources, in the order they
# are built, each after those it needs.
packages=(x11proto-dev xcb-proto python3-xcbgen libxau-dev libatspi2.0-dev)
# Qt's X11 platform names the core cursor font's cursors by libX11's header of them, the one part
# of libX11 it takes.
cursor_font=libx11-dev
after_libxcb=(libxcb-util-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-render-util0-dev
    libxcb-icccm4-dev)
sources=(libxcb libxkbcommon dbus)

musl_root=$("$here/scripts/musl-root.sh" | tail -n 1)
"$here/scripts/qt-source.sh"
declare -A version
for source in "${sources[@]}"; do
    version[$source]=$(apt-cache showsrc "$source" 2>/dev/null | sed -n 's/^Version: //p' \
        | sort -V | tail -n 1)
    [ -n "${version[$source]}" ] || fail "no $source source is known to apt"
done
for package in "${packages[@]}" "$cursor_font" "${after_libxcb[@]}"; do
    version[$package]=$(apt-cache policy "$package" | sed -n 's/^ *Candidate: //p' \
        | grep -vx '(none)' || true)
    [ -n "${version[$package]}" ] || fail "apt knows no $package package"
done
key=$({
    echo "$musl_root"
    for name in "${sources[@]}" "${packages[@]}" "$cursor_font" "${after_libxcb[@]}"; do
        echo "$name ${version[$name]}"
    done
    cat "$here/scripts/portable-root.sh" "$here/scripts/root-components.sh" \
        "$here/scripts/glibc-entry-points.c"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/portable-root-$key
mkdir -p "$cache"
exec 9>"$cache/portable-root.lock"
flock 9
if [ -f "$final/zelmora-components/${sources[-1]}" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
rm -rf "$cache"/portable-root-build.* "$final"

work=$(mktemp -d "$cache/portable-root-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
cp -a "$musl_root" "$root"
cd "$work"
say "fetching ${sources[*]} ${packages[*]} $cursor_font ${after_libxcb[*]}"
for source in "${sources[@]}"; do
    apt-get source --only-source "$source=${version[$source]}" >>source.log 2>&1 \
        || { tail -n 30 source.log >&2; exit 1; }
done
mkdir debs
for package in "${packages[@]}" "$cursor_font" "${after_libxcb[@]}"; do
    (cd debs && apt-get download "$package=${version[$package]}") >>source.log 2>&1 \
        || { tail -n 30 source.log >&2; exit 1; }
done
rm -f ./*.tar.* ./*.dsc ./*.diff.gz ./*.asc

# Static, position-independent, each function and datum in a section of its own, small rather than
# fast, the build folder's name kept out of the objects; linked (for configure's tests) the way the
# program is, as a static position-independent executable. pkg-config reads only the root.
cc=("$llvm/clang" --target=x86_64-linux-musl "--sysroot=$root")
flags=(-Os -fPIE -ffunction-sections -fdata-sections "-ffile-prefix-map=$work=.")
export CC="${cc[*]}" CFLAGS="${flags[*]}" AR=$llvm/llvm-ar RANLIB=$llvm/llvm-ranlib \
    NM=$llvm/llvm-nm STRIP=$llvm/llvm-strip
export LDFLAGS="-fuse-ld=lld --ld-path=$llvm/ld.lld --rtlib=compiler-rt --unwindlib=libunwind \
    -static-pie"
export PKG_CONFIG_SYSROOT_DIR=$root
descriptions=(usr/lib/pkgconfig usr/lib/x86_64-linux-gnu/pkgconfig usr/share/pkgconfig)
PKG_CONFIG_LIBDIR=$(printf "$root/%s:" "${descriptions[@]}")
export PKG_CONFIG_LIBDIR=${PKG_CONFIG_LIBDIR%:}
# libxcb's generator, from Debian's python3-xcbgen in the root.
export PYTHON=python3 PYTHONPATH=$root/usr/lib/python3/dist-packages
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-0}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# The runtime paths are those every Linux system uses (/usr/share/X11, /etc, /run, /var).
paths=(--prefix=/usr --sysconfdir=/etc --localstatedir=/var --runstatedir=/run)

# The folder dpkg-source unpacked SOURCE into: its name and upstream version.
source_dir() {
    local upstream=${version[$1]#*:}
    echo "$work/$1-${upstream%-*}"
}

# shellcheck source=scripts/root-components.sh
source "$here/scripts/root-components.sh"
# note_source SOURCE LICENCE-FILE: notes a library built from SOURCE since started, for the
# notice and the bill of materials, and says how long it took.
note_source() {
    note_component "$root" "$1" "$1" "${version[$1]}" "$2"
    say "$1 ${version[$1]}: $((SECONDS - started)) s"
}

# put_packages PACKAGE...: puts Debian's packages into the root as they are, less their shared
# libraries' links (the program links nothing shared), and notes each.
put_packages() {
    local package deb source
    for package in "$@"; do
        deb=$(find debs -name "${package}_*.deb")
        dpkg-deb -x "$deb" "$root"
        find "$root/usr/lib" -name '*.so' -delete
        source=$(dpkg-deb -f "$deb" Source | cut -d' ' -f1)
        note_component "$root" "$package" "${source:-$package}" "${version[$package]}" \
            "$root/usr/share/doc/$package/copyright"
    done
}

put_packages "${packages[@]}"
deb=$(find debs -name "${cursor_font}_*.deb")
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$root" ./usr/include/X11/cursorfont.h \
    "./usr/share/doc/$cursor_font/copyright"
note_component "$root" "$cursor_font" "$(dpkg-deb -f "$deb" Source | cut -d' ' -f1)" \
    "${version[$cursor_font]}" "$root/usr/share/doc/$cursor_font/copyright"
# Debian's libXau and xcb utility libraries call the GNU C library's checked printf functions and
# its stat entry point: a library of their own gives these.
"${cc[@]}" "${flags[@]}" -c "$here/scripts/glibc-entry-points.c" -o glibc-entry-points.o
$AR rcs "$root/usr/lib/libglibc-entry-points.a" glibc-entry-points.o

# libxcb, with only the extensions Qt's X11 platform uses: RandR, Render, Shape, Shm, Sync,
# XFixes, XInput, XKB. Its Debian copyright file is made at build time, as Debian's rules make it.
started=$SECONDS
(
    cd "$(source_dir libxcb)" &&
    ./configure --host=x86_64-linux-musl "${paths[@]}" --enable-static --disable-shared \
        --disable-devel-docs --without-doxygen --disable-composite --disable-damage \
        --disable-dpms --disable-dri2 --disable-dri3 --disable-glx --disable-present \
        --disable-record --disable-resource --disable-screensaver --disable-xf86dri \
        --disable-xinerama --disable-xtest --disable-xv --disable-xvmc &&
    make -j"$jobs" &&
    make install DESTDIR="$root" &&
    cat debian/copyright.debian COPYING >"$work/libxcb.copyright"
) >libxcb.log 2>&1 || { tail -n 30 libxcb.log >&2; fail "libxcb did not build"; }
note_source libxcb "$work/libxcb.copyright"

put_packages "${after_libxcb[@]}"
# pkg-config names the entry points' library wherever a library of Debian's build is linked.
for description in xau xcb-util xcb-image xcb-keysyms xcb-renderutil xcb-icccm; do
    sed -i 's/^Libs: .*/& -lglibc-entry-points/' \
        "$root/usr/lib/x86_64-linux-gnu/pkgconfig/$description.pc"
done

# libxkbcommon: only its X11 part, and only its libraries (not its tests); it reads the keyboard
# descriptions and compose tables of the system it runs on, at the paths Debian and the other
# distributions use.
started=$SECONDS
(
    meson setup xkbcommon-build "$(source_dir libxkbcommon)" "${paths[@]:0:2}" --libdir=lib \
        --default-library=static --buildtype=minsize -Denable-tools=false -Denable-docs=false \
        -Denable-wayland=false -Denable-xkbregistry=false -Denable-x11=true \
        -Dxkb-config-root=/usr/share/X11/xkb -Dxkb-config-extra-path=/etc/xkb \
        -Dx-locale-root=/usr/share/X11/locale &&
    ninja -C xkbcommon-build -j"$jobs" libxkbcommon.a libxkbcommon-x11.a &&
    DESTDIR=$root meson install -C xkbcommon-build --no-rebuild
) >libxkbcommon.log 2>&1 || { tail -n 30 libxkbcommon.log >&2; fail "libxkbcommon did not build"; }
note_source libxkbcommon "$(source_dir libxkbcommon)/debian/copyright"

# libdbus-1 alone, without the bus daemon and its tools (and so without expat, which only the
# daemon reads its configuration with), nor X11's auto-launch: a desktop session names its bus.
started=$SECONDS
(
    cd "$(source_dir dbus)" &&
    EXPAT_CFLAGS=' ' EXPAT_LIBS=' ' ./configure --host=x86_64-linux-musl "${paths[@]}" \
        --enable-static --disable-shared --without-x --disable-systemd --disable-selinux \
        --disable-apparmor --disable-libaudit --disable-tests --disable-asserts \
        --disable-verbose-mode --disable-xml-docs --disable-doxygen-docs --disable-ducktype-docs \
        --with-system-socket=/run/dbus/system_bus_socket &&
    make -C dbus -j"$jobs" libdbus-1.la &&
    make -C dbus install-libLTLIBRARIES install-dbusincludeHEADERS \
        install-nodist_dbusarchincludeHEADERS DESTDIR="$root" &&
    make install-pkgconfigDATA install-cmakeconfigDATA DESTDIR="$root"
) >dbus.log 2>&1 || { tail -n 30 dbus.log >&2; fail "dbus did not build"; }
# Its description asks for DBUS_STATIC_BUILD, which on Linux changes no declaration, and which
# D-Bus's CMake package would hand Qt as the malformed definition "-DDBUS_STATIC_BUILD".
sed -i 's/ *-DDBUS_STATIC_BUILD//' "$root/usr/lib/pkgconfig/dbus-1.pc"
note_source dbus "$(source_dir dbus)/debian/copyright"

# AT-SPI: Qt's bridge to screen readers reads its constants, a header of its own, and links none
# of AT-SPI's libraries (and so none of GLib): its description names that header's folder alone.
cat >"$root/usr/lib/x86_64-linux-gnu/pkgconfig/atspi-2.pc" <<EOF
includedir=/usr/include
Name: atspi
Description: AT-SPI's constants
Version: ${version[libatspi2.0-dev]%%-*}
Cflags: -I\${includedir}/at-spi-2.0
EOF

# libtool's notes name the build's paths and nothing reads them.
find "$root/usr/lib" -name '*.la' -delete
mv -T "$root" "$final"
say "made: $final"
echo "$final"

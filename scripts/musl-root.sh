#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# musl-root.sh: makes the root that the portable program's libraries are built against with clang
# 16 for x86_64-linux-musl, or takes it from its cache, and prints its folder as the last line of
# its output. The root holds musl's C library and headers (Debian's musl-dev), Linux's headers
# (linux-libc-dev), and libunwind, libc++abi and libc++ built as static libraries from Debian's own
# llvm-toolchain-16 source, the very version of clang 16 installed here: libc++abi is merged into
# libc++.a. Their licences and the sources' names and versions are in the root's folder
# zelmora-components, for the notice and the bill of materials.
# The cache lives outside the clone (ZELMORA_CACHE, by default ~/.cache/zelmora) under a key made of
# the packages' versions and this script. Under a lock, what a killed build left is removed; the
# root is made in a temporary folder beside its final place and moved in only when complete. About
# 6 minutes on two idle cores and 1.5 GB of disk while it builds; 60 MB when done.
# Needs: musl-dev, linux-libc-dev, clang-16, lld-16, llvm-16, libclang-rt-16-dev, cmake,
# ninja-build, python3, dpkg-dev, and a deb-src entry for llvm-toolchain-16 (scripts/qt-source.sh
# adds one for Debian's main archive).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/common.sh
source "$here/scripts/common.sh"
need apt-get apt
need dpkg-source dpkg-dev
need cmake cmake
need ninja ninja-build
need python3 python3
llvm=/usr/lib/llvm-16
for tool in clang clang++ ld.lld llvm-ar llvm-ranlib; do
    [ -x "$llvm/bin/$tool" ] \
        || fail "$llvm/bin/$tool is missing (install clang-16, lld-16, llvm-16)"
done
[ -f "$llvm/lib/clang/16/lib/linux/libclang_rt.builtins-x86_64.a" ] \
    || fail "compiler-rt's builtins are missing (install libclang-rt-16-dev)"
musl=/usr/lib/x86_64-linux-musl
[ -f "$musl/rcrt1.o" ] || fail "musl is missing (install musl-dev)"

version_of() { dpkg-query -W -f='${Version}' "$1"; }
# The runtimes are built from the source of the clang that builds everything against them.
llvm_version=$(version_of clang-16)
musl_version=$(version_of musl-dev)
linux_version=$(version_of linux-libc-dev)
key=$({
    echo "$llvm_version $musl_version $linux_version"
    cat "$here/scripts/musl-root.sh" "$here/scripts/root-components.sh"
} | sha256sum | cut -c1-16)

cache=${ZELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora}
final=$cache/musl-root-$key
mkdir -p "$cache"
exec 9>"$cache/musl-root.lock"
flock 9
if [ -f "$final/zelmora-components/llvm-toolchain-16" ]; then
    say "cached: $final"
    echo "$final"
    exit 0
fi
rm -rf "$cache"/musl-root-build.* "$final"

work=$(mktemp -d "$cache/musl-root-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
started=$SECONDS
say "making the musl root in $root"

# shellcheck source=scripts/root-components.sh
source "$here/scripts/root-components.sh"
# musl: its headers, start files and static libraries, all in the root's /usr; then Linux's
# headers, which musl's own include, the architecture's asm folder under its generic name.
mkdir -p "$root/usr/lib" "$root/usr/include"
cp -a /usr/include/x86_64-linux-musl/. "$root/usr/include/"
cp -a "$musl"/*.o "$musl"/*.a "$root/usr/lib/"
note_component "$root" musl musl "$musl_version" /usr/share/doc/musl-dev/copyright
for folder in asm-generic linux misc mtd rdma sound video xen; do
    [ ! -d "/usr/include/$folder" ] || cp -a "/usr/include/$folder" "$root/usr/include/"
done
cp -a /usr/include/x86_64-linux-gnu/asm "$root/usr/include/asm"
note_component "$root" linux-libc-dev linux "$linux_version" \
    /usr/share/doc/linux-libc-dev/copyright

cd "$work"
say "fetching llvm-toolchain-16 $llvm_version"
apt-get source --only-source llvm-toolchain-16="$llvm_version" >source.log 2>&1 \
    || { tail -n 30 source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'llvm-toolchain-16-*' | head -n 1)
rm -f ./*.tar.* ./*.dsc
say "fetched and unpacked in $((SECONDS - started)) s"

# Static runtimes for static position-independent programs: every object is position-independent,
# each function and datum in a section of its own, the build folder's name kept out of them.
# compiler-rt's builtins stand in for libgcc. Only the libraries are built: no tests, no docs.
# Checks for functions of the C library link nothing here (the libraries are not there yet), so
# the one whose answer differs on musl is given: musl has no __cxa_thread_atexit_impl, and
# libc++abi then runs thread_local destructors itself.
flags="-ffunction-sections -fdata-sections -ffile-prefix-map=$work=."
cmake -S "$source_dir/runtimes" -B build -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=x86_64 -DCMAKE_SYSROOT="$root" \
    -DCMAKE_C_COMPILER="$llvm/bin/clang" -DCMAKE_CXX_COMPILER="$llvm/bin/clang++" \
    -DCMAKE_ASM_COMPILER="$llvm/bin/clang" -DCMAKE_C_COMPILER_TARGET=x86_64-linux-musl \
    -DCMAKE_CXX_COMPILER_TARGET=x86_64-linux-musl -DCMAKE_ASM_COMPILER_TARGET=x86_64-linux-musl \
    -DCMAKE_AR="$llvm/bin/llvm-ar" -DCMAKE_RANLIB="$llvm/bin/llvm-ranlib" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_INSTALL_PREFIX=/usr \
    -DLLVM_ENABLE_RUNTIMES="libunwind;libcxxabi;libcxx" -DLLVM_INCLUDE_TESTS=OFF \
    -DLLVM_INCLUDE_DOCS=OFF -DLIBUNWIND_ENABLE_SHARED=OFF -DLIBUNWIND_USE_COMPILER_RT=ON \
    -DLIBUNWIND_ENABLE_ASSERTIONS=OFF -DLIBUNWIND_INCLUDE_TESTS=OFF -DLIBUNWIND_INCLUDE_DOCS=OFF \
    -DLIBCXXABI_ENABLE_SHARED=OFF -DLIBCXXABI_USE_LLVM_UNWINDER=ON -DLIBCXXABI_USE_COMPILER_RT=ON \
    -DLIBCXXABI_ENABLE_ASSERTIONS=OFF -DLIBCXXABI_INCLUDE_TESTS=OFF \
    -DLIBCXXABI_HAS_CXA_THREAD_ATEXIT_IMPL=OFF -DLIBCXX_ENABLE_SHARED=OFF \
    -DLIBCXX_HAS_MUSL_LIBC=ON -DLIBCXX_CXX_ABI=libcxxabi -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON \
    -DLIBCXX_USE_COMPILER_RT=ON -DLIBCXX_INCLUDE_TESTS=OFF -DLIBCXX_INCLUDE_BENCHMARKS=OFF \
    -DLIBCXX_INCLUDE_DOCS=OFF \
    >configure.log 2>&1 || { tail -n 40 configure.log >&2; exit 1; }
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >build.log 2>&1 \
    || { tail -n 40 build.log >&2; exit 1; }
DESTDIR=$root cmake --install build >install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
for library in libunwind libc++abi libc++; do
    [ -f "$root/usr/lib/$library.a" ] || fail "$library.a was not built"
done
note_component "$root" llvm-toolchain-16 llvm-toolchain-16 "$llvm_version" \
    "$source_dir/debian/copyright"
rm -rf build "${source_dir:?}"
mv -T "$root" "$final"
say "made in $((SECONDS - started)) s: $final"
echo "$final"

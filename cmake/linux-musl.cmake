# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Building the portable Linux program and its static Qt with clang 16 for x86_64-linux-musl against
# the root that scripts/portable-root.sh makes (ZELMORA_SYSROOT): musl, libc++, libc++abi and
# libunwind, and the static X, xkbcommon and D-Bus libraries. Headers, libraries and pkg-config's
# descriptions are all taken from there, the tools from this machine. Every program is one static
# position-independent executable: no loader, no library of the system's, and its address still
# chosen at random when it starts; compiler-rt's builtins stand in for libgcc.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-16.cmake)

if(NOT EXISTS "${ZELMORA_SYSROOT}/usr/lib/libc++.a")
    message(FATAL_ERROR "ZELMORA_SYSROOT names no musl root: scripts/portable-root.sh makes one")
endif()
set(CMAKE_SYSROOT ${ZELMORA_SYSROOT})
set(target x86_64-linux-musl)
set(CMAKE_C_COMPILER_TARGET ${target})
set(CMAKE_CXX_COMPILER_TARGET ${target})
# The root's libc++ headers, not those LLVM 16 may have installed here for the GNU C library.
set(CMAKE_C_FLAGS_INIT "${clangCompileFlags} -fPIE")
set(CMAKE_CXX_FLAGS_INIT
    "${clangCompileFlags} -fPIE -nostdinc++ -isystem ${CMAKE_SYSROOT}/usr/include/c++/v1")
# (Links see the compile flags too, -nostdinc++ among them, which they have no use for.)
set(runtimeFlags
    "--rtlib=compiler-rt --unwindlib=libunwind -stdlib=libc++ -Wno-unused-command-line-argument")
# Functions of the same code whose address nothing takes are kept once (lld reads which addresses
# are taken from clang's objects, and takes every address in another compiler's as taken).
set(CMAKE_EXE_LINKER_FLAGS_INIT "${clangLinkFlags} ${runtimeFlags} -static-pie -Wl,--icf=safe")
foreach(kind SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "${clangLinkFlags} ${runtimeFlags}")
endforeach()

# Every library is static: pkg-config names what each needs in turn (libxcb's libXau, for one).
# Qt's find modules for xcb take its libraries alone: every link gets what those need, libxcb's
# libXau, libxcb-image's libxcb-util and the GNU C library entry points of Debian's static
# archives (scripts/glibc-entry-points.c). lld takes from an archive whatever is still missing,
# wherever the archive stands on the command line.
set(PKG_CONFIG_ARGN --static)
set(neededLibraries x86_64-linux-gnu/libxcb-util.a x86_64-linux-gnu/libXau.a
    libglibc-entry-points.a)
list(TRANSFORM neededLibraries PREPEND ${CMAKE_SYSROOT}/usr/lib/)
string(JOIN " " CMAKE_C_STANDARD_LIBRARIES_INIT ${neededLibraries})
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT ${CMAKE_C_STANDARD_LIBRARIES_INIT})
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(descriptions /usr/lib/pkgconfig /usr/lib/x86_64-linux-gnu/pkgconfig /usr/share/pkgconfig)
list(TRANSFORM descriptions PREPEND ${CMAKE_SYSROOT})
string(REPLACE ";" ":" descriptions "${descriptions}")
set(ENV{PKG_CONFIG_LIBDIR} ${descriptions})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

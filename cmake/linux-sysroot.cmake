# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Building the portable Linux program with clang 16 against the Debian 11 root that
# scripts/debian11-sysroot.sh makes (ZELMORA_SYSROOT): its C library (2.31), C++ library and X11
# headers, and the static libraries it holds; headers, libraries and pkg-config's descriptions are
# all taken from there, the tools from this machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-16.cmake)

if(NOT IS_DIRECTORY "${ZELMORA_SYSROOT}/usr/include")
    message(FATAL_ERROR "ZELMORA_SYSROOT names no root: scripts/debian11-sysroot.sh makes one")
endif()
set(CMAKE_SYSROOT ${ZELMORA_SYSROOT})
set(target x86_64-linux-gnu)
set(CMAKE_C_COMPILER_TARGET ${target})
set(CMAKE_CXX_COMPILER_TARGET ${target})
set(CMAKE_C_FLAGS_INIT "${clangCompileFlags}")
set(CMAKE_CXX_FLAGS_INIT "${clangCompileFlags}")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "${clangLinkFlags}")
endforeach()

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(descriptions /usr/local/lib/pkgconfig /usr/lib/${target}/pkgconfig /usr/share/pkgconfig)
list(TRANSFORM descriptions PREPEND ${CMAKE_SYSROOT})
string(REPLACE ";" ":" descriptions "${descriptions}")
set(ENV{PKG_CONFIG_LIBDIR} ${descriptions})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

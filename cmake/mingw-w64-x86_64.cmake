# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Cross-compiling for 64-bit Windows with clang 16 in MinGW mode, against Debian's MinGW-w64
# runtime and the C++ library of its GCC with POSIX threads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-16.cmake)

set(target x86_64-w64-mingw32)
set(CMAKE_C_COMPILER_TARGET ${target})
set(CMAKE_CXX_COMPILER_TARGET ${target})
set(CMAKE_RC_COMPILER ${target}-windres)

# clang does not take Debian's folder name "12-posix" for a GCC version, so it is told where that
# GCC's C++ headers, start files and libraries are. That C++ library keeps its thread-local data
# in emulated storage, compares type_info objects by name out of line (as GCC says for MinGW and
# clang does not: an inline comparison would clash with the library's own), and its threads are
# winpthreads', which clang's driver does not link.
file(GLOB gccFolders LIST_DIRECTORIES true /usr/lib/gcc/${target}/*-posix)
list(SORT gccFolders COMPARE NATURAL ORDER DESCENDING)
list(GET gccFolders 0 gccFolder)
if(NOT IS_DIRECTORY ${gccFolder}/include/c++)
    message(FATAL_ERROR "MinGW-w64's C++ library is missing (install g++-mingw-w64-x86-64-posix)")
endif()
set(cxxHeaders "-stdlib++-isystem ${gccFolder}/include/c++")
string(APPEND cxxHeaders " -stdlib++-isystem ${gccFolder}/include/c++/${target}")
string(APPEND cxxHeaders " -stdlib++-isystem ${gccFolder}/include/c++/backward")
set(CMAKE_C_FLAGS_INIT "${clangCompileFlags} -femulated-tls")
set(CMAKE_CXX_FLAGS_INIT "${clangCompileFlags} ${cxxHeaders} -femulated-tls")
string(APPEND CMAKE_CXX_FLAGS_INIT " -D__GXX_TYPEINFO_EQUALITY_INLINE=0 -D__GXX_MERGED_TYPEINFO_NAMES=0")
# A release is optimised for size: the program is a small one-window tool.
set(CMAKE_C_FLAGS_RELEASE_INIT "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-Os -DNDEBUG")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT
        "${clangLinkFlags} -B${gccFolder} -L${gccFolder} -femulated-tls -pthread")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The compiler and linker of the bundled builds (the Windows program, the portable Linux one):
# Debian's clang 16 and lld 16, taken from LLVM 16's own folder. Debian's plain ld.lld is lld 14,
# which cannot read clang 16's objects, and a clang run as /usr/bin/clang-16 would find that one.
# Each function and datum gets a section of its own, and the linker drops those nothing reaches.
set(llvmFolder /usr/lib/llvm-16/bin)
foreach(tool clang clang++ ld.lld llvm-ar llvm-ranlib llvm-nm llvm-objcopy llvm-dlltool)
    if(NOT EXISTS ${llvmFolder}/${tool})
        message(FATAL_ERROR "${llvmFolder}/${tool} is missing (install clang-16, lld-16, llvm-16)")
    endif()
endforeach()
set(CMAKE_C_COMPILER ${llvmFolder}/clang)
set(CMAKE_CXX_COMPILER ${llvmFolder}/clang++)
set(CMAKE_AR ${llvmFolder}/llvm-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${llvmFolder}/llvm-ranlib CACHE FILEPATH "")
set(CMAKE_NM ${llvmFolder}/llvm-nm CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${llvmFolder}/llvm-objcopy CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${llvmFolder}/llvm-dlltool CACHE FILEPATH "")

# The toolchain files that include this one start their flags from these (CMake reads a toolchain
# file more than once, so they set their flags rather than add to them).
set(clangCompileFlags "-ffunction-sections -fdata-sections")
set(clangLinkFlags "-fuse-ld=lld --ld-path=${llvmFolder}/ld.lld -Wl,--gc-sections")

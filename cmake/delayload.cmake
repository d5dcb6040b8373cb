# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Windows loads every library a program imports before the program starts, and Qt imports some
# it calls only on paths a start never takes: file permissions (authz), sockets and the host name
# (ws2_32), the user's profile folder (userenv), sounds and fine timers (winmm), session details
# (wtsapi32), the program that opens an address (shlwapi) and the OLE types a screen reader's
# questions are answered in (oleaut32). The programs built here load each of them at its first
# call instead, through lld's own delay loading: it needs import libraries of LLVM's short form,
# made here by llvm-dlltool from the system's import library of the same name and found first, and
# MinGW-w64's delay-load helper (libdelayimp).
set(delayLoadedLibraries authz oleaut32 shlwapi userenv winmm ws2_32 wtsapi32)

set(delayImportFolder ${CMAKE_BINARY_DIR}/delay-import)
file(MAKE_DIRECTORY ${delayImportFolder})
foreach(library IN LISTS delayLoadedLibraries)
    find_library(systemImport_${library} NAMES lib${library}.a REQUIRED NO_CACHE)
    execute_process(COMMAND ${CMAKE_NM} --defined-only ${systemImport_${library}}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    # The import library's pointers to the functions (" I __imp_Name") name what the DLL exports.
    string(REGEX MATCHALL " I __imp_[^\n]+" pointers "${symbols}")
    list(TRANSFORM pointers REPLACE " I __imp_" "")
    list(REMOVE_DUPLICATES pointers)
    list(JOIN pointers "\n" exports)
    file(WRITE ${delayImportFolder}/${library}.def "LIBRARY ${library}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} -m i386:x86-64 -d ${library}.def
        -l lib${library}.a
        WORKING_DIRECTORY ${delayImportFolder} COMMAND_ERROR_IS_FATAL ANY)
    add_link_options(LINKER:-Xlink=-delayload:${library}.dll)
endforeach()
# The folder is named from the build folder, where Ninja runs every link, so that no link names a
# path that differs between clones.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    message(FATAL_ERROR "The Windows build needs Ninja (cmake -G Ninja)")
endif()
add_link_options(-Ldelay-import)
link_libraries(delayimp)

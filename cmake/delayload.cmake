# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
#
# Windows loads every library a program imports before the program starts, and Qt imports some
# it calls only on paths a start never takes: file permissions (authz), sockets and the host name
# (ws2_32), the user's profile folder (userenv), sounds and fine timers (winmm), session details
# (wtsapi32), the program that opens an address (shlwapi) and the OLE types a screen reader's
# questions are answered in (oleaut32). The programs built here load each of them at its first
# call instead: their link takes a delay-import library made here from the system's import library
# of the same name, and finds it first.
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
    # dlltool names the library's members and symbols after the path it is given: a name alone,
    # so that the library is the same in any build folder.
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${library}.def --dllname ${library}.dll
        --output-delaylib lib${library}.a
        WORKING_DIRECTORY ${delayImportFolder} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The folder is named from the build folder, where Ninja runs every link: GNU ld orders the import
# tables by their libraries' paths, and an absolute one would order them otherwise elsewhere.
if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    message(FATAL_ERROR "The Windows build needs Ninja (cmake -G Ninja)")
endif()
add_link_options(-Ldelay-import)

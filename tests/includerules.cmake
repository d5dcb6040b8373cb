# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The one-way rule between the program's folders, run by CTest as
# cmake -DSOURCE_DIR=<the sources' top folder> -P includerules.cmake: the core (layout/) includes
# nothing of Qt or either window, and the Windows window (win32/) nothing of Qt or the Qt window.
# Fails naming every include that breaks it.

# Every include of the folder's sources, as "file: included" pairs.
function(includes_of folder result)
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        message(FATAL_ERROR "no sources in ${SOURCE_DIR}/${folder}")
    endif()
    set(found)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" included
                "${line}")
            cmake_path(GET source FILENAME name)
            list(APPEND found "${folder}/${name}: ${included}")
        endforeach()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

set(broken)
includes_of(layout layoutIncludes)
foreach(entry IN LISTS layoutIncludes)
    if(entry MATCHES ": (.*/)?(window|win32)/|: ui_")
        list(APPEND broken "${entry} (the core knows no window)")
    endif()
    if(entry MATCHES ": (Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z_]+\\.h)$")
        list(APPEND broken "${entry} (the core is standard C++ alone, without Qt)")
    endif()
endforeach()
includes_of(win32 win32Includes)
foreach(entry IN LISTS win32Includes)
    if(entry MATCHES ": (.*/)?window/|: ui_|: (Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z_]+\\.h)$")
        list(APPEND broken "${entry} (the Windows window is built on Windows' controls alone)")
    endif()
endforeach()

if(broken)
    list(JOIN broken "\n  " lines)
    message(FATAL_ERROR "Includes against the one-way rule:\n  ${lines}")
endif()
message(STATUS "layout, window and win32 include one way")

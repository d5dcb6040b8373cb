# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Run by the install before it installs any file: writes the folders that the install is about to
# create, deepest first, beside CMake's list of installed files (install_folders.txt beside
# install_manifest.txt), for `xargs rmdir` to remove after the files.
# ZELMORA_INSTALL_FOLDERS: the folders the files go into, relative to the prefix.
# ZELMORA_NOTE_FOLDER: the build folder, where the note goes.

if(CMAKE_INSTALL_COMPONENT)
    set(note "${ZELMORA_NOTE_FOLDER}/install_folders_${CMAKE_INSTALL_COMPONENT}.txt")
else()
    set(note "${ZELMORA_NOTE_FOLDER}/install_folders.txt")
endif()

# What an earlier install from this build folder created stays noted while it exists, so that
# installing twice does not make the second install's note forget those folders.
set(created "")
if(EXISTS "${note}")
    file(STRINGS "${note}" earlier)
    foreach(folder IN LISTS earlier)
        if(IS_DIRECTORY "${folder}")
            list(APPEND created "${folder}")
        endif()
    endforeach()
endif()

foreach(relative IN LISTS ZELMORA_INSTALL_FOLDERS)
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${relative}")
    while(NOT EXISTS "${folder}")
        list(APPEND created "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()

# A folder's path begins with its parent's, so the reverse order of the paths puts every folder
# before its parent.
list(REMOVE_DUPLICATES created)
list(SORT created ORDER DESCENDING)
list(JOIN created "\n" lines)
if(lines)
    string(APPEND lines "\n")
endif()
file(WRITE "${note}" "${lines}")

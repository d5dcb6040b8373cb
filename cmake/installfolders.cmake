# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# Uninstalling from the build folder removes the folders that installing created, and only those:
# before any file is installed, the install notes which of the folders it fills, and of their
# parents, do not exist yet. A folder that was there before, such as an empty /usr/local/bin,
# stays. Included before any other install rule, so that its note is taken first.

# The folders the files install into, relative to the prefix.
set(iconFolder ${PROJECT_SOURCE_DIR}/packaging/linux/icons/hicolor)
file(GLOB iconSizes LIST_DIRECTORIES true RELATIVE ${iconFolder} ${iconFolder}/*)
set(folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
foreach(size IN LISTS iconSizes ITEMS scalable)
    list(APPEND folders ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

install(CODE "set(ZELMORA_INSTALL_FOLDERS \"${folders}\")
set(ZELMORA_NOTE_FOLDER \"${CMAKE_BINARY_DIR}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/noteinstallfolders.cmake\")")

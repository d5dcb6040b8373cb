// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The icon the program's windows show, on Linux: the one compiled into the program, and the desktop
// entry's.
#include "window/windowicon.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "window/programicon.xpm"

void useProgramIcon()
{
    QApplication::setWindowIcon(QIcon(QPixmap(programIcon)));
    // Task bars and docks find the desktop entry, and the icon it names, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_ID));
}

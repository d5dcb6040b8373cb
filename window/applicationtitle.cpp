// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The application title, taken from the executable's file name.
#include "window/applicationtitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString titleFromFileName(const QString &fileName)
{
    const QString title = fileName.section(u'.', 0, 0);
    return title.left(1) + title.mid(1).toLower();
}

QString applicationTitle()
{
    return titleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

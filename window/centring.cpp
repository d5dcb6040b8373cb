// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Showing a window centred on its screen.
#include "window/centring.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

void showCentered(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen));
    window->show();
}

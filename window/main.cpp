// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Program entry: prepare the application, create the main window, run until it closes.
#include <QApplication>

#include "window/application.h"
#include "window/centring.h"
#include "window/tpanelzelmora.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    initializeApplication();
    TPanelzelmora window;
    showCentered(&window);
    return application.exec();
}

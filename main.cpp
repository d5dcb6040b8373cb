// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Program entry: prepare the application, create the main window, run until it closes.
#include <QApplication>

#include <memory>

#include "window/application.h"
#include "window/centring.h"
#include "window/display.h"
#include "window/faces.h"
#include "window/mainwindow.h"

int main(int argc, char *argv[])
{
    // The program takes no arguments: Qt sees only its name, so that none of Qt's own options
    // (-platform, -style, -geometry, -title, -reverse) changes it. Qt's environment variables
    // still apply.
    int qtArgc = argc > 0 ? 1 : 0;
    chooseFaceFolder();
    const std::unique_ptr<QApplication> application = createApplication(qtArgc, argv);
    initializeApplication();
    MainWindow window;
    showCentered(&window);
    return application->exec();
}

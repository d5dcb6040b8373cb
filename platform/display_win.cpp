// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, on Windows: its desktop always is a display.
#include "platform/display.h"

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

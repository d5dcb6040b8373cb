// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, on Windows: its desktop always is a display.
#include "platform/display.h"

QString chooseDisplay()
{
    return QString();
}

void releaseDisplay() { }

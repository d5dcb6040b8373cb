// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, chosen before the application starts.
#pragma once

#include <QString>

// Chooses the platform Qt shows the window on. Where none can show it, returns why, in one line for
// the user: Qt itself would end the program with an abort. Empty where the window can be shown.
QString chooseDisplay();

// Lets go of the connection the choice made to the display, once Qt has one of its own: an X server
// whose last client leaves starts afresh, and refuses connections meanwhile, Qt's among them.
void releaseDisplay();

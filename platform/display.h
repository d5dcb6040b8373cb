// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, chosen before the application starts.
#pragma once

#include <QString>

// Chooses the platform Qt shows the window on. Where none can show it, returns why, in one line for
// the user: Qt itself would end the program with an abort. Empty where the window can be shown.
QString chooseDisplay();

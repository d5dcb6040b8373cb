// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Whether there is a display to open the window on, on Windows: its desktop always is one.
#include "platform/display.h"

bool displayAvailable()
{
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Whether there is a display to open the window on, asked before the application starts.
#pragma once

// False where the window could not be shown at all; Qt would end the program with an abort.
bool displayAvailable();

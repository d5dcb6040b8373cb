// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The icon the program's windows show.
#pragma once

// Gives the application's windows the program's icon, and names the desktop entry that task bars
// show them by.
void useProgramIcon();

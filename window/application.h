// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the application sets up before its window is created.
#pragma once

// Prepares the application before the window is created: the default face, the toolkit's own
// words in Russian, the window icon and the name of the desktop entry.
void initializeApplication();

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Showing a window centred on its screen.
#pragma once

class QWidget;

// Shows the window centred on its screen.
void showCentered(QWidget *window);

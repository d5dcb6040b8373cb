// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window's frame: a maximise box, and edges that do not resize it where the system allows.
#pragma once

class QWidget;

// Gives the window's frame a maximise box without a sizing border, before the window is shown.
void keepMaximiseWithoutSizingBorder(QWidget *window);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window's frame under X window managers: maximise, with its minimum size at the edges.
#include "platform/sizing.h"

// X window managers offer maximise only to windows they may resize, and withdraw it when the
// resize function is withheld: the window keeps the size hints Qt derives from its minimum size,
// so that its edges can only enlarge it, which shows more of the silver area.
void keepMaximiseWithoutSizingBorder(QWidget *) { }

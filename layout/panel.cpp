// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The layout logic's reference to the window's controls.
#include "layout/panel.h"

PanelControls *Panel = nullptr;

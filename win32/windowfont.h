// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The face every control of the window is drawn in.
#pragma once

#include "win32/gdiobject.h"

// The window's face at 8 points for a screen of the given dots per inch: "MS Sans Serif" where
// that face scales, else Windows' own scalable face of the same metrics.
GdiObject<HFONT> createWindowFont(int dpi);

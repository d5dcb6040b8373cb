// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Labels whose new text screen readers read as it comes, where the system has no announcements.
#pragma once

#include <windows.h>

// Marks the label as a polite live region, where the system keeps such marks for controls.
void markAsLiveRegion(HWND label);

// Tells screen readers that the live region's text has changed.
void tellLiveRegionChanged(HWND label);

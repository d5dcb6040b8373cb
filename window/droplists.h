// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The form's drop-down lists: lines of the height it stores, the wheel only while focused.
#pragma once

class QWidget;

// Gives each list with an itemHeight its lines of that height, and lets the wheel change a list's
// choice only while that list has the focus.
void applyDropDownLists(QWidget *window);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Labels that take the width of their text.
#pragma once

class QWidget;

// Gives each label marked autoSize the width of its text, as the form asks.
void applyAutoSize(QWidget *window);

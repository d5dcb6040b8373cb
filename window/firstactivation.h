// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's first activation.
#pragma once

#include <functional>

class QWidget;

// Calls the handler once, on the window's first activation.
void onFirstActivation(QWidget *window, const std::function<void()> &handler);

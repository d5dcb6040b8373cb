// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's first activation and the handler bound to it.
#pragma once

#include <functional>

#include "platform/errorbox.h"

class QWidget;

// Calls the handler once, on the window's first activation.
void onFirstActivation(QWidget *window, const std::function<void()> &handler);

template <class Window>
void bindFirstActivation(Window *window, void (Window::*handler)(QObject *))
{
    onFirstActivation(window, [=] { runHandler(window, [=] { (window->*handler)(window); }); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The error box, and the binding of clicks to handlers whose errors it shows.
#pragma once

#include <QAbstractButton>

#include <functional>

// The title the program's file name gives it: the caption of the error box.
QString applicationTitle();

// The standard error box: the message with a full stop, the error icon, OK, the application title.
void showErrorBox(QWidget *window, const QString &message);

// Runs a handler; whatever escapes it is shown in the error box before it can reach Qt's code: a
// standard exception with its own message, anything else with a plain one.
void runHandler(QWidget *window, const std::function<void()> &handler);

template <class Window>
void bindClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [=] { runHandler(window, [=] { (window->*handler)(); }); });
}

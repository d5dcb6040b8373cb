// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The small platform layer: what the program expects of its application framework and Qt lacks.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>

#include <exception>
#include <functional>

// The face asked for where it is installed; otherwise, where Linux desktops lack the window's face,
// one with Cyrillic glyphs and close metrics in the same size and style.
QFont availableFace(const QFont &requested);

// From now on, a face the window is given that is missing here is replaced by the available one
// at once, before any of its controls lays out text in it.
void useAvailableFaces(QWidget *window);

// Prepares the application before the window is created: the default face, the toolkit's own
// words in Russian, and the window icon.
void initializeApplication();

// The executable's file name without folder, cut at its first full stop, later letters in lower case.
QString titleFromFileName(const QString &fileName);
QString applicationTitle();

// The standard error box: the message with a full stop, the error icon, OK, the application title.
void showErrorBox(QWidget *window, const std::exception &error);

// Runs a handler; an error that escapes it is shown in the error box before it can reach Qt's code.
void runHandler(QWidget *window, const std::function<void()> &handler);

// Calls the handler once, on the window's first activation.
void onFirstActivation(QWidget *window, const std::function<void()> &handler);

// Gives each label marked autoSize the width of its text, as the form asks.
void applyAutoSize(QWidget *window);

// Shows the window centred on its screen.
void showCentered(QWidget *window);

template <class Window>
void bindClick(QAbstractButton *button, Window *window, void (Window::*handler)(QObject *))
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [=] { runHandler(window, [=] { (window->*handler)(button); }); });
}

template <class Window>
void bindFirstActivation(Window *window, void (Window::*handler)(QObject *))
{
    onFirstActivation(window, [=] { runHandler(window, [=] { (window->*handler)(window); }); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Whether there is a display to open the window on, on Linux: an X or Wayland display named.
#include "platform/display.h"

#include <QByteArray>
#include <QtGlobal>

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("xcb"))
        return x;
    // Any other platform named finds a screen of its own: offscreen, VNC, a frame buffer.
    if (!platform.isEmpty())
        return true;
    return x || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

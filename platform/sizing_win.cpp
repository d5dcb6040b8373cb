// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window's frame on Windows: a maximise box without a sizing border.
#include "platform/sizing.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

void keepMaximiseWithoutSizingBorder(QWidget *window)
{
    // Only the Windows platform's window ids are window handles: off screen (the tests) they are
    // counters, which may name another thread's window and block on it.
    if (QGuiApplication::platformName() != u"windows")
        return;
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, (style & ~LONG_PTR(WS_THICKFRAME)) | WS_MAXIMIZEBOX);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

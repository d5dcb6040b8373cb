// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's words for what has just happened in it, said once by screen readers.
#pragma once

#include <windows.h>

#include <string_view>

// Has screen readers say the text once, without moving the focus, as a notification raised from
// the window. Returns false where the system has no notifications (before Windows 10 1709).
bool announce(HWND window, std::string_view text);

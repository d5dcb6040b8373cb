// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The error box, and the application title it carries.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The executable's file name without its folder, cut at its first full stop, each later letter in
// lower case.
std::wstring applicationTitle();

// Shows the message with a full stop added in Windows' error box, over the window, which takes no
// input until OK is pressed.
void showErrorBox(HWND window, std::string_view message);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The Windows start-up floor: a plain Win32 window of the main window's client size, with no
// toolkit at all; what no program that shows such a window can go below.
#include "win32frame.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return win32frame::run(win32frame::create(instance, L"ZelmoraFloor", L"Floor"), showCommand);
}

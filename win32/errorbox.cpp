// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The error box, and the application title it carries.
#include "win32/errorbox.h"

#include "layout/applicationtitle.h"
#include "win32/widetext.h"

std::wstring applicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    const std::wstring fileName = path.substr(path.find_last_of(L"\\/") + 1);
    return toWide(titleFromFileName(toUtf8(fileName)));
}

void showErrorBox(HWND window, std::string_view message)
{
    const std::wstring text = toWide(message) + L'.';
    MessageBoxW(window, text.c_str(), applicationTitle().c_str(), MB_ICONERROR | MB_OK);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// controltext.exe TITLE [X Y...]: prints, one line each in UTF-8, the text of the control shown at
// each point of the client area of the top-level window titled TITLE, or without points the text
// of each of its shown controls in their order: what the window shows, read from another process
// as a test of the real program reads what no user can copy (the message labels, the error box).
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// The control's text, asked of it as a screen reader asks: WM_GETTEXT crosses processes.
std::wstring controlText(HWND control)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

void writeLine(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string line(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), line.data(), size, nullptr,
                        nullptr);
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), DWORD(line.size()), &written, nullptr);
}

struct Search
{
    const wchar_t *title;
    HWND found;
};

// FindWindowW would take "zelmora" for "Zelmora": titles are compared case for case here.
BOOL CALLBACK matchTitle(HWND window, LPARAM search)
{
    auto *looking = reinterpret_cast<Search *>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (!IsWindowVisible(window) || std::wcscmp(title, looking->title) != 0)
        return TRUE;
    looking->found = window;
    return FALSE;
}

BOOL CALLBACK writeShownControl(HWND control, LPARAM window)
{
    if (GetParent(control) == reinterpret_cast<HWND>(window) && IsWindowVisible(control))
        writeLine(controlText(control));
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2 || argc % 2 != 0) {
        writeLine(L"usage: controltext.exe TITLE [X Y...]");
        return 2;
    }
    Search search{ argv[1], nullptr };
    EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
    HWND window = search.found;
    if (!window)
        return 1;
    if (argc == 2) {
        EnumChildWindows(window, writeShownControl, reinterpret_cast<LPARAM>(window));
        return 0;
    }
    for (int at = 2; at + 1 < argc; at += 2) {
        const POINT point{ std::wcstol(argv[at], nullptr, 10),
                           std::wcstol(argv[at + 1], nullptr, 10) };
        HWND control = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
        if (!control || control == window)
            return 1;
        writeLine(controlText(control));
    }
    return 0;
}

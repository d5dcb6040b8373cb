// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Answers the error box that one click may open: a hook of the test's thread, set for that click
// alone, reads the box as it opens and presses its OK.
#pragma once

#include <windows.h>

#include <string>

#include "windowdriver.h"

struct ErrorBoxAnswer
{
    bool shown = false;
    std::wstring caption;
    std::wstring text;
    // Whether it offers OK alone, and shows an icon.
    bool okAlone = false;
    bool icon = false;
};

namespace errorboxanswer {

inline ErrorBoxAnswer *current = nullptr;

inline BOOL CALLBACK noteIcon(HWND control, LPARAM found)
{
    if ((GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON
        && SendMessageW(control, STM_GETICON, 0, 0))
        *reinterpret_cast<bool *>(found) = true;
    return TRUE;
}

inline bool showsIcon(HWND box)
{
    bool found = false;
    EnumChildWindows(box, noteIcon, reinterpret_cast<LPARAM>(&found));
    return found;
}

inline LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam)
{
    const auto box = reinterpret_cast<HWND>(wParam);
    wchar_t boxClass[16] = {};
    if (code == HCBT_ACTIVATE && current && !current->shown && GetClassNameW(box, boxClass, 16)
        && lstrcmpW(boxClass, L"#32770") == 0) {
        current->shown = true;
        current->caption = windowText(box);
        // A message box's text is its static control of id 0xffff.
        current->text = windowText(GetDlgItem(box, 0xffff));
        current->okAlone = GetDlgItem(box, IDOK) && !GetDlgItem(box, IDCANCEL)
                && !GetDlgItem(box, IDYES) && !GetDlgItem(box, IDNO);
        current->icon = showsIcon(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace errorboxanswer

inline ErrorBoxAnswer clickAnsweringErrorBox(WindowDriver &driver, int buttonId)
{
    ErrorBoxAnswer answer;
    errorboxanswer::current = &answer;
    HHOOK hook = SetWindowsHookExW(WH_CBT, errorboxanswer::watch, nullptr, GetCurrentThreadId());
    driver.click(buttonId);
    UnhookWindowsHookEx(hook);
    errorboxanswer::current = nullptr;
    return answer;
}

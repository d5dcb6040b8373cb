// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The native start-up floor: the main window built from the system's own controls (user32's
// STATIC, EDIT, COMBOBOX and BUTTON classes) with the same captions in the same places, in
// MS Sans Serif 8, and no toolkit: what a native tool with this window costs to start.
#include "win32frame.h"

namespace {

struct Control
{
    const wchar_t *className;
    const wchar_t *text;
    DWORD style;
    DWORD extendedStyle;
    int x, y, width, height;
};

constexpr DWORD child = WS_CHILD | WS_VISIBLE;
constexpr DWORD memo = child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;

// The main window's controls; those of the sheets' frame are placed in the window, the frame
// being a plain group box here.
constexpr Control controls[] = {
    { L"BUTTON", L"", child | BS_GROUPBOX, 0, 232, 8, 473, 441 },
    { L"STATIC", L"Введите количество страниц:", child, 0, 0, 8, 150, 13 },
    { L"EDIT", L"", child | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 1, 24, 48,
      21 },
    { L"STATIC", L"Выберите количество страниц в буклете", child, 0, 0, 56, 207, 13 },
    // A drop-down list's height includes its open list.
    { L"COMBOBOX", L"", child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 1, 72, 40, 200 },
    { L"STATIC", L"", child, 0, 1, 96, 224, 13 },
    { L"STATIC", L"", child, 0, 1, 112, 224, 13 },
    { L"STATIC", L"", child, 0, 1, 128, 224, 13 },
    { L"BUTTON", L"Разложить всю книгу", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 96, 208, 131, 25 },
    { L"BUTTON", L"Разложить по буклетам", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 96, 240, 131,
      25 },
    { L"BUTTON", L"Очистить", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 8, 424, 75, 25 },
    { L"BUTTON", L"Выход", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 152, 424, 75, 25 },
    { L"STATIC", L"1-я сторона листов", child, 0, 240, 16, 97, 13 },
    { L"STATIC", L"2-я сторона листов", child, 0, 240, 232, 97, 13 },
    { L"EDIT", L"", memo, WS_EX_CLIENTEDGE, 240, 32, 457, 193 },
    { L"EDIT", L"", memo, WS_EX_CLIENTEDGE, 240, 248, 457, 193 },
};

HFONT windowFont()
{
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

void addControls(HWND window, HINSTANCE instance)
{
    const HFONT font = windowFont();
    for (const Control &control : controls) {
        HWND created = CreateWindowExW(control.extendedStyle, control.className, control.text,
                                       control.style, control.x, control.y, control.width,
                                       control.height, window, nullptr, instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (lstrcmpW(control.className, L"COMBOBOX") == 0) {
            for (int size = 4; size <= 60; size += 4) {
                wchar_t text[4];
                wsprintfW(text, L"%d", size);
                SendMessageW(created, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            }
        }
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    HWND window = win32frame::create(instance, L"ZelmoraNativeFloor", L"Zelmora");
    addControls(window, instance);
    return win32frame::run(window, showCommand);
}

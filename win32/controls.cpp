// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The description of the main window's controls: one table, applied when the window is created.
#include "win32/controls.h"

namespace {

constexpr DWORD child = WS_CHILD | WS_VISIBLE;
// Labels never wrap: a text wider than its label is cut at the label's right edge.
constexpr DWORD label = child | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr DWORD button = child | WS_TABSTOP | BS_PUSHBUTTON;
// The lists may be edited: Enter starts a new line there, as in any text editor.
constexpr DWORD sideList =
        child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
// The frame's children are placed in the window, offset by the frame's own place.
constexpr int frameLeft = 232, frameTop = 8;

constexpr ControlDescription descriptions[] = {
    { pageCountLabel, L"STATIC", L"Введите количество страниц:", label, 0, 0, 8, 150, 13,
      Look::Caption },
    { pageCountField, L"EDIT", L"", child | WS_TABSTOP | ES_LEFT, WS_EX_CLIENTEDGE, 1, 24, 48, 21,
      Look::Plain },
    { bookletSizeLabel, L"STATIC", L"Выберите количество страниц в буклете", label, 0, 0, 56, 207,
      13, Look::Caption },
    // The height of a drop-down list is that of the closed list and its open list together.
    { bookletSizeList, L"COMBOBOX", L"", child | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 1, 72, 40,
      bookletSizeListHeight + 15 * bookletSizeEntryHeight + 2, Look::Plain },
    { messageLine1, L"STATIC", L"", label, 0, 1, 96, 224, 13, Look::Message },
    { messageLine2, L"STATIC", L"", label, 0, 1, 112, 224, 13, Look::Message },
    { messageLine3, L"STATIC", L"", label, 0, 1, 128, 224, 13, Look::Message },
    { wholeBookButton, L"BUTTON", L"Разложить всю книгу", button, 0, 96, 208, 131, 25,
      Look::Plain },
    { clearButton, L"BUTTON", L"Очистить", button, 0, 8, 424, 75, 25, Look::Plain },
    { sidesFrame, L"BUTTON", L"", child | BS_GROUPBOX, 0, frameLeft, frameTop, 473, 441,
      Look::Frame },
    { side1Label, L"STATIC", L"1-я сторона листов", label, 0, frameLeft + 8, frameTop + 8, 97, 13,
      Look::Caption },
    { side1List, L"EDIT", L"", sideList, WS_EX_CLIENTEDGE, frameLeft + 8, frameTop + 24, 457, 193,
      Look::Plain },
    { side2Label, L"STATIC", L"2-я сторона листов", label, 0, frameLeft + 8, frameTop + 224, 97, 13,
      Look::Caption },
    { side2List, L"EDIT", L"", sideList, WS_EX_CLIENTEDGE, frameLeft + 8, frameTop + 240, 457, 193,
      Look::Plain },
    { exitButton, L"BUTTON", L"Выход", button, 0, 152, 424, 75, 25, Look::Plain },
    { byBookletsButton, L"BUTTON", L"Разложить по буклетам", button, 0, 96, 240, 131, 25,
      Look::Plain },
};

constexpr const wchar_t *sizes[] = { L"4",  L"8",  L"12", L"16", L"20", L"24", L"28", L"32",
                                     L"36", L"40", L"44", L"48", L"52", L"56", L"60" };

} // namespace

std::span<const ControlDescription> controlDescriptions()
{
    return descriptions;
}

std::span<const wchar_t *const> bookletSizes()
{
    return sizes;
}

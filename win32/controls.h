// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The description of the main window's controls: one table, applied when the window is created.
#pragma once

#include <windows.h>

#include <span>

// The controls' ids. None is IDOK or IDCANCEL, which the dialog keys send for Enter and Escape.
enum ControlId : int {
    pageCountLabel = 100,
    pageCountField,
    bookletSizeLabel,
    bookletSizeList,
    messageLine1,
    messageLine2,
    messageLine3,
    wholeBookButton,
    clearButton,
    sidesFrame,
    side1Label,
    side1List,
    side2Label,
    side2List,
    exitButton,
    byBookletsButton,
};

// How a control is drawn beyond its window class and style.
enum class Look {
    Plain,
    // A caption on the window's silver whose width follows its text.
    Caption,
    // A message line: red on silver, its width fixed.
    Message,
    // The frame around the two lists, on silver.
    Frame,
};

struct ControlDescription
{
    ControlId id;
    const wchar_t *windowClass;
    const wchar_t *text;
    DWORD style;
    DWORD extendedStyle;
    // Left, top, width and height in pixels of a 96-dpi screen, in the window's client area.
    int left, top, width, height;
    Look look;
};

// The window's client area at 96 dpi.
inline constexpr SIZE clientSize{ 710, 455 };

// The controls in the order of creation, which is the Tab order. Each caption comes just before
// the control it names, so that screen readers name the control by it.
std::span<const ControlDescription> controlDescriptions();

// The booklet sizes the list offers, in its order.
std::span<const wchar_t *const> bookletSizes();

// Each entry's height in the booklet-size list's open list, and the height of the closed list, at
// 96 dpi.
inline constexpr int bookletSizeEntryHeight = 13;
inline constexpr int bookletSizeListHeight = 21;

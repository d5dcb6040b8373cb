// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: reads the two inputs, asks for the booklet plan and shows its outcome.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "layout/messages.h"
#include "layout/plan.h"
#include "win32/gdiobject.h"
#include "win32/pagecountfield.h"

class MainWindow
{
public:
    MainWindow() = default;
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    // Creates the window with its controls, centred on the screen and not yet shown. Its
    // controls are found by their ids (win32/controls.h).
    HWND create(HINSTANCE instance);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(int id, int notification);
    void onActivate(bool active, bool minimised);
    void onFocus(HWND previous);
    void giveFocusBack();
    void moveFocus(bool backwards);
    LRESULT onColorStatic(HDC context, HWND control);
    void onDpiChanged(int dpi, const RECT &suggested);
    void placeControls();
    void centre();

    void layOutWholeBook();
    void layOutByBooklets();
    void clearForm();
    void runCommand(void (MainWindow::*command)());
    void showOutcome(const Outcome &outcome);
    void returnFocusTelling(const std::string &text);
    void clearOutputs();
    void showMessage(const MessageLines &message);
    void showListing(const Listing &listing);
    std::string bookletSizeText() const;

    HWND control(int id) const { return GetDlgItem(window, id); }
    int scaled(int pixels) const { return MulDiv(pixels, dpi, 96); }

    HWND window = nullptr;
    int dpi = 96;
    GdiObject<HFONT> font;
    PageCountField field;
    bool activated = false;
    HWND lastFocus = nullptr;
    bool liveRegionsMarked = false;
};

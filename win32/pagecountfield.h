// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field: Windows' EDIT control held to the core's rules for the field.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "layout/pagefield.h"

// Every key, paste and cut that would change the EDIT goes through the field's rules instead,
// and the EDIT shows the rules' six positions, its cursor and its selection.
class PageCountField
{
public:
    void attach(HWND edit);
    // The positions less the blanks before the first digit; empty without a digit.
    std::string text() const { return field.text(); }
    void clear();

private:
    static LRESULT CALLBACK procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dialogCode(WPARAM wParam, LPARAM lParam);
    void focusIn(HWND previous);
    void typeCharacter(wchar_t character);
    bool keyDown(WPARAM key);
    void paste();
    void pasteText(std::wstring_view text);
    void cut();
    void eraseSelection();
    void takeSelection();
    void show();
    LRESULT standard(UINT message, WPARAM wParam, LPARAM lParam);

    PageField field;
    HWND edit = nullptr;
    // While the field shows its positions: the text it gives the EDIT is not another program's.
    bool showing = false;
};

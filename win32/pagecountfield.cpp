// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field: Windows' EDIT control held to the core's rules for the field.
#include "win32/pagecountfield.h"

#include <commctrl.h>

#include <cwchar>

#include "win32/widetext.h"

namespace {

bool held(int key)
{
    return GetKeyState(key) < 0;
}

void refuse()
{
    MessageBeep(MB_OK);
}

std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return text;
    // Another program's clipboard text may lack its closing null: it is read only as far as the
    // block it lies in goes.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *characters = static_cast<const wchar_t *>(GlobalLock(data))) {
            text.assign(characters, wcsnlen(characters, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

void PageCountField::attach(HWND control)
{
    edit = control;
    SendMessageW(edit, EM_LIMITTEXT, PageField::positionCount, 0);
    SetWindowSubclass(edit, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    show();
}

void PageCountField::clear()
{
    field.clear();
    show();
}

LRESULT CALLBACK PageCountField::procedure(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self)
{
    return reinterpret_cast<PageCountField *>(self)->handle(message, wParam, lParam);
}

LRESULT PageCountField::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return dialogCode(wParam, lParam);
    case WM_SETFOCUS:
        focusIn(reinterpret_cast<HWND>(wParam));
        break;
    case WM_CHAR:
    case WM_IME_CHAR:
        typeCharacter(wchar_t(wParam));
        return 0;
    // What an input method composed comes as characters, one by one, not as the EDIT's own
    // insertion of the whole text.
    case WM_IME_COMPOSITION:
        return DefWindowProcW(edit, message, wParam, lParam);
    case WM_KEYDOWN:
        if (keyDown(wParam))
            return 0;
        break;
    case WM_PASTE:
        paste();
        return 0;
    // Text put in place of the selection by another program, or by the EDIT's own menu of control
    // characters, is pasted by the rules.
    case EM_REPLACESEL:
        if (lParam)
            pasteText(reinterpret_cast<const wchar_t *>(lParam));
        return 0;
    // A text given to the control by another program, as UI Automation sets an edit's value,
    // becomes the positions by the rules, so that the field holds what it shows.
    case WM_SETTEXT:
        if (showing)
            break;
        field.setPositions(lParam ? toUtf8(reinterpret_cast<const wchar_t *>(lParam)) : "");
        show();
        return TRUE;
    case WM_CUT:
        cut();
        return 0;
    case WM_CLEAR:
        eraseSelection();
        return 0;
    // The EDIT's own undo would bring back a text the rules never made.
    case WM_UNDO:
    case EM_UNDO:
        return FALSE;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, procedure, 0);
        break;
    }
    return standard(message, wParam, lParam);
}

// Receiving the focus selects nothing, and Escape comes to the field instead of to the window.
LRESULT PageCountField::dialogCode(WPARAM wParam, LPARAM lParam)
{
    LRESULT code = standard(WM_GETDLGCODE, wParam, lParam) & ~LRESULT(DLGC_HASSETSEL);
    const auto *key = reinterpret_cast<const MSG *>(lParam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE)
        code |= DLGC_WANTMESSAGE;
    return code;
}

// Only the focus coming from another control of the window is a focus-in that Escape goes back
// to: the focus returning as the user switches back to the window keeps the contents saved before.
void PageCountField::focusIn(HWND previous)
{
    if (!previous || GetAncestor(previous, GA_ROOT) != GetAncestor(edit, GA_ROOT))
        return;
    takeSelection();
    field.focusIn();
    show();
}

void PageCountField::typeCharacter(wchar_t character)
{
    switch (character) {
    case L'\b':
        takeSelection();
        field.backspace();
        show();
        return;
    case 0x03: // Ctrl+C
    case 0x01: // Ctrl+A
        standard(WM_CHAR, character, 0);
        return;
    case 0x16: // Ctrl+V
        paste();
        return;
    case 0x18: // Ctrl+X
        cut();
        return;
    }
    // Other control characters (Enter, Escape, Ctrl+Backspace, Ctrl+Z) type nothing; the second
    // half of a character beyond the 16-bit range was refused with its first.
    if (character < L' ' || character == 0x7f || (character >= 0xdc00 && character <= 0xdfff))
        return;
    takeSelection();
    if (!field.type(char32_t(character)))
        refuse();
    show();
}

bool PageCountField::keyDown(WPARAM key)
{
    switch (key) {
    case VK_DELETE:
        if (held(VK_SHIFT)) {
            cut();
        } else {
            takeSelection();
            field.deleteForward();
            show();
        }
        return true;
    case VK_INSERT:
        if (held(VK_SHIFT))
            paste();
        return held(VK_SHIFT);
    case VK_ESCAPE:
        if (field.escape())
            show();
        return true;
    }
    return false;
}

void PageCountField::paste()
{
    pasteText(clipboardText(edit));
}

void PageCountField::pasteText(std::wstring_view text)
{
    takeSelection();
    if (!field.paste(toUtf8(text)))
        refuse();
    show();
}

void PageCountField::cut()
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start == end)
        return;
    standard(WM_COPY, 0, 0);
    eraseSelection();
}

// Deleting the selection leaves blanks in its positions.
void PageCountField::eraseSelection()
{
    takeSelection();
    if (field.selectionLength() == 0)
        return;
    field.deleteForward();
    show();
}

void PageCountField::takeSelection()
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start == end)
        field.setCursor(int(start));
    else
        field.select(int(start), int(end));
}

void PageCountField::show()
{
    showing = true;
    SetWindowTextW(edit, toWide(field.positions()).c_str());
    showing = false;
    const int start = field.selectionStart();
    const int length = field.selectionLength();
    if (length == 0) {
        SendMessageW(edit, EM_SETSEL, WPARAM(field.cursor()), LPARAM(field.cursor()));
        return;
    }
    // The anchor is the selection's other end from the cursor.
    const int anchor = field.cursor() == start ? start + length : start;
    SendMessageW(edit, EM_SETSEL, WPARAM(anchor), LPARAM(field.cursor()));
}

LRESULT PageCountField::standard(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(edit, message, wParam, lParam);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window created in the test's own process, and what a user does to its controls, sent
// as the messages Windows sends for it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/controls.h"
#include "win32/mainwindow.h"

// Handles every message waiting for the test's thread, the dialog keys as the program's loop does.
// Returns the exit code of a request to end the program among them, else -1.
inline int handlePendingMessages(HWND window)
{
    int exitCode = -1;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            exitCode = int(message.wParam);
            continue;
        }
        if (!IsWindow(window) || !IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return exitCode;
}

// Handles the thread's messages until the condition holds, or five seconds pass; says whether it
// holds. What a window manager does comes to the window as messages in its own time.
template <class Condition>
bool handleMessagesUntil(HWND window, Condition condition)
{
    const ULONGLONG end = GetTickCount64() + 5000;
    while (!condition()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
        handlePendingMessages(window);
    }
    return true;
}

inline std::wstring windowText(HWND control)
{
    std::wstring text(size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    return text;
}

inline void setClipboardText(HWND owner, std::wstring_view text)
{
    OpenClipboard(owner);
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto *characters = static_cast<wchar_t *>(GlobalLock(data));
    text.copy(characters, text.size());
    characters[text.size()] = L'\0';
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

inline std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    OpenClipboard(owner);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t *>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Holds a key down in the thread's keyboard state, as GetKeyState sees it, while it lives.
class HeldKey
{
public:
    explicit HeldKey(int key) : key(key) { setDown(true); }
    ~HeldKey() { setDown(false); }
    HeldKey(const HeldKey &) = delete;
    HeldKey &operator=(const HeldKey &) = delete;

private:
    void setDown(bool down)
    {
        BYTE state[256];
        GetKeyboardState(state);
        state[key] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }
    int key;
};

class WindowDriver
{
public:
    WindowDriver()
    {
        window = mainWindow.create(GetModuleHandleW(nullptr));
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        handleMessagesUntil(window, [this] { return GetFocus() == control(pageCountField); });
    }
    ~WindowDriver()
    {
        if (IsWindow(window))
            DestroyWindow(window);
        handlePendingMessages(window);
    }
    WindowDriver(const WindowDriver &) = delete;
    WindowDriver &operator=(const WindowDriver &) = delete;

    HWND handle() const { return window; }
    HWND control(int id) const { return GetDlgItem(window, id); }
    std::wstring text(int id) const { return windowText(control(id)); }
    int focusedId() const { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }

    // Characters typed into the page-count field, as the keyboard sends them.
    void type(std::wstring_view characters)
    {
        for (wchar_t character : characters)
            SendMessageW(control(pageCountField), WM_CHAR, character, 0);
    }
    void keyDown(int id, int key) { SendMessageW(control(id), WM_KEYDOWN, WPARAM(key), 0); }
    void select(int start, int end)
    {
        SendMessageW(control(pageCountField), EM_SETSEL, WPARAM(start), LPARAM(end));
    }
    // A key as the program's message loop takes it: the dialog keys first, for the focused control.
    void pressInLoop(int key)
    {
        MSG message{ GetFocus(), WM_KEYDOWN, WPARAM(key), 0, 0, {} };
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        handlePendingMessages(window);
    }
    // A click, and what it leads to: the program's loop handles what the click posted. Returns
    // the exit code of a request to end the program, else -1.
    int click(int id)
    {
        SendMessageW(control(id), BM_CLICK, 0, 0);
        return handlePendingMessages(window);
    }
    // A choice in the booklet-size list, as the user makes it: the list tells the window.
    void chooseSize(std::wstring_view size)
    {
        HWND list = control(bookletSizeList);
        const LRESULT index = SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1),
                                           reinterpret_cast<LPARAM>(std::wstring(size).c_str()));
        SendMessageW(list, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(bookletSizeList, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
    void enter(std::wstring_view pageCount, std::wstring_view size)
    {
        type(pageCount);
        if (!size.empty())
            chooseSize(size);
    }

private:
    MainWindow mainWindow;
    HWND window = nullptr;
};

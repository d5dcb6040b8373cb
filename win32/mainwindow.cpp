// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: reads the two inputs, asks for the booklet plan and shows its outcome.
#include "win32/mainwindow.h"

#include <commctrl.h>

#include <utility>

#include "win32/announcement.h"
#include "win32/controls.h"
#include "win32/errorbox.h"
#include "win32/liveregions.h"
#include "win32/widetext.h"
#include "win32/windowfont.h"

namespace {

constexpr wchar_t className[] = L"ZelmoraMainWindow";
// A fixed border, with the system menu and the minimise, maximise and close boxes: maximising
// enlarges only the silver area around the controls. The window paints its silver under its
// children too, since the frame around the lists draws only its edge.
constexpr DWORD windowStyle =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr COLORREF silver = RGB(192, 192, 192);
constexpr COLORREF red = RGB(255, 0, 0);

// The stock light grey brush is silver.
HBRUSH silverBrush()
{
    return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

template <class... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Clang 16 deduces no template arguments from an aggregate's initialiser.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

const ControlDescription *describedControl(int id)
{
    for (const ControlDescription &description : controlDescriptions()) {
        if (description.id == id)
            return &description;
    }
    return nullptr;
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, className, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = silverBrush();
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

// A multi-line EDIT in a window that handles the dialog keys closes the window on Escape: the two
// lists leave Escape to the window, which gives it to no button.
LRESULT CALLBACK sideListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(list, sideListProcedure, 0);
    LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    const auto *key = reinterpret_cast<const MSG *>(lParam);
    if (message == WM_GETDLGCODE && key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE)
        result &= ~LRESULT(DLGC_WANTALLKEYS);
    return result;
}

// The width of a caption's text, and one average character: drawn glyphs may run a few pixels past
// the text's measured advance (Wine's do, by one in forty), and a caption must not cut its last
// letter.
int captionWidth(HWND control, HFONT font)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, font);
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), length, &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent.cx + metrics.tmAveCharWidth;
}

std::wstring joinedLines(const std::vector<std::string> &lines)
{
    std::wstring text;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index > 0)
            text += L"\r\n";
        text += toWide(lines[index]);
    }
    return text;
}

} // namespace

HWND MainWindow::create(HINSTANCE instance)
{
    registerWindowClass(instance, procedure);
    CreateWindowExW(0, className, L"Zelmora", windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                    nullptr, nullptr, instance, this);
    return window;
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<MainWindow *>(
                reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
        return 0;
    case WM_SETFOCUS:
        onFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_NEXTDLGCTL:
        if (!lParam)
            moveFocus(wParam != 0);
        return 0;
    case WM_CTLCOLORSTATIC:
        return onColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window = nullptr;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void MainWindow::onCreate()
{
    dpi = int(GetDpiForWindow(window));
    font = createWindowFont(dpi);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (const ControlDescription &description : controlDescriptions()) {
        CreateWindowExW(description.extendedStyle, description.windowClass, description.text,
                        description.style, 0, 0, 0, 0, window,
                        reinterpret_cast<HMENU>(INT_PTR(description.id)), instance, nullptr);
    }
    HWND list = control(bookletSizeList);
    for (const wchar_t *size : bookletSizes())
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
    // All entries open at once, with no scroll bar.
    SendMessageW(list, CB_SETMINVISIBLE, 32, 0);
    for (int id : { side1List, side2List })
        SetWindowSubclass(control(id), sideListProcedure, 0, 0);
    field.attach(control(pageCountField));
    placeControls();
    centre();
}

void MainWindow::onCommand(int id, int notification)
{
    if (notification != BN_CLICKED)
        return;
    switch (id) {
    case wholeBookButton:
        runCommand(&MainWindow::layOutWholeBook);
        break;
    case byBookletsButton:
        runCommand(&MainWindow::layOutByBooklets);
        break;
    case clearButton:
        runCommand(&MainWindow::clearForm);
        break;
    case exitButton:
        PostMessageW(window, WM_CLOSE, 0, 0);
        break;
    case IDOK: {
        // Enter presses the button that has the focus, and no other.
        HWND focus = GetFocus();
        if (IsChild(window, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
            SendMessageW(focus, BM_CLICK, 0, 0);
        break;
    }
    }
}

// The window keeps the control that had the focus as it is left, and gives the focus back to it
// as it becomes active again, once it is no longer minimised.
void MainWindow::onActivate(bool active, bool minimised)
{
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus))
            lastFocus = focus;
    } else if (!minimised) {
        giveFocusBack();
    }
}

// The window itself takes the focus only to hand it on: back to the control it came from, where
// the window manager moved it from a control to the window.
void MainWindow::onFocus(HWND previous)
{
    if (previous && IsChild(window, previous))
        lastFocus = previous;
    giveFocusBack();
}

// The first time, the page-count field has the focus, whether the window is told of its
// activation or of its focus first.
void MainWindow::giveFocusBack()
{
    if (!activated) {
        activated = true;
        lastFocus = control(pageCountField);
    }
    SetFocus(lastFocus);
}

// The lists pass Tab on as a dialog's controls do: the focus goes to the next control in the Tab
// order, or with Shift to the one before, and a text it comes to is selected.
void MainWindow::moveFocus(bool backwards)
{
    HWND next = GetNextDlgTabItem(window, GetFocus(), backwards);
    if (!next)
        return;
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

LRESULT MainWindow::onColorStatic(HDC context, HWND control)
{
    const ControlDescription *description = describedControl(GetDlgCtrlID(control));
    if (!description || description->look == Look::Plain)
        return DefWindowProcW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                              reinterpret_cast<LPARAM>(control));
    SetTextColor(context, description->look == Look::Message ? red : RGB(0, 0, 0));
    SetBkColor(context, silver);
    return reinterpret_cast<LRESULT>(silverBrush());
}

void MainWindow::onDpiChanged(int newDpi, const RECT &suggested)
{
    dpi = newDpi;
    const GdiObject<HFONT> previous = std::exchange(font, createWindowFont(dpi));
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    placeControls();
}

// Places and sizes every control for the window's dots per inch, in the window's face.
void MainWindow::placeControls()
{
    for (const ControlDescription &description : controlDescriptions()) {
        HWND placed = control(description.id);
        SendMessageW(placed, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        const int width = description.look == Look::Caption ? captionWidth(placed, font.get())
                                                            : scaled(description.width);
        SetWindowPos(placed, nullptr, scaled(description.left), scaled(description.top), width,
                     scaled(description.height), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The open list's entries are set on the list itself: the drop-down list passes on a new entry
    // height only where its owner draws the entries. The closed list is as high as the page-count
    // field, whatever the face's height: its frame's share of the height is measured.
    HWND list = control(bookletSizeList);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(list, &parts);
    SendMessageW(parts.hwndList, LB_SETITEMHEIGHT, 0, scaled(bookletSizeEntryHeight));
    const int trial = scaled(bookletSizeEntryHeight);
    SendMessageW(list, CB_SETITEMHEIGHT, WPARAM(-1), trial);
    RECT closed{};
    GetWindowRect(list, &closed);
    const int frame = int(closed.bottom - closed.top) - trial;
    SendMessageW(list, CB_SETITEMHEIGHT, WPARAM(-1), scaled(bookletSizeListHeight) - frame);
    InvalidateRect(window, nullptr, TRUE);
}

// Centred on the screen the window is on, its client area the described size at its dpi.
void MainWindow::centre()
{
    RECT frame{ 0, 0, scaled(clientSize.cx), scaled(clientSize.cy) };
    AdjustWindowRectExForDpi(&frame, windowStyle, FALSE, 0, UINT(dpi));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const RECT &screen = monitor.rcMonitor;
    SetWindowPos(window, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::layOutWholeBook()
{
    showOutcome(layOut(field.text(), bookletSizeText(), ListingKind::WholeBook));
}

void MainWindow::layOutByBooklets()
{
    showOutcome(layOut(field.text(), bookletSizeText(), ListingKind::ByBooklets));
}

// The booklet size stays chosen.
void MainWindow::clearForm()
{
    clearOutputs();
    field.clear();
    SetFocus(control(pageCountField));
}

// A command ends at once on an error nothing foresaw; the window goes on with the next event.
void MainWindow::runCommand(void (MainWindow::*command)())
{
    try {
        (this->*command)();
    } catch (...) {
        showErrorBox(window, unexpectedErrorMessage());
    }
}

// Every outcome starts from empty outputs. The focus goes to the page-count field after every
// outcome but a text that is not a number, which the error box reports with the focus left where
// it was.
void MainWindow::showOutcome(const Outcome &outcome)
{
    clearOutputs();
    std::visit(Overloaded{
                       [this](const Listing &listing) {
                           showListing(listing);
                           returnFocusTelling(spokenListing(listing));
                       },
                       [this](const MissingInput &) {
                           const MessageLines message = missingInputMessage();
                           showMessage(message);
                           returnFocusTelling(spokenMessage(message));
                       },
                       [this](const Refusal &refusal) {
                           const MessageLines message = refusalMessage(refusal);
                           showMessage(message);
                           returnFocusTelling(spokenMessage(message));
                       },
                       [this](const ConversionFailure &failure) {
                           showErrorBox(window, conversionFailureMessage(failure));
                       },
               },
               outcome);
}

// Gives the page-count field the focus, then has screen readers say the message, or what was
// listed, once: after the focus, so that the field's name does not cut it short. Where the system
// has no notifications, the message lines tell screen readers of their new text as live regions.
void MainWindow::returnFocusTelling(const std::string &text)
{
    SetFocus(control(pageCountField));
    if (announce(window, text))
        return;
    for (int id : { messageLine1, messageLine2, messageLine3 }) {
        if (!liveRegionsMarked)
            markAsLiveRegion(control(id));
        if (GetWindowTextLengthW(control(id)) > 0)
            tellLiveRegionChanged(control(id));
    }
    liveRegionsMarked = true;
}

void MainWindow::clearOutputs()
{
    showMessage({});
    SetWindowTextW(control(side1List), L"");
    SetWindowTextW(control(side2List), L"");
}

void MainWindow::showMessage(const MessageLines &message)
{
    SetWindowTextW(control(messageLine1), toWide(message.line1).c_str());
    SetWindowTextW(control(messageLine2), toWide(message.line2).c_str());
    SetWindowTextW(control(messageLine3), toWide(message.line3).c_str());
}

void MainWindow::showListing(const Listing &listing)
{
    SetWindowTextW(control(side1List), joinedLines(listing.side1).c_str());
    SetWindowTextW(control(side2List), joinedLines(listing.side2).c_str());
}

std::string MainWindow::bookletSizeText() const
{
    const LRESULT chosen = SendMessageW(control(bookletSizeList), CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? std::string() : toUtf8(bookletSizes()[size_t(chosen)]);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What Qt's bridge to the screen readers of Windows (UI Automation) passes on, and the
// notifications the program raises there itself.
#include "platform/accessibilitybridge.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// From UIAutomationCoreApi.h of Windows 10 1709, which MinGW's headers lack.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, NotificationKind,
                                                 NotificationProcessing, BSTR, BSTR);

struct Notifications
{
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

template <class Function>
Function resolve(HMODULE library, const char *name)
{
    // Through the generic function type, which every function pointer may be cast from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// Loaded at the first announcement, so that a start loads no more than before: notifications came
// with Windows 10 1709, and an older system, or Wine, may lack them. Only the system's own library
// is loaded, as Qt loads it, never a file of that name beside the program or in the current folder.
const Notifications &notifications()
{
    static const Notifications found = [] {
        Notifications functions;
        if (HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr,
                                             LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            functions.hostProvider =
                    resolve<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            functions.raise = resolve<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
        }
        return functions;
    }();
    return found;
}

} // namespace

// Only the Windows platform's windows have window handles: off screen (the tests) there is none to
// raise a notification from.
bool canAnnounce()
{
    return QGuiApplication::platformName() == u"windows" && notifications().hostProvider
            && notifications().raise;
}

// The notification comes from the window's own element, in which Qt's elements for its controls
// are found.
void announce(QWidget *window, const QString &text)
{
    IRawElementProviderSimple *element = nullptr;
    const auto handle = reinterpret_cast<HWND>(window->window()->winId());
    if (FAILED(notifications().hostProvider(handle, &element)) || !element)
        return;
    BSTR words =
            SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size()));
    BSTR activity = SysAllocString(L"Zelmora.outcome");
    notifications().raise(element, NotificationKind_ActionCompleted,
                          NotificationProcessing_ImportantMostRecent, words, activity);
    SysFreeString(activity);
    SysFreeString(words);
    element->Release();
}

// Qt names a drop-down list by its caption on Windows.
bool namesListsByChoice()
{
    return false;
}

// Qt's bridge tells of a new choice as a notification of the list's value and as the selection of
// the entry chosen; but it leaves hidden controls out of the tree it gives screen readers, and so
// the entries of the closed list.
ChoiceTelling choiceTelling()
{
    return ChoiceTelling::Announcement;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's words for what has just happened in it, said once by screen readers.
#include "win32/announcement.h"

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

#include "win32/widetext.h"

namespace {

// From UIAutomationCoreApi.h of Windows 10 1709, which MinGW's headers lack.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IRawElementProviderSimple *, NotificationKind,
                                                 NotificationProcessing, BSTR, BSTR);
using AllocateText = BSTR(WINAPI *)(const OLECHAR *, UINT);
using FreeText = void(WINAPI *)(BSTR);

struct Notifications
{
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
    AllocateText allocateText = nullptr;
    FreeText freeText = nullptr;

    bool complete() const { return hostProvider && raise && allocateText && freeText; }
};

template <class Function>
Function resolve(HMODULE library, const char *name)
{
    // Through the generic function type, which every function pointer may be cast from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

HMODULE systemLibrary(const wchar_t *name)
{
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Loaded at the first announcement, so that a start loads no more than the controls need. Only
// the system's own libraries are loaded, never a file of the same name beside the program or in
// the current folder.
const Notifications &notifications()
{
    static const Notifications found = [] {
        Notifications functions;
        if (HMODULE automation = systemLibrary(L"uiautomationcore.dll")) {
            functions.hostProvider =
                    resolve<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
            functions.raise =
                    resolve<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");
        }
        if (HMODULE automationTypes = systemLibrary(L"oleaut32.dll")) {
            functions.allocateText = resolve<AllocateText>(automationTypes, "SysAllocStringLen");
            functions.freeText = resolve<FreeText>(automationTypes, "SysFreeString");
        }
        return functions;
    }();
    return found;
}

} // namespace

bool announce(HWND window, std::string_view text)
{
    const Notifications &found = notifications();
    if (!found.complete())
        return false;
    IRawElementProviderSimple *element = nullptr;
    if (FAILED(found.hostProvider(window, &element)) || !element)
        return false;
    const std::wstring words = toWide(text);
    BSTR spoken = found.allocateText(words.c_str(), UINT(words.size()));
    BSTR activity = found.allocateText(L"Zelmora.outcome", 15);
    found.raise(element, NotificationKind_ActionCompleted,
                NotificationProcessing_ImportantMostRecent, spoken, activity);
    found.freeText(activity);
    found.freeText(spoken);
    element->Release();
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Labels whose new text screen readers read as it comes, where the system has no announcements.
#include "win32/liveregions.h"

#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property and its Polite value, from UIAutomationClient.h, which
// MinGW's headers give only with the rest of that API.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, { 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb }
};
constexpr LONG politeLiveSetting = 1;
constexpr GUID accPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, { 0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7 }
};
constexpr GUID accPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, { 0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69 }
};

using InitializeCom = HRESULT(WINAPI *)(void *, DWORD);
using CreateInstance = HRESULT(WINAPI *)(REFCLSID, IUnknown *, DWORD, REFIID, void **);

template <class Function>
Function resolve(HMODULE library, const char *name)
{
    // Through the generic function type, which every function pointer may be cast from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The system's annotations of controls, through COM, which only this path loads: from System32
// alone, as the other libraries the window loads late.
IAccPropServices *annotations()
{
    static IAccPropServices *const services = []() -> IAccPropServices * {
        HMODULE com = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        const auto initialize = resolve<InitializeCom>(com, "CoInitializeEx");
        const auto create = resolve<CreateInstance>(com, "CoCreateInstance");
        IAccPropServices *found = nullptr;
        if (initialize && create && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
            create(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, accPropServicesInterface,
                   reinterpret_cast<void **>(&found));
        return found;
    }();
    return services;
}

} // namespace

void markAsLiveRegion(HWND label)
{
    IAccPropServices *services = annotations();
    if (!services)
        return;
    VARIANT setting{};
    setting.vt = VT_I4;
    setting.lVal = politeLiveSetting;
    services->SetHwndProp(label, DWORD(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty, setting);
}

void tellLiveRegionChanged(HWND label)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, label, OBJID_CLIENT, CHILDID_SELF);
}

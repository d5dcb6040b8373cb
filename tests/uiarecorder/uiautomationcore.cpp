// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A recording stand-in for Windows' uiautomationcore.dll, loaded into zelmora.exe or a test of its
// window under Wine in place of Wine's own, which has no notifications: it writes each notification
// the program raises for screen readers, one line each, to the file ZELMORA_UIA_RECORD names.
#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void record(const std::wstring &line)
{
    const wchar_t *path = _wgetenv(L"ZELMORA_UIA_RECORD");
    if (!path)
        return;
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), bytes.data(), size, nullptr,
                        nullptr);
    if (FILE *file = _wfopen(path, L"ab")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

// The element of a window as UiaHostProviderFromHwnd gives it: it says nothing of itself.
class WindowElement final : public IRawElementProviderSimple
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    ULONG references = 1;
};

std::wstring text(BSTR words)
{
    return words ? std::wstring(words, SysStringLen(words)) : std::wstring();
}

} // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI
        UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **element)
{
    *element = new WindowElement;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseNotificationEvent(IRawElementProviderSimple *, int kind, int processing, BSTR words,
                                  BSTR activity)
{
    record(L"notification " + std::to_wstring(kind) + L' ' + std::to_wstring(processing) + L' '
           + text(activity) + L": " + text(words));
    return S_OK;
}

} // extern "C"

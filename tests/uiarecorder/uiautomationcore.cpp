// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A recording stand-in for Windows' uiautomationcore.dll, loaded into zelmora.exe under Wine in
// place of Wine's own: it writes each event the program and Qt raise for screen readers, one line
// each, to the file ZELMORA_UIA_RECORD names, and answers as a system with a screen reader would.
// An event's line names its element, and says whether a screen reader walking down the window's
// tree from its root could find that element: one it cannot find is one it cannot read.
#include <windows.h>
#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// UiaRootObjectId, from uiautomationcoreapi.h, which declares the functions below as imported.
constexpr LPARAM rootObjectId = -25;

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

std::wstring runtimeId(IRawElementProviderFragment *element)
{
    std::wstring id;
    SAFEARRAY *parts = nullptr;
    if (FAILED(element->GetRuntimeId(&parts)) || !parts)
        return id;
    LONG first = 0, last = -1;
    SafeArrayGetLBound(parts, 1, &first);
    SafeArrayGetUBound(parts, 1, &last);
    for (LONG index = first; index <= last; ++index) {
        int part = 0;
        SafeArrayGetElement(parts, &index, &part);
        id += std::to_wstring(part) + L'.';
    }
    SafeArrayDestroy(parts);
    return id;
}

// Whether the element of this runtime id is ELEMENT or below it, through first children and next
// siblings, as a client walks the tree; it looks at no more than budget elements.
bool holds(IRawElementProviderFragment *element, const std::wstring &id, int &budget)
{
    if (--budget < 0)
        return false;
    if (runtimeId(element) == id)
        return true;
    IRawElementProviderFragment *child = nullptr;
    element->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        if (holds(child, id, budget)) {
            child->Release();
            return true;
        }
        IRawElementProviderFragment *next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
    return false;
}

bool reachable(IRawElementProviderSimple *element)
{
    IRawElementProviderFragment *fragment = nullptr;
    if (FAILED(element->QueryInterface(__uuidof(IRawElementProviderFragment),
                                       reinterpret_cast<void **>(&fragment))))
        return true; // a window's own element, the root itself
    IRawElementProviderFragmentRoot *root = nullptr;
    IRawElementProviderFragment *top = nullptr;
    if (SUCCEEDED(fragment->get_FragmentRoot(&root)) && root) {
        root->QueryInterface(__uuidof(IRawElementProviderFragment),
                             reinterpret_cast<void **>(&top));
        root->Release();
    }
    int budget = 10000;
    const bool found = top && holds(top, runtimeId(fragment), budget);
    if (top)
        top->Release();
    fragment->Release();
    return found;
}

std::wstring name(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring found;
    if (SUCCEEDED(element->GetPropertyValue(UIA_NamePropertyId, &value)) && value.vt == VT_BSTR)
        found = text(value.bstrVal);
    VariantClear(&value);
    return found;
}

// "ELEMENT'S NAME" and whether a client finds the element in the window's tree.
std::wstring described(IRawElementProviderSimple *element)
{
    return L'"' + name(element) + L"\" " + (reachable(element) ? L"reachable" : L"unreachable");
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

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseAutomationEvent(IRawElementProviderSimple *provider, EVENTID id)
{
    record(L"event " + std::to_wstring(id) + L' ' + described(provider));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *provider, PROPERTYID id,
                                               VARIANT, VARIANT)
{
    record(L"property " + std::to_wstring(id) + L' ' + described(provider));
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI
        UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *)
{
    return 0;
}

// A screen reader's first request, run by rundll32 in a process of its own: asks the window named
// Zelmora for its tree, as a screen reader does as a window comes to the front. Qt's bridge raises
// no event before a request.
__declspec(dllexport) void CALLBACK askForTree(HWND, HINSTANCE, LPSTR, int)
{
    if (HWND window = FindWindowW(nullptr, L"Zelmora"))
        SendMessageW(window, WM_GETOBJECT, 0, rootObjectId);
}

// A screen reader listens: Qt raises its events only then.
__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

} // extern "C"

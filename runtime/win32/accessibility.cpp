/*
 * Looks up COM's functions by name in ole32.dll and holds one annotation service for the object's
 * life, through which names are put on windows and taken off. The constructor stops at the first
 * step that fails and leaves the later members null or false. The destructor reads those members
 * to undo just the steps that succeeded, and naming does nothing without a service.
 */
#include "runtime/win32/accessibility.h"

#include <initguid.h> // defines the annotation's GUIDs here, rather than declaring them
#include <oleacc.h>

#include <string>

namespace zantovel::runtime::win32 {

namespace {

template <class Function> Function ole32Function(HMODULE ole32, const char* name)
{
    // Null when the library does not export the name, so callers test the result before calling
    // it.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(ole32, name)));
}

} // namespace

AccessibleNames::AccessibleNames() : ole32_(LoadLibraryW(L"ole32.dll"))
{
    using Initialise = HRESULT(WINAPI*)(void*, DWORD);
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    if (ole32_ == nullptr) {
        return;
    }
    const auto initialise = ole32Function<Initialise>(ole32_, "CoInitializeEx");
    const auto createInstance = ole32Function<CreateInstance>(ole32_, "CoCreateInstance");
    if (initialise == nullptr || createInstance == nullptr) {
        return;
    }
    // The window's thread is a single-threaded apartment; S_FALSE when it already was one.
    comInitialised_ = SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (comInitialised_ &&
        SUCCEEDED(createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, &services))) {
        services_ = static_cast<IAccPropServices*>(services);
    }
}

AccessibleNames::~AccessibleNames()
{
    // The order matters: the service is released while COM is still up, and COM is closed while
    // ole32.dll is still loaded.
    if (services_ != nullptr) {
        services_->Release();
    }
    // S_FALSE counts as success and needs its CoUninitialize too; a failed initialisation must
    // have none.
    if (comInitialised_) {
        using Uninitialise = void(WINAPI*)();
        if (const auto uninitialise = ole32Function<Uninitialise>(ole32_, "CoUninitialize")) {
            uninitialise();
        }
    }
    if (ole32_ != nullptr) {
        FreeLibrary(ole32_);
    }
}

void AccessibleNames::set(HWND control, std::wstring_view name)
{
    if (services_ == nullptr) {
        return;
    }
    // A view need not end in a null character, which the service's string must.
    const std::wstring text(name);
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_NAME, text.c_str());
}

void AccessibleNames::clear(HWND control)
{
    if (services_ == nullptr) {
        return;
    }
    MSAAPROPID name = PROPID_ACC_NAME;
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

} // namespace zantovel::runtime::win32

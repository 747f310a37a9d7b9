#include "runtime/win32/accessibility.h"

#include <initguid.h> // defines the annotation's GUIDs here, rather than declaring them
#include <oleacc.h>
#include <string>

namespace zantovel::runtime::win32 {

AccessibleNames::AccessibleNames()
{
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services))) {
        services_ = static_cast<IAccPropServices*>(services);
    }
}

AccessibleNames::~AccessibleNames()
{
    if (services_ != nullptr) {
        services_->Release();
    }
}

bool AccessibleNames::set(HWND control, std::wstring_view name)
{
    if (services_ == nullptr) {
        return false;
    }
    const std::wstring text(name);
    return SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                               CHILDID_SELF, PROPID_ACC_NAME, text.c_str()));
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

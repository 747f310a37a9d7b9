#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace zantovel::runtime::win32 {

// Names that screen readers announce for controls, set through Windows' dynamic annotation.
// Without one, an edit is named after the static control before it in the z-order, which
// need not be its caption. COM and the annotation service are loaded when this is made, not
// with the program, so that they cost the window's first frame nothing; where they are
// missing, names stay Windows' own.
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // Does nothing where the annotation service is not there.
    void set(HWND control, std::wstring_view name);
    // Before the control goes: the service keeps annotations by window handle.
    void clear(HWND control);

private:
    HMODULE ole32_ = nullptr;
    bool comInitialised_ = false;
    IAccPropServices* services_ = nullptr;
};

} // namespace zantovel::runtime::win32

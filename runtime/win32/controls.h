#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/form_rules.h"

#include <windows.h>

#include <string>
#include <string_view>

// The window's Win32 controls, each of its kind's class and styles, and the window's class.
namespace zantovel::runtime::win32 {

// A single-line text box of the handlers, on an edit control of the window.
class EditTextBox final : public TextBox {
public:
    explicit EditTextBox(HWND edit) : edit_(edit) {}

    [[nodiscard]] std::string text() const override;
    void setText(std::string_view text) override;
    void setMaxLength(int characters) override;

private:
    HWND edit_;
};

// The window class of the given name, registered once for the process.
void registerWindowClass(HINSTANCE instance, const std::wstring& name, WNDPROC procedure,
                         HICON bigIcon = nullptr, HICON smallIcon = nullptr);

// One control in the window at its place, in the font given, with its text; its id tells
// its notifications apart.
[[nodiscard]] HWND createControl(const ControlDescription& description, const PixelRect& bounds,
                                 HWND window, int id, HFONT font);

// Whether a control's notification is a click: two quick clicks come as a double click, and
// both are clicks.
[[nodiscard]] bool isClick(ControlKind kind, WORD notification);

void place(HWND window, const PixelRect& bounds);

} // namespace zantovel::runtime::win32

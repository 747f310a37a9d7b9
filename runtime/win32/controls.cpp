#include "runtime/win32/controls.h"

#include "runtime/form_rules.h"
#include "runtime/win32/wide_text.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace zantovel::runtime::win32 {

namespace {

// Edit controls break lines at CR LF.
constexpr std::string_view lineEnd = "\r\n";

struct Styles {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

Styles stylesOf(const ControlDescription& control)
{
    const bool centred = control.alignment == TextAlignment::centre;
    DWORD style = WS_CHILD | (control.visible ? WS_VISIBLE : 0);
    switch (control.kind) {
    case ControlKind::label:
        // Told of clicks, which give a caption's box the focus.
        return {L"STATIC", style | SS_NOPREFIX | SS_NOTIFY | (centred ? SS_CENTER : SS_LEFT), 0};
    case ControlKind::textBox:
        style |=
            WS_TABSTOP | (centred ? ES_CENTER : ES_LEFT) | (control.readOnly ? ES_READONLY : 0);
        if (isMultiLineTextBox(control)) {
            // Without a horizontal scroll bar, lines wrap at the box's width.
            style |= ES_MULTILINE | ES_AUTOVSCROLL | (control.verticalScrollBar ? WS_VSCROLL : 0);
        } else {
            style |= ES_AUTOHSCROLL;
        }
        return {L"EDIT", style, WS_EX_CLIENTEDGE};
    case ControlKind::pushButton:
        // Drawn by the window, which is what lets a button show its own colour.
        style |= WS_TABSTOP | (control.background ? BS_OWNERDRAW : BS_PUSHBUTTON);
        return {L"BUTTON", style, 0};
    }
    return {L"STATIC", style, 0};
}

} // namespace

std::string EditTextBox::text() const
{
    const int length = GetWindowTextLengthW(edit_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(edit_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return toUtf8(text);
}

void EditTextBox::setText(std::string_view text)
{
    SetWindowTextW(edit_, toWide(text).c_str());
}

void EditTextBox::setMaxLength(int characters)
{
    SendMessageW(edit_, EM_SETLIMITTEXT, static_cast<WPARAM>(characters), 0);
}

void registerWindowClass(HINSTANCE instance, const std::wstring& name, WNDPROC procedure,
                         HICON bigIcon, HICON smallIcon)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, name.c_str(), &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    windowClass.hIcon = bigIcon;
    windowClass.hIconSm = smallIcon;
    if (RegisterClassExW(&windowClass) == 0) {
        throw std::runtime_error("the window class could not be registered");
    }
}

bool isClick(ControlKind kind, WORD notification)
{
    switch (kind) {
    case ControlKind::pushButton:
        return notification == BN_CLICKED || notification == BN_DOUBLECLICKED;
    case ControlKind::label:
        return notification == STN_CLICKED || notification == STN_DBLCLK;
    case ControlKind::textBox:
        break;
    }
    return false;
}

void place(HWND window, const PixelRect& bounds)
{
    SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND createControl(const ControlDescription& description, const PixelRect& bounds, HWND window,
                   int id, HFONT font)
{
    const Styles styles = stylesOf(description);
    HWND const control = CreateWindowExW(
        styles.extendedStyle, styles.className, L"", styles.style, bounds.left, bounds.top,
        bounds.width, bounds.height, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
    if (control == nullptr) {
        throw std::runtime_error("a control could not be made");
    }
    // The text goes in once the font is there, so that it is laid out once, in the font it
    // is shown in. (Wine's 64-bit GDI also faults on long Cyrillic texts in an edit's
    // default font.)
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowTextW(control, toWide(withLineEnds(description.text, lineEnd)).c_str());
    return control;
}

} // namespace zantovel::runtime::win32

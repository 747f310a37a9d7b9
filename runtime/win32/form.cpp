#include "runtime/win32/form.h"

#include "runtime/form_rules.h"
#include "runtime/win32/controls.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/icon.h"
#include "runtime/win32/keyboard.h"
#include "runtime/win32/painting.h"
#include "runtime/win32/wide_text.h"

#include <commctrl.h>
#include <imm.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zantovel::runtime::win32 {

namespace {

constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD windowExtendedStyle = 0;
constexpr int firstControlId = 1000;
constexpr UINT_PTR keyboardSubclass = 1;
// Posted once the window is on the screen, for what need not hold its first frame back.
constexpr UINT afterFirstFrame = WM_APP + 1;

} // namespace

Form::Form(const ProjectDescription& project)
    : description_(project.startupForm), characterSet_(characterSetFor(project.interfaceLanguage)),
      instance_(GetModuleHandleW(nullptr)),
      background_(CreateSolidBrush(toColorRef(description_.window.background)))
{
    // Its one typed text is a number, and its other boxes take no typing: no input method
    // composes into them (one would compose full-width digits, where the reading stops). Wine
    // would otherwise start its input method at the first focus, a good part of the time to
    // the window's first frame.
    ImmDisableIME(0);
    const std::wstring className = toWide(description_.window.name);
    // The icons at the system's density stand in the window's class, which the window shows
    // from its start: handed to the window, Wine would take some milliseconds of its first
    // frame to make them the X window's.
    const bool withIcons = !description_.window.icon.empty();
    registerWindowClass(instance_, className, &Form::windowProcedure,
                        withIcons ? sharedProgramIcon(instance_, true) : nullptr,
                        withIcons ? sharedProgramIcon(instance_, false) : nullptr);
    CreateWindowExW(windowExtendedStyle, className.c_str(),
                    toWide(description_.window.caption).c_str(), windowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance_, this);
    if (window_ == nullptr) {
        throw std::runtime_error("the window could not be made");
    }
    dotsPerInch_ = win32::dotsPerInch(window_);
    session_.emplace(project, static_cast<FormPlatform&>(*this));
}

Form::~Form()
{
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Form::createControls(const Layout& layout)
{
    controls_.reserve(description_.controls.size());
    for (std::size_t i = 0; i < description_.controls.size(); ++i) {
        const ControlDescription& description = description_.controls[i];
        HWND const control = createControl(description, layout.controls.at(i).bounds, window_,
                                           firstControlId + static_cast<int>(i), font_.get());
        SetWindowSubclass(control, &Form::controlProcedure, keyboardSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
        if (description.background) {
            ownColours_.emplace(control, CreateSolidBrush(toColorRef(*description.background)));
        }
        controls_.add(description, control,
                      isSingleLineTextBox(description) ? std::make_unique<EditTextBox>(control)
                                                       : nullptr);
    }
}

void Form::sizeClientArea(PixelSize client)
{
    resizeClientArea(window_, {client.width, client.height});
}

// The first layout makes the controls at their places, in their font, so that each lays its
// text out once; a later one moves them and changes their font.
void Form::applyLayout(const Layout& layout)
{
    dotsPerInch_ = layout.dotsPerInch;
    // The controls take the new font before the old one goes.
    Font font = createFont(description_.window.font, characterSet_, layout.fontPixels);
    if (controls_.empty()) {
        font_ = std::move(font);
        sizeClientArea(layout.client);
        createControls(layout);
    } else {
        placeControls(layout, font.get());
        font_ = std::move(font);
        sizeClientArea(layout.client);
    }
    showIcons();
}

void Form::placeControls(const Layout& layout, HFONT font)
{
    for (const Layout::Place& at : layout.controls) {
        if (HWND const control = controls_.handle(at.id)) {
            place(control, at.bounds);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }
}

// The icons at the window's density, so that the caption and the taskbar show pictures drawn
// for their size; the old ones go once the window has let them go. At the system's density
// the class's are those, until the window has had others.
void Form::showIcons()
{
    if (description_.window.icon.empty() ||
        (bigIcon_ == nullptr &&
         systemMetricAt(SM_CXICON, dotsPerInch_) == GetSystemMetrics(SM_CXICON))) {
        return;
    }
    Icon bigAtDensity = programIcon(instance_, true, dotsPerInch_);
    Icon smallAtDensity = programIcon(instance_, false, dotsPerInch_);
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigAtDensity.get()));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallAtDensity.get()));
    bigIcon_ = std::move(bigAtDensity);
    smallIcon_ = std::move(smallAtDensity);
}

void Form::nameControlsForScreenReaders()
{
    accessibleNames_ = std::make_unique<AccessibleNames>();
    for (const auto& control : controls_) {
        if (const std::string_view name =
                accessibleName(description_.controls, *control.description);
            !name.empty()) {
            accessibleNames_->set(control.handle, toWide(name));
        }
    }
}

HWND Form::control(const ControlId& id) const noexcept
{
    return controls_.handle(id);
}

TextBox& Form::textBox(const ControlId& id)
{
    return controls_.textBox(id);
}

bool Form::canTakeFocus(const ControlId& id) const
{
    HWND const control = this->control(id);
    return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
}

void Form::focus(const ControlId& id, bool selectText)
{
    HWND const control = this->control(id);
    if (control == nullptr) {
        return;
    }
    SetFocus(control);
    if (selectText) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

std::optional<PlacementArea> Form::placementArea() const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame{};
    GetWindowRect(window_, &frame);
    return PlacementArea{{work.left, work.top, work.right - work.left, work.bottom - work.top},
                         {frame.right - frame.left, frame.bottom - frame.top}};
}

void Form::show(std::optional<PixelPoint> topLeft)
{
    if (topLeft) {
        SetWindowPos(window_, nullptr, topLeft->x, topLeft->y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    PostMessageW(window_, afterFirstFrame, 0, 0);
}

SystemSeesKeys Form::systemSeesKeys() const
{
    return SystemSeesKeys::afterWindow;
}

void Form::reportError(std::string_view title, std::string_view text) noexcept
{
    try {
        MessageBoxW(window_, toWide(text).c_str(), toWide(title).c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxW(window_, L"?", nullptr, MB_OK | MB_ICONERROR);
    }
}

// What the session does not handle goes on to the control, and through it to Windows, which
// sees keys after the window.
bool Form::handleControlKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const ControlId* const id = controls_.idOf(control);
    return keyMessages_.stops(message, wParam, lParam, [this, id](const KeyPress& key) {
        return id != nullptr && session_->keyPressed(*id, key);
    });
}

LRESULT Form::colourOfStatic(HDC dc, HWND control) const
{
    if (const auto* const found = controls_.find(control)) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        const auto colour = ownColours_.find(control);
        if (found->description->kind == ControlKind::label && colour != ownColours_.end()) {
            SetBkColor(dc, toColorRef(*found->description->background));
            return reinterpret_cast<LRESULT>(colour->second.get());
        }
        if (found->description->kind == ControlKind::textBox) {
            // Read-only edits ask here; they keep the white of every text box, not a grey.
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
    }
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        return colourOfStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND: {
        const WORD notification = HIWORD(wParam);
        if (const auto* const control = controls_.find(reinterpret_cast<HWND>(lParam));
            control != nullptr && isClick(control->description->kind, notification)) {
            session_->pressed(control->description->id);
            return 0;
        }
        break;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const auto* const button = controls_.find(item.hwndItem)) {
            const auto colour = ownColours_.find(item.hwndItem);
            drawColouredButton(item, toWide(button->description->text),
                               colour == ownColours_.end() ? nullptr : colour->second.get(),
                               font_.get());
        }
        return TRUE;
    }
    case WM_ACTIVATE:
        if (session_) {
            session_->activationChanged(LOWORD(wParam) != WA_INACTIVE, controls_.idOf(GetFocus()));
        }
        return 0;
    case WM_SETFOCUS:
        // The window itself takes no input: the focus goes on to a control.
        if (session_) {
            session_->activationChanged(true, nullptr);
        }
        return 0;
    case WM_DPICHANGED: {
        if (session_) {
            session_->densityChanged(HIWORD(wParam));
        }
        const RECT* const suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case afterFirstFrame:
        nameControlsForScreenReaders();
        return 0;
    case WM_CLOSE:
        closedByUser_ = true;
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        if (accessibleNames_ != nullptr) {
            for (const auto& control : controls_) {
                accessibleNames_->clear(control.handle);
            }
        }
        if (closedByUser_) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Form::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* const form =
            static_cast<Form*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* const form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // No exception may unwind into Windows: what the handlers throw ends in the session, and
    // anything else leaves the message to Windows.
    try {
        return form->handleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK Form::controlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR subclass, DWORD_PTR form) noexcept
{
    try {
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(control, &Form::controlProcedure, subclass);
        } else if (reinterpret_cast<Form*>(form)->handleControlKey(control, message, wParam,
                                                                   lParam)) {
            return 0;
        }
    } catch (...) {
        // The key goes on to the control as if nobody had looked at it.
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace zantovel::runtime::win32

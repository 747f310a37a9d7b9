#include "runtime/win32/form.h"

#include "runtime/form_code.h"
#include "runtime/handler_boundary.h"
#include "runtime/twips.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cwchar>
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
// The program file's icon, which is also the window's.
constexpr WORD programIcon = 1;

COLORREF toColorRef(Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// The character set of the fonts that show the given language's script.
int characterSetFor(std::string_view language)
{
    constexpr std::array cyrillic = {"bg", "be", "mk", "ru", "sr", "uk"};
    const bool isCyrillic = std::find(cyrillic.begin(), cyrillic.end(), language) != cyrillic.end();
    return isCyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
}

Font createFont(const runtime::Font& font, int characterSet, int dpi)
{
    LOGFONTW description{};
    description.lfHeight = -MulDiv(font.pointSize, dpi, 72);
    description.lfWeight = font.weight;
    description.lfCharSet = static_cast<BYTE>(characterSet);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = toWide(font.family);
    std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&description));
}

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
        return {L"STATIC", style | SS_NOPREFIX | (centred ? SS_CENTER : SS_LEFT), 0};
    case ControlKind::textBox:
        style |=
            WS_TABSTOP | (centred ? ES_CENTER : ES_LEFT) | (control.readOnly ? ES_READONLY : 0);
        if (control.multiLine) {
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

// A single-line text box of the handlers, on an edit control of the window.
class EditTextBox final : public TextBox {
public:
    explicit EditTextBox(HWND edit) : edit_(edit) {}

    [[nodiscard]] std::string text() const override
    {
        const int length = GetWindowTextLengthW(edit_);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        const int copied = GetWindowTextW(edit_, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(std::max(copied, 0)));
        return toUtf8(text);
    }
    void setText(std::string_view text) override { SetWindowTextW(edit_, toWide(text).c_str()); }
    void setMaxLength(int characters) override
    {
        SendMessageW(edit_, EM_SETLIMITTEXT, static_cast<WPARAM>(characters), 0);
    }

private:
    HWND edit_;
};

bool keyDown(int key)
{
    return GetKeyState(key) < 0;
}

// The program file's icon at the size that Windows shows it in, big or small.
Icon loadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    return Icon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(programIcon), IMAGE_ICON,
                                              GetSystemMetrics(widthMetric),
                                              GetSystemMetrics(heightMetric), 0)));
}

void registerWindowClass(HINSTANCE instance, const std::wstring& name, WNDPROC procedure)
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
    if (RegisterClassExW(&windowClass) == 0) {
        throw std::runtime_error("the window class could not be registered");
    }
}

} // namespace

Form::Form(const FormDescription& form, const ProjectDescription& project)
    : description_(form), errorTitle_(toWide(project.applicationName)),
      characterSet_(characterSetFor(project.interfaceLanguage)),
      instance_(GetModuleHandleW(nullptr)),
      background_(CreateSolidBrush(toColorRef(form.window.background))), tabChain_(form.controls)
{
    const std::wstring className = toWide(form.window.name);
    registerWindowClass(instance_, className, &Form::windowProcedure);
    CreateWindowExW(windowExtendedStyle, className.c_str(), toWide(form.window.caption).c_str(),
                    windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    nullptr, nullptr, instance_, this);
    if (window_ == nullptr) {
        throw std::runtime_error("the window could not be made");
    }
    // A window with an icon shows the program file's: the same picture, kept there once.
    if (!form.window.icon.empty()) {
        bigIcon_ = loadProgramIcon(instance_, SM_CXICON, SM_CYICON);
        smallIcon_ = loadProgramIcon(instance_, SM_CXSMICON, SM_CYSMICON);
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    }
    // Made at their places, in their font, for the window's density: laid out once.
    dotsPerInch_ = win32::dotsPerInch(window_);
    font_ = createFont(form.window.font, characterSet_, dotsPerInch_);
    sizeClientArea();
    createControls();
    code_ = form.createCode(handlerView_);
}

Form::~Form()
{
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Form::createControls()
{
    controls_.reserve(description_.controls.size());
    std::vector<Controls::Entry> entries;
    for (std::size_t i = 0; i < description_.controls.size(); ++i) {
        const ControlDescription& description = description_.controls[i];
        const Styles styles = stylesOf(description);
        const RECT bounds = pixelBounds(description.bounds);
        HWND const control = CreateWindowExW(
            styles.extendedStyle, styles.className, L"", styles.style, bounds.left, bounds.top,
            bounds.right - bounds.left, bounds.bottom - bounds.top, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + static_cast<int>(i))),
            instance_, nullptr);
        if (control == nullptr) {
            throw std::runtime_error("a control could not be made");
        }
        // The text goes in once the font is there, so that it is laid out once, in the font it
        // is shown in. (Wine's 64-bit GDI also faults on long Cyrillic texts in an edit's
        // default font.)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        SetWindowTextW(control, toWide(description.text).c_str());
        SetWindowSubclass(control, &Form::controlProcedure, keyboardSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
        const bool singleLineBox =
            description.kind == ControlKind::textBox && !description.multiLine;
        Control& made = controls_.emplace_back(Control{
            &description, control,
            Brush(description.background ? CreateSolidBrush(toColorRef(*description.background))
                                         : nullptr),
            singleLineBox ? std::make_unique<EditTextBox>(control) : nullptr});
        entries.push_back({description.id, made.textBox.get()});
    }
    handlerView_ = Controls(std::move(entries));
}

RECT Form::pixelBounds(const TwipRect& bounds) const
{
    const int left = twipsToPixels(bounds.left, dotsPerInch_);
    const int top = twipsToPixels(bounds.top, dotsPerInch_);
    return {left, top, left + twipsToPixels(bounds.width, dotsPerInch_),
            top + twipsToPixels(bounds.height, dotsPerInch_)};
}

void Form::sizeClientArea()
{
    resizeClientArea(window_, {twipsToPixels(description_.window.clientWidth, dotsPerInch_),
                               twipsToPixels(description_.window.clientHeight, dotsPerInch_)});
}

void Form::layOut(int dpi)
{
    dotsPerInch_ = dpi;
    // The controls take the new font before the old one goes.
    Font font = createFont(description_.window.font, characterSet_, dpi);
    for (const Control& control : controls_) {
        const RECT bounds = pixelBounds(control.description->bounds);
        SetWindowPos(control.window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                     bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    font_ = std::move(font);
    sizeClientArea();
}

void Form::nameControlsForScreenReaders()
{
    accessibleNames_ = std::make_unique<AccessibleNames>();
    for (const Control& control : controls_) {
        const ControlDescription& description = *control.description;
        if (description.buddy) {
            // The caption names the control it stands before.
            if (HWND const named = this->control(*description.buddy); named != nullptr) {
                accessibleNames_->set(named, toWide(description.text));
            }
        }
    }
    for (const Control& control : controls_) {
        const ControlDescription& description = *control.description;
        const bool captioned =
            std::any_of(controls_.begin(), controls_.end(), [&description](const Control& other) {
                return other.description->buddy == description.id;
            });
        if (!captioned && !description.accessibleName.empty()) {
            accessibleNames_->set(control.window, toWide(description.accessibleName));
        }
    }
}

template <class Handler> void Form::runReported(Handler&& handler) noexcept
{
    runHandler(std::forward<Handler>(handler), [this](const std::string& text) { report(text); });
}

void Form::start()
{
    runReported([this] { code_->load(); });

    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(window_, &frame);
    const RECT& work = monitor.rcWork;
    const int left = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    const ControlId* const first =
        tabChain_.first([this](const ControlId& id) { return takesFocusNow(id); });
    if (first != nullptr) {
        focusControl(control(*first), false);
    }
    PostMessageW(window_, afterFirstFrame, 0, 0);
}

HWND Form::control(const ControlId& id) const noexcept
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&id](const Control& c) { return c.description->id == id; });
    return found == controls_.end() ? nullptr : found->window;
}

const Form::Control* Form::find(HWND window) const noexcept
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [window](const Control& c) { return c.window == window; });
    return found == controls_.end() ? nullptr : &*found;
}

void Form::focusControl(HWND control, bool byTab)
{
    SetFocus(control);
    lastFocus_ = control;
    const Control* const found = find(control);
    // Tabbing into a single-line box selects its text, so that typing replaces it.
    if (byTab && found != nullptr && found->description->kind == ControlKind::textBox &&
        !found->description->multiLine) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

bool Form::takesFocusNow(const ControlId& id) const noexcept
{
    HWND const control = this->control(id);
    return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
}

void Form::moveFocus(HWND from, bool forward)
{
    const Control* const current = find(from);
    const ControlId* const next =
        tabChain_.next(current != nullptr ? current->description->id : ControlId{}, forward,
                       [this](const ControlId& id) { return takesFocusNow(id); });
    if (next != nullptr) {
        focusControl(control(*next), true);
    }
}

void Form::press(const Control& button)
{
    const ControlId& id = button.description->id;
    runReported([this, &id] { code_->click(id.name, id.index); });
}

void Form::report(const std::string& text) noexcept
{
    try {
        MessageBoxW(window_, toWide(text).c_str(), errorTitle_.c_str(), MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxW(window_, L"?", errorTitle_.c_str(), MB_OK | MB_ICONERROR);
    }
}

bool Form::handleControlKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Control* const found = find(control);
    if (found == nullptr) {
        return false;
    }
    const bool isButton = found->description->kind == ControlKind::pushButton;
    if (message == WM_KEYDOWN) {
        const bool modified = keyDown(VK_CONTROL) || keyDown(VK_MENU);
        const bool repeated = (lParam & (1 << 30)) != 0;
        switch (wParam) {
        case VK_TAB:
            if (modified) {
                return false;
            }
            moveFocus(control, !keyDown(VK_SHIFT));
            return true;
        case VK_RETURN:
            // Enter presses a focused button, as Space does; neither button is the window's
            // default, so in a text box it does nothing.
            if (isButton && !modified && !keyDown(VK_SHIFT) && !repeated) {
                press(*found);
            }
            return true;
        case VK_ESCAPE:
            return true;
        default:
            return false;
        }
    }
    if (message == WM_CHAR) {
        // What Tab, Enter and Escape would type: edits would beep or take a tab.
        return wParam == L'\t' || wParam == L'\r' || wParam == L'\n' || wParam == 0x1B;
    }
    return false;
}

LRESULT Form::colourOfStatic(HDC dc, HWND control) const
{
    const Control* const found = find(control);
    if (found == nullptr) {
        return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (found->description->kind == ControlKind::label && found->brush != nullptr) {
        SetBkColor(dc, toColorRef(*found->description->background));
        return reinterpret_cast<LRESULT>(found->brush.get());
    }
    if (found->description->kind == ControlKind::textBox) {
        // Read-only edits ask here; they keep the white of every text box, not a grey.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
}

void Form::drawButton(const DRAWITEMSTRUCT& item) const
{
    const Control* const found = find(item.hwndItem);
    if (found == nullptr) {
        return;
    }
    HDC const dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    HBRUSH const brush =
        found->brush != nullptr ? found->brush.get() : GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &rect, brush);
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);

    const std::wstring text = toWide(found->description->text);
    const ScopedSelection font(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(
        dc, GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT textRect = rect;
    if (pressed) {
        OffsetRect(&textRect, 1, 1);
    }
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = rect;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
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
        // Two quick clicks on a drawn button come as a double click: both are presses.
        if (lParam != 0 && (notification == BN_CLICKED || notification == BN_DOUBLECLICKED)) {
            const Control* const button = find(reinterpret_cast<HWND>(lParam));
            if (button != nullptr && button->description->kind == ControlKind::pushButton) {
                press(*button);
                return 0;
            }
        }
        break;
    }
    case WM_DRAWITEM:
        drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND const focused = GetFocus(); find(focused) != nullptr) {
                lastFocus_ = focused;
            }
            return 0;
        }
        [[fallthrough]];
    case WM_SETFOCUS:
        // Back to where the focus was, as a dialog does, or to the first control.
        if (lastFocus_ != nullptr && IsWindowVisible(lastFocus_)) {
            SetFocus(lastFocus_);
        } else {
            moveFocus(nullptr, true);
        }
        return 0;
    case WM_DPICHANGED: {
        layOut(HIWORD(wParam));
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
            for (const Control& control : controls_) {
                accessibleNames_->clear(control.window);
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
    // No exception may unwind into Windows: what the handlers throw ends at their boundary,
    // and anything else leaves the message to Windows.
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

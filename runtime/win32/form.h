#pragma once

#include "runtime/control_table.h"
#include "runtime/form_description.h"
#include "runtime/form_session.h"
#include "runtime/win32/accessibility.h"
#include "runtime/win32/gdi.h"
#include "runtime/win32/keyboard.h"

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zantovel::runtime::win32 {

// The project's start-up window built in Win32 controls, and its session, which decides what
// the window's messages mean. Made and used on one thread, whose message loop drives it; the
// description's texts must outlive it.
class Form final : private FormPlatform {
public:
    // The project's language picks the font's character set.
    explicit Form(const ProjectDescription& project);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs the load handler, then shows the window centred on the work area of its screen,
    // with the focus on the first control in tab order that can take it.
    void start() { session_->start(); }

    [[nodiscard]] HWND window() const noexcept { return window_; }
    [[nodiscard]] FormCode& code() const noexcept { return session_->code(); }
    // The control's window, or null when the form has no such control.
    [[nodiscard]] HWND control(const ControlId& id) const noexcept;
    [[nodiscard]] int dotsPerInch() const noexcept override { return dotsPerInch_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR subclass,
                                             DWORD_PTR form) noexcept;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool handleControlKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    void createControls(const Layout& layout);
    void placeControls(const Layout& layout, HFONT font);
    void sizeClientArea(PixelSize client);
    void nameControlsForScreenReaders();
    void showIcons();
    LRESULT colourOfStatic(HDC dc, HWND control) const;

    TextBox& textBox(const ControlId& id) override;
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override;
    void focus(const ControlId& id, bool selectText) override;
    [[nodiscard]] std::optional<PlacementArea> placementArea() const override;
    void show(std::optional<PixelPoint> topLeft) override;
    void applyLayout(const Layout& layout) override;
    void reportError(std::string_view title, std::string_view text) noexcept override;
    [[nodiscard]] SystemSeesKeys systemSeesKeys() const override;

    const FormDescription& description_;
    int characterSet_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    int dotsPerInch_ = USER_DEFAULT_SCREEN_DPI;
    Font font_;
    Icon bigIcon_;
    Icon smallIcon_;
    Brush background_;
    ControlTable<HWND> controls_;
    std::map<HWND, Brush> ownColours_; // the brushes of the controls that have a colour
    ControlKeyMessages keyMessages_;
    bool closedByUser_ = false;
    std::unique_ptr<AccessibleNames> accessibleNames_; // made after the first frame
    std::optional<FormSession> session_;               // once the controls exist
};

} // namespace zantovel::runtime::win32

#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/tab_order.h"
#include "runtime/win32/accessibility.h"
#include "runtime/win32/gdi.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace zantovel::runtime {
class FormCode;
}

namespace zantovel::runtime::win32 {

// A window built from its description in Win32 controls, together with its handlers. Made
// and used on one thread, whose message loop drives it; the description's texts must
// outlive it.
class Form {
public:
    // The project gives the title of the error box and the language of the texts, which
    // picks the font's character set.
    Form(const FormDescription& form, const ProjectDescription& project);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Calls the load handler, then shows the window centred on the work area of its screen,
    // with the focus on the first control in tab order that can take it.
    void start();

    [[nodiscard]] HWND window() const noexcept { return window_; }
    [[nodiscard]] FormCode& code() const noexcept { return *code_; }
    // The control's window, or null when the form has no such control.
    [[nodiscard]] HWND control(const ControlId& id) const noexcept;
    [[nodiscard]] int dotsPerInch() const noexcept { return dotsPerInch_; }

private:
    struct Control {
        const ControlDescription* description;
        HWND window;
        Brush brush;                      // its own colour, null where it has none
        std::unique_ptr<TextBox> textBox; // what the handlers see, for single-line boxes
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR subclass,
                                             DWORD_PTR form) noexcept;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool handleControlKey(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    // Everything again for another density, when the window moves to another screen.
    void layOut(int dpi);
    [[nodiscard]] RECT pixelBounds(const TwipRect& bounds) const;
    void sizeClientArea();
    void nameControlsForScreenReaders();
    [[nodiscard]] const Control* find(HWND window) const noexcept;
    // Whether the control can take the focus now: it is there, visible and enabled.
    [[nodiscard]] bool takesFocusNow(const ControlId& id) const noexcept;
    void moveFocus(HWND from, bool forward);
    void focusControl(HWND control, bool byTab);
    void press(const Control& button);
    // Runs a handler; what it throws is reported over the window.
    template <class Handler> void runReported(Handler&& handler) noexcept;
    void report(const std::string& text) noexcept;
    LRESULT colourOfStatic(HDC dc, HWND control) const;
    void drawButton(const DRAWITEMSTRUCT& item) const;

    const FormDescription& description_;
    std::wstring errorTitle_;
    int characterSet_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    int dotsPerInch_ = USER_DEFAULT_SCREEN_DPI;
    Font font_;
    Icon bigIcon_;
    Icon smallIcon_;
    Brush background_;
    std::vector<Control> controls_; // in the order of creation
    Controls handlerView_{{}};
    TabChain tabChain_;
    HWND lastFocus_ = nullptr; // given back when the window is active again
    bool closedByUser_ = false;
    std::unique_ptr<AccessibleNames> accessibleNames_; // made after the first frame
    std::unique_ptr<FormCode> code_;
};

} // namespace zantovel::runtime::win32

#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/form_rules.h"
#include "runtime/keys.h"
#include "runtime/tab_order.h"

#include <memory>
#include <string_view>

namespace zantovel::runtime {

class FormCode;

// What a platform does for a form session: the few things that only its real window can do.
// Pixels are the window's own, at its density; the session calls these on the window's thread.
class FormPlatform {
public:
    // The single-line box that the platform made for the control; it lives as long as the
    // window. Asked once for each, when the session is made.
    [[nodiscard]] virtual TextBox& textBox(const ControlId& id) = 0;
    // Whether the control can take the focus now: it is shown and enabled.
    [[nodiscard]] virtual bool canTakeFocus(const ControlId& id) const = 0;
    // The focus moves by the keyboard or as the window opens; selecting the text of the box
    // that gets it lets typing replace it.
    virtual void focus(const ControlId& id, bool byKeyboard, bool selectText) = 0;
    // The work area of the screen the window opens on, and the window's size with its frame.
    [[nodiscard]] virtual PixelRect workArea() const = 0;
    [[nodiscard]] virtual PixelSize frameSize() const = 0;
    virtual void showAt(PixelPoint topLeft) = 0;
    // The window and its controls at another density.
    virtual void applyLayout(const Layout& layout) = 0;
    // Shows a handler's error over the window until the user closes it.
    virtual void reportError(std::string_view title, std::string_view text) noexcept = 0;

protected:
    FormPlatform() = default;
    ~FormPlatform() = default;
    FormPlatform(const FormPlatform&) = default;
    FormPlatform& operator=(const FormPlatform&) = default;
};

// One window's behaviour, whatever carries it: it owns the handlers and their view of the
// controls, keeps the tab chain, and turns the platform's events into handler calls and
// answers through the platform. Nothing that a handler throws leaves it. Made once the
// platform's controls exist; the description must outlive it.
class FormSession {
public:
    FormSession(const ProjectDescription& project, FormPlatform& platform);
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    [[nodiscard]] const FormDescription& form() const noexcept { return form_; }
    [[nodiscard]] const TabChain& tabChain() const noexcept { return tabChain_; }
    [[nodiscard]] FormCode& code() const noexcept { return *code_; }

    // The window is made: runs the load handler, then shows the window in the middle of its
    // screen's work area with the focus on the first control in the tab chain that takes it.
    void start();
    // A button was pressed, by the mouse or by the platform's own keys.
    void pressed(const ControlId& id) noexcept;
    // A key went down on a control. Returns whether the session took it; a key that it did
    // not take goes on to the control.
    [[nodiscard]] bool keyPressed(const ControlId& target, const KeyPress& key) noexcept;
    // The focus goes to the first control that takes it, as when the window opened.
    void focusFirst();
    // The window moved to a screen of another density.
    void densityChanged(int dotsPerInch);

private:
    void moveFocus(const ControlId& from, bool forward);
    void focusControl(const ControlId& id, bool byKeyboard);
    template <class Handler> void runReported(Handler&& handler) noexcept;

    const FormDescription& form_;
    std::string_view errorTitle_;
    FormPlatform& platform_;
    Controls handlerView_;
    TabChain tabChain_;
    std::unique_ptr<FormCode> code_;
};

} // namespace zantovel::runtime

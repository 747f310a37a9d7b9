#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/form_rules.h"
#include "runtime/keys.h"
#include "runtime/tab_order.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zantovel::runtime {

class FormCode;

// Where a window can be placed: the work area of the screen that it opens on, and the
// window's outer size, its frame as far as the platform knows it before the window is shown.
struct PlacementArea {
    PixelRect workArea;
    PixelSize outerSize;
};

// What a platform does for a form session: the few things that only its real window can do.
// It decides nothing about what the window does; it says what its window can and cannot do.
// Pixels are the window's own, at its density; the session calls these on the window's thread.
class FormPlatform {
public:
    // The single-line box that the platform made for the control; it lives as long as the
    // window. Asked once for each, when the session is made, once the first layout is applied.
    [[nodiscard]] virtual TextBox& textBox(const ControlId& id) = 0;
    // Whether the control can take the focus now: it is shown and enabled.
    [[nodiscard]] virtual bool canTakeFocus(const ControlId& id) const = 0;
    // Gives the control the focus; selecting the text of the box that gets it lets typing
    // replace it.
    virtual void focus(const ControlId& id, bool selectText) = 0;
    // The density that the window's pixels are at as it is made.
    [[nodiscard]] virtual int dotsPerInch() const = 0;
    // Where the platform can place its window; none where the host places it (a page, a
    // Wayland compositor).
    [[nodiscard]] virtual std::optional<PlacementArea> placementArea() const = 0;
    // Shows the window, at the place given where the platform can place it.
    virtual void show(std::optional<PixelPoint> topLeft) = 0;
    // The window and its controls at a density: first as the session is made, then whenever
    // the window moves to a screen of another density.
    virtual void applyLayout(const Layout& layout) = 0;
    // Shows a handler's error over the window until the user closes it.
    virtual void reportError(std::string_view title, std::string_view text) noexcept = 0;
    // A button's click handler has run, its error if any reported: for what the platform
    // shows beside the window.
    virtual void clicked(const ControlId& /*button*/) noexcept {}
    // What Tab does past the ends of the window's chain: a window of its own wraps around;
    // one that stands among other controls of its host, as a page's does, would trap the
    // keyboard there, so the host moves the focus on to them.
    [[nodiscard]] virtual ChainEnds tabChainEnds() const { return ChainEnds::wrap; }

protected:
    FormPlatform() = default;
    ~FormPlatform() = default;
    FormPlatform(const FormPlatform&) = default;
    FormPlatform& operator=(const FormPlatform&) = default;
};

// One window's behaviour, whatever carries it: it owns the handlers and their view of the
// controls, keeps the tab chain, and turns the platform's events into handler calls and
// answers through the platform. Nothing that a handler throws leaves it. Made once the
// platform's controls exist, it lays them out; the description must outlive it.
class FormSession {
public:
    FormSession(const ProjectDescription& project, FormPlatform& platform);
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    [[nodiscard]] const FormDescription& form() const noexcept { return form_; }
    [[nodiscard]] const TabChain& tabChain() const noexcept { return tabChain_; }
    [[nodiscard]] FormCode& code() const noexcept { return *code_; }

    // The window is made: runs the load handler, then shows the window (in the middle of its
    // screen's work area, where the platform places it) with the focus on the first control in
    // the tab chain that takes it.
    void start();
    // A control was pressed: a button by the mouse or by the platform's own keys, which runs
    // its click handler; a label by the mouse, which gives the focus to the control it names.
    void pressed(const ControlId& id) noexcept;
    // What became of a key that went down on a control.
    enum class KeyOutcome {
        taken,     // the session acted on it, or took it to do nothing: it goes no further
        toControl, // the control takes it as its kind does; Tab past the ends of a chain
                   // that leaves them is the host's, which moves the focus on
        toSystem,  // the system's, not the control's: where the system sees keys only after the
                   // window, the platform hands it on; where it saw them first, it goes nowhere
    };
    [[nodiscard]] KeyOutcome keyPressed(const ControlId& target, const KeyPress& key) noexcept;
    // The window stops being the active one, with the focus on the control given, if any.
    void deactivated(const ControlId* focused) noexcept;
    // The window is the active one again, with the focus on the control given, if the
    // platform put it anywhere: where it is nowhere, it goes back to where it was, or else to
    // the first control that takes it; but not where Tab took it out of the window.
    void activated(const ControlId* focused) noexcept;
    // The window moved to a screen of another density.
    void densityChanged(int dotsPerInch);

private:
    void focusFirst();
    [[nodiscard]] bool moveFocus(const ControlId& from, bool forward);
    void focusControl(const ControlId& id, bool byKeyboard);
    template <class Handler> void runReported(Handler&& handler) noexcept;

    const FormDescription& form_;
    std::string_view errorTitle_;
    FormPlatform& platform_;
    Controls handlerView_;
    TabChain tabChain_;
    std::unique_ptr<FormCode> code_;
    std::optional<ControlId> lastFocus_; // given back when the window is active again
    bool focusLeft_ = false;             // Tab took it out of the window, to the host's controls
};

} // namespace zantovel::runtime

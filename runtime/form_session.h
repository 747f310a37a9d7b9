#pragma once

#include "runtime/controls.h"
#include "runtime/form_companion.h"
#include "runtime/form_description.h"
#include "runtime/form_rules.h"
#include "runtime/keys.h"
#include "runtime/tab_order.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zantovel::runtime {

class FormCode;

// Where a window can be placed: the work area of the screen that it opens on, and the
// window's outer size, its frame as far as the platform knows it before the window is shown.
struct PlacementArea {
    PixelRect workArea;
    PixelSize outerSize;
};

// When the system under a platform sees a key that goes down on a control: before the window,
// as a window manager or a browser does, or after it, through the control's default handling,
// as Windows does (Alt+F4, Alt+Space).
enum class SystemSeesKeys { beforeWindow, afterWindow };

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
    // Shows the parts of what stands beside the window, where the platform has room for it.
    virtual void showBeside(const std::vector<FormCompanion::Part>& /*parts*/) {}
    [[nodiscard]] virtual SystemSeesKeys systemSeesKeys() const = 0;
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
// controls, keeps the tab chain and what stands beside the window, and turns the platform's
// events into handler calls and answers through the platform. Nothing that a handler throws
// leaves it. Made once the platform's controls exist, it lays them out; the description must
// outlive it.
class FormSession {
public:
    FormSession(const ProjectDescription& project, FormPlatform& platform);
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    [[nodiscard]] const FormDescription& form() const noexcept { return form_; }
    [[nodiscard]] const TabChain& tabChain() const noexcept { return tabChain_; }
    [[nodiscard]] FormCode& code() const noexcept { return *code_; }

    // The window is made: shows what stands beside it, runs the load handler, then shows the
    // window (in the middle of its screen's work area, where the platform places it) with the
    // focus on the first control in the tab chain that takes it.
    void start();
    // A control was pressed: a button by the mouse or by the platform's own keys, which runs
    // its click handler; a label by the mouse, which gives the focus to the control it names.
    void pressed(const ControlId& id) noexcept;
    // A key went down on a control. True: the session has handled it, and the platform stops
    // it there. False: the platform passes it on to the control, which takes it as its kind
    // does (Tab past the ends of a chain that leaves them is the host's, which moves the focus
    // on); a key that is the system's goes on where the system sees keys after the window.
    [[nodiscard]] bool keyPressed(const ControlId& target, const KeyPress& key) noexcept;
    // The window stops or starts being the active one, with the focus on the control given, if
    // the platform put it on one. Active again with the focus nowhere, it goes back to where it
    // was, or else to the first control that takes it; but not where Tab took it out of the
    // window.
    void activationChanged(bool active, const ControlId* focused) noexcept;
    // The user edited the text of one of the window's boxes. Only what stands beside the
    // window hears of it: no handler runs and no box changes. (A platform with nothing beside
    // its window need not report it.)
    void textEdited(const ControlId& box) noexcept;
    // One of the inputs beside the window holds a new value, or a form there was sent; what
    // stands beside the window may type into one of its boxes then.
    void inputBesideChanged(std::string_view elementId, std::string_view value) noexcept;
    // The window moved to a screen of another density.
    void densityChanged(int dotsPerInch) noexcept;

private:
    class ReadRecordingBox;
    static std::vector<std::unique_ptr<ReadRecordingBox>> laidOutBoxes(const FormDescription& form,
                                                                       FormPlatform& platform);
    [[nodiscard]] static ReadRecordingBox*
    boxOf(const std::vector<std::unique_ptr<ReadRecordingBox>>& boxes, const ControlId& id);
    static Controls handlerViewOf(const FormDescription& form,
                                  const std::vector<std::unique_ptr<ReadRecordingBox>>& boxes);
    [[nodiscard]] bool keyHandled(const ControlId& target, const KeyPress& key);
    void showClickBeside(const ControlId& button) noexcept;
    void focusFirst();
    [[nodiscard]] bool moveFocus(const ControlId& from, bool forward);
    void focusControl(const ControlId& id, bool byKeyboard);
    template <class Handler> void runReported(Handler&& handler) noexcept;

    const FormDescription& form_;
    std::string_view errorTitle_;
    FormPlatform& platform_;
    std::vector<std::unique_ptr<ReadRecordingBox>> boxes_; // the handlers' view of the boxes
    Controls handlerView_;
    TabChain tabChain_;
    std::unique_ptr<FormCode> code_;
    std::unique_ptr<FormCompanion> companion_; // none where nothing stands beside the window
    std::optional<ControlId> lastFocus_;       // given back when the window is active again
    bool focusLeft_ = false; // Tab took it out of the window, to the host's controls
};

} // namespace zantovel::runtime

#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/form_session.h"

#include <memory>
#include <string>
#include <vector>

namespace zantovel::runtime::web {

// The project's start-up window built as elements of the page, and its session, which decides
// what the elements' events mean. It lives as long as the page; the description's texts must
// too.
class Form final : private FormPlatform {
public:
    explicit Form(const ProjectDescription& project);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void start() { session_.start(); }

    // The page's events, from its elements' ids.
    void pressed(std::string_view elementId) noexcept;
    [[nodiscard]] bool keyPressed(std::string_view elementId, const KeyPress& key) noexcept;

    struct Control {
        ControlId id;
        std::string elementId;
        std::unique_ptr<TextBox> textBox; // for single-line boxes
    };

private:
    [[nodiscard]] const Control* find(const ControlId& id) const noexcept;
    [[nodiscard]] const Control* find(std::string_view elementId) const noexcept;

    TextBox& textBox(const ControlId& id) override;
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override;
    void focus(const ControlId& id, bool byKeyboard, bool selectText) override;
    [[nodiscard]] PixelRect workArea() const override;
    [[nodiscard]] PixelSize frameSize() const override;
    void showAt(PixelPoint topLeft) override;
    void applyLayout(const Layout& layout) override;
    void reportError(std::string_view title, std::string_view text) noexcept override;

    std::vector<Control> controls_; // in the order of creation
    PixelSize client_;
    FormSession session_;
};

// The key as the window's rules know it, from the page's code for it (0 Tab, 1 Return,
// 2 keypad Enter, 3 Space, 4 Escape, 5 any other) and its modifiers (1 Shift, 2 Ctrl, 4 Alt,
// 8 the Windows or Command key).
[[nodiscard]] KeyPress keyPressOf(int key, int modifiers, bool autoRepeat) noexcept;

} // namespace zantovel::runtime::web

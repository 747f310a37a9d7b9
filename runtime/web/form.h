#pragma once

#include "runtime/control_table.h"
#include "runtime/form_companion.h"
#include "runtime/form_description.h"
#include "runtime/form_session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantovel::runtime::web {

// The project's start-up window, as the elements that the page loaded with, and its session,
// which decides what the elements' events mean and what stands beside the window shows. It
// lives as long as the page; the description's texts must too.
class Form final : private FormPlatform {
public:
    explicit Form(const ProjectDescription& project);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void start();

    // The page's events, from its elements' ids.
    void pressed(std::string_view elementId) noexcept;
    [[nodiscard]] bool keyPressed(std::string_view elementId, const KeyPress& key) noexcept;
    // The browser's window loses or regains the focus, with the window's element that has it,
    // or with the focus on an element of the page beside the window.
    void activationChanged(bool active, std::string_view focusedElementId,
                           bool focusBesideWindow) noexcept;
    // The user edited the text of one of the window's boxes.
    void edited(std::string_view elementId) noexcept;
    // One of the inputs beside the window holds a new value.
    void companionInput(std::string_view elementId, std::string_view value) noexcept;

private:
    TextBox& textBox(const ControlId& id) override;
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override;
    void focus(const ControlId& id, bool selectText) override;
    [[nodiscard]] int dotsPerInch() const override;
    [[nodiscard]] std::optional<PlacementArea> placementArea() const override;
    void show(std::optional<PixelPoint> topLeft) override;
    void applyLayout(const Layout& layout) override;
    void reportError(std::string_view title, std::string_view text) noexcept override;
    void showBeside(const std::vector<FormCompanion::Part>& parts) override;
    [[nodiscard]] SystemSeesKeys systemSeesKeys() const override;
    [[nodiscard]] ChainEnds tabChainEnds() const override;

    std::string okText_; // the error report's button
    ControlTable<std::string> controls_;
    FormSession session_;
};

} // namespace zantovel::runtime::web

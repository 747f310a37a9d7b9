#include "runtime/web/form.h"

#include "runtime/form_rules.h"
#include "runtime/web/dom.h"
#include "runtime/web/interface_texts.h"
#include "runtime/web/markup.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zantovel::runtime::web {

namespace {

// A single-line text box of the handlers, on an input element of the page.
class InputTextBox final : public TextBox {
public:
    explicit InputTextBox(std::string elementId) : elementId_(std::move(elementId)) {}

    [[nodiscard]] std::string text() const override
    {
        const std::unique_ptr<char, decltype(&std::free)> text(
            zantovel_page_text(elementId_.c_str()), &std::free);
        return text ? std::string(text.get()) : std::string();
    }
    void setText(std::string_view text) override
    {
        zantovel_page_set_text(elementId_.c_str(), std::string(text).c_str());
    }
    void setMaxLength(int characters) override
    {
        zantovel_page_set_max_length(elementId_.c_str(), characters);
    }

private:
    std::string elementId_;
};

// The window's controls, as the elements that the page loaded with.
ControlTable<std::string> adoptControls(const FormDescription& form)
{
    ControlTable<std::string> controls;
    controls.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        std::string elementId = controlName(control.id);
        if (zantovel_page_has(elementId.c_str()) == 0) {
            throw std::runtime_error("The page has no element " + elementId + ".");
        }
        auto textBox =
            isSingleLineTextBox(control) ? std::make_unique<InputTextBox>(elementId) : nullptr;
        controls.add(control, std::move(elementId), std::move(textBox));
    }
    return controls;
}

} // namespace

Form::Form(const ProjectDescription& project)
    : okText_(okButtonText(project.interfaceLanguage)),
      controls_(adoptControls(project.startupForm)), session_(project, *this)
{
    zantovel_page_listen(reinterpret_cast<std::uintptr_t>(this));
}

void Form::start()
{
    session_.start();
    zantovel_page_started(reinterpret_cast<std::uintptr_t>(this));
}

void Form::pressed(std::string_view elementId) noexcept
{
    try {
        if (const ControlId* const id = controls_.idOf(std::string(elementId))) {
            session_.pressed(*id);
        }
    } catch (...) {
        // The click goes on as if nobody had looked at it.
    }
}

bool Form::keyPressed(std::string_view elementId, const KeyPress& key) noexcept
{
    try {
        const ControlId* const id = controls_.idOf(std::string(elementId));
        return id != nullptr && session_.keyPressed(*id, key);
    } catch (...) {
        return false;
    }
}

void Form::activationChanged(bool active, std::string_view focusedElementId,
                             bool focusBesideWindow) noexcept
{
    // Beside the window the focus stays where the user put it, as the window's own does.
    if (focusBesideWindow) {
        return;
    }
    try {
        session_.activationChanged(active, controls_.idOf(std::string(focusedElementId)));
    } catch (...) {
        // The focus stays where the browser keeps it.
    }
}

void Form::edited(std::string_view elementId) noexcept
{
    try {
        if (const ControlId* const id = controls_.idOf(std::string(elementId))) {
            session_.textEdited(*id);
        }
    } catch (...) {
        // What stands beside the window stays as it was.
    }
}

void Form::companionInput(std::string_view elementId, std::string_view value) noexcept
{
    session_.inputBesideChanged(elementId, value);
}

void Form::showBeside(const std::vector<FormCompanion::Part>& parts)
{
    for (const FormCompanion::Part& part : parts) {
        if (part.afterFrame) {
            zantovel_page_set_html_after_frame(part.elementId.c_str(), part.html.c_str());
        } else {
            zantovel_page_set_html(part.elementId.c_str(), part.html.c_str());
        }
    }
}

TextBox& Form::textBox(const ControlId& id)
{
    return controls_.textBox(id);
}

bool Form::canTakeFocus(const ControlId& id) const
{
    const auto* const control = controls_.find(id);
    return control != nullptr && zantovel_page_can_focus(control->handle.c_str()) != 0;
}

void Form::focus(const ControlId& id, bool selectText)
{
    if (const auto* const control = controls_.find(id)) {
        zantovel_page_focus(control->handle.c_str(), selectText);
    }
}

// The browser and the system under it see a key before the page does.
SystemSeesKeys Form::systemSeesKeys() const
{
    return SystemSeesKeys::beforeWindow;
}

// The window is one part of the page: Tab goes on from it to the rest of the page, in the
// order of the page's elements, which stand in the window's tab order.
ChainEnds Form::tabChainEnds() const
{
    return ChainEnds::leave;
}

int Form::dotsPerInch() const
{
    return pageDotsPerInch;
}

// The page's style sheet places the window in the viewport, whatever its size now or later.
std::optional<PlacementArea> Form::placementArea() const
{
    return std::nullopt;
}

void Form::show(std::optional<PixelPoint> /*topLeft*/)
{
    zantovel_page_show();
}

// The page loaded with the window laid out at its one density, and fits it to the viewport
// itself.
void Form::applyLayout(const Layout& /*layout*/) {}

void Form::reportError(std::string_view title, std::string_view text) noexcept
{
    try {
        zantovel_page_report(std::string(title).c_str(), std::string(text).c_str(),
                             okText_.c_str());
    } catch (...) {
        // Nothing more can be told to the user, and the window goes on.
    }
}

} // namespace zantovel::runtime::web

#include "runtime/web/form.h"

#include "runtime/form_rules.h"
#include "runtime/twips.h"
#include "runtime/web/dom.h"
#include "runtime/web/interface_texts.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zantovel::runtime::web {

namespace {

// The page's pixels are CSS pixels, 96 to the inch whatever the screen: the browser scales
// them to the screen's density and its zoom.
constexpr int pageDotsPerInch = standardDotsPerInch;
// Elements break lines at LF.
constexpr std::string_view lineEnd = "\n";

std::string cssColour(const std::optional<Colour>& colour)
{
    if (!colour) {
        return {};
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t component : {colour->red, colour->green, colour->blue}) {
        text += digits[component >> 4];
        text += digits[component & 0xF];
    }
    return text;
}

// The font that was asked for, then its metric-compatible stand-in, then any serif.
std::string cssFontFamily(std::string_view family)
{
    return "\"" + std::string(family) + "\", \"Liberation Serif\", serif";
}

const char* elementKind(const ControlDescription& control)
{
    switch (control.kind) {
    case ControlKind::label:
        return "label";
    case ControlKind::textBox:
        return isMultiLineTextBox(control) ? "textarea" : "input";
    case ControlKind::pushButton:
        return "button";
    }
    return "label";
}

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

// The window and its controls, as the page's elements.
ControlTable<std::string> createControls(const FormDescription& form, const std::string& language)
{
    const WindowDescription& window = form.window;
    zantovel_page_window(std::string(window.caption).c_str(), language.c_str(),
                         cssColour(window.background).c_str(),
                         cssFontFamily(window.font.family).c_str(),
                         pointsToPixels(window.font.pointSize, pageDotsPerInch));
    ControlTable<std::string> controls;
    controls.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        std::string elementId = controlName(control.id);
        const std::string forId = control.buddy ? controlName(*control.buddy) : std::string();
        const std::string text = withLineEnds(control.text, lineEnd);
        zantovel_page_control(elementKind(control), elementId.c_str(), text.c_str(), forId.c_str(),
                              std::string(accessibleName(form.controls, control)).c_str(),
                              cssColour(control.background).c_str(),
                              control.alignment == TextAlignment::centre, control.readOnly,
                              control.visible, control.verticalScrollBar);
        auto textBox =
            isSingleLineTextBox(control) ? std::make_unique<InputTextBox>(elementId) : nullptr;
        controls.add(control, std::move(elementId), std::move(textBox));
    }
    return controls;
}

} // namespace

Form::Form(const ProjectDescription& project)
    : okText_(okButtonText(project.interfaceLanguage)),
      controls_(createControls(project.startupForm, std::string(project.interfaceLanguage))),
      session_(project, *this)
{
    zantovel_page_listen(reinterpret_cast<std::uintptr_t>(this));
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
        // The browser and the system under it have seen the key first: what is the system's
        // goes no further.
        const ControlId* const id = controls_.idOf(std::string(elementId));
        return id != nullptr && session_.keyPressed(*id, key) != FormSession::KeyOutcome::toControl;
    } catch (...) {
        return false;
    }
}

void Form::activationChanged(bool active, std::string_view focusedElementId) noexcept
{
    try {
        const ControlId* const focused = controls_.idOf(std::string(focusedElementId));
        if (active) {
            session_.activated(focused);
        } else {
            session_.deactivated(focused);
        }
    } catch (...) {
        // The focus stays where the browser keeps it.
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

int Form::dotsPerInch() const
{
    return pageDotsPerInch;
}

// The page's style sheet centres the window in the viewport, whatever its size now or later.
std::optional<PlacementArea> Form::placementArea() const
{
    return std::nullopt;
}

void Form::show(std::optional<PixelPoint> /*topLeft*/)
{
    zantovel_page_show();
}

void Form::applyLayout(const Layout& layout)
{
    zantovel_page_size(layout.client.width, layout.client.height);
    for (const Layout::Place& place : layout.controls) {
        if (const auto* const control = controls_.find(place.id)) {
            zantovel_page_place(control->handle.c_str(), place.bounds.left, place.bounds.top,
                                place.bounds.width, place.bounds.height);
        }
    }
}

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

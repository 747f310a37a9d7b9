#include "runtime/web/form.h"

#include "runtime/form_rules.h"
#include "runtime/twips.h"
#include "runtime/web/dom.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace zantovel::runtime::web {

namespace {

// The page's pixels are CSS pixels, 96 to the inch whatever the screen: the browser scales
// them to the screen's density and its zoom.
constexpr int pageDotsPerInch = standardDotsPerInch;
// Elements break lines at LF.
constexpr std::string_view lineEnd = "\n";
// The error report's button, in the interface's language.
constexpr const char* okText = "Добре";

std::string elementIdOf(const ControlId& id)
{
    return std::string(id.name) + "-" + std::to_string(id.index);
}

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
std::vector<Form::Control> createControls(const FormDescription& form, const std::string& language)
{
    const WindowDescription& window = form.window;
    zantovel_page_window(std::string(window.caption).c_str(), language.c_str(),
                         twipsToPixels(window.clientWidth, pageDotsPerInch),
                         twipsToPixels(window.clientHeight, pageDotsPerInch),
                         cssColour(window.background).c_str(),
                         cssFontFamily(window.font.family).c_str(),
                         pointsToPixels(window.font.pointSize, pageDotsPerInch));
    std::vector<Form::Control> controls;
    controls.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        std::string elementId = elementIdOf(control.id);
        const std::string forId = control.buddy ? elementIdOf(*control.buddy) : std::string();
        const std::string text = withLineEnds(control.text, lineEnd);
        zantovel_page_control(elementKind(control), elementId.c_str(), text.c_str(), forId.c_str(),
                              std::string(accessibleName(form.controls, control)).c_str(),
                              cssColour(control.background).c_str(),
                              control.alignment == TextAlignment::centre, control.readOnly,
                              control.visible, control.verticalScrollBar);
        controls.push_back(
            {control.id, elementId,
             isSingleLineTextBox(control) ? std::make_unique<InputTextBox>(elementId) : nullptr});
    }
    return controls;
}

} // namespace

Form::Form(const ProjectDescription& project)
    : controls_(createControls(project.startupForm, std::string(project.interfaceLanguage))),
      session_(project, *this)
{
    applyLayout(layoutAt(project.startupForm, pageDotsPerInch));
    zantovel_page_listen(reinterpret_cast<std::uintptr_t>(this));
}

const Form::Control* Form::find(const ControlId& id) const noexcept
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&id](const Control& control) { return control.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

const Form::Control* Form::find(std::string_view elementId) const noexcept
{
    const auto found =
        std::find_if(controls_.begin(), controls_.end(), [elementId](const Control& control) {
            return control.elementId == elementId;
        });
    return found == controls_.end() ? nullptr : &*found;
}

void Form::pressed(std::string_view elementId) noexcept
{
    if (const Control* const control = find(elementId)) {
        session_.pressed(control->id);
    }
}

bool Form::keyPressed(std::string_view elementId, const KeyPress& key) noexcept
{
    const Control* const control = find(elementId);
    return control != nullptr && session_.keyPressed(control->id, key);
}

TextBox& Form::textBox(const ControlId& id)
{
    const Control* const control = find(id);
    if (control == nullptr || control->textBox == nullptr) {
        throw std::logic_error("no single-line box was made for the control");
    }
    return *control->textBox;
}

bool Form::canTakeFocus(const ControlId& id) const
{
    const Control* const control = find(id);
    return control != nullptr && zantovel_page_can_focus(control->elementId.c_str()) != 0;
}

void Form::focus(const ControlId& id, bool /*byKeyboard*/, bool selectText)
{
    if (const Control* const control = find(id)) {
        zantovel_page_focus(control->elementId.c_str(), selectText);
    }
}

// The page centres the window itself, in the viewport, whatever its size now or later.
PixelRect Form::workArea() const
{
    return {0, 0, client_.width, client_.height};
}

PixelSize Form::frameSize() const
{
    return client_;
}

void Form::showAt(PixelPoint /*topLeft*/)
{
    zantovel_page_show();
}

void Form::applyLayout(const Layout& layout)
{
    client_ = layout.client;
    for (const Layout::Place& place : layout.controls) {
        if (const Control* const control = find(place.id)) {
            zantovel_page_place(control->elementId.c_str(), place.bounds.left, place.bounds.top,
                                place.bounds.width, place.bounds.height);
        }
    }
}

void Form::reportError(std::string_view title, std::string_view text) noexcept
{
    try {
        zantovel_page_report(std::string(title).c_str(), std::string(text).c_str(), okText);
    } catch (...) {
        // Nothing more can be told to the user, and the window goes on.
    }
}

KeyPress keyPressOf(int key, int modifiers, bool autoRepeat) noexcept
{
    constexpr Key keys[] = {Key::tab, Key::returnKey, Key::keypadEnter, Key::space, Key::escape};
    return {.key = key >= 0 && key < 5 ? keys[key] : Key::other,
            .modifiers = {.shift = (modifiers & 1) != 0,
                          .control = (modifiers & 2) != 0,
                          .alt = (modifiers & 4) != 0,
                          .meta = (modifiers & 8) != 0},
            .autoRepeat = autoRepeat};
}

} // namespace zantovel::runtime::web

#include "runtime/web/markup.h"

#include "runtime/control_table.h"
#include "runtime/form_companion.h"
#include "runtime/form_rules.h"
#include "runtime/html.h"
#include "runtime/tab_order.h"
#include "runtime/twips.h"

#include <algorithm>
#include <cstdint>

namespace zantovel::runtime::web {

namespace {

using html::escapedAttribute;
using html::escapedText;

// Elements break lines at LF.
constexpr std::string_view lineEnd = "\n";

// Writes each component as two hexadecimal digits, high half first: 255, 128, 0 becomes "#ff8000".
std::string cssColour(const Colour& colour)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t component : {colour.red, colour.green, colour.blue}) {
        text += digits[component >> 4];
        text += digits[component & 0xF];
    }
    return text;
}

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

std::string fontSize(const Font& font)
{
    return pixels(pointsToPixels(font.pointSize, pageDotsPerInch));
}

// The font that was asked for, then its metric-compatible stand-in, then any serif.
std::string cssFont(const Font& font)
{
    return "font-family:\"" + std::string(font.family) + "\", \"Liberation Serif\", serif;" +
           "font-size:" + fontSize(font);
}

std::string attribute(std::string_view name, std::string_view value)
{
    // The leading space lets attributes be appended one after another. The value is escaped here,
    // so callers pass plain text.
    return " " + std::string(name) + "=\"" + escapedAttribute(value) + "\"";
}

// The result serves as both the tag and the class of the element, and controlMarkup branches on
// it; a new kind needs its case here and its attributes there.
std::string_view elementKind(const ControlDescription& control)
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

std::string controlMarkup(std::span<const ControlDescription> controls,
                          const ControlDescription& control)
{
    const std::string_view kind = elementKind(control);
    const std::string text = withLineEnds(control.text, lineEnd);
    // The form looks its elements up by this same controlName when it starts and throws if one is
    // absent, so the id must not change on one side alone.
    std::string markup = "<" + std::string(kind) + attribute("id", controlName(control.id)) +
                         attribute("class", kind);
    if (kind == "input") {
        markup += " type=\"text\"" + attribute("value", text) +
                  " autocomplete=\"off\" spellcheck=\"false\"";
    } else if (kind == "textarea") {
        markup += " spellcheck=\"false\"";
    } else if (kind == "button") {
        markup += " type=\"button\"";
    }
    // The "for" attribute ties the label to its buddy's element, so that a click on the label goes
    // to that control.
    if (control.kind == ControlKind::label && control.buddy) {
        markup += attribute("for", controlName(*control.buddy));
    }
    const std::string_view name = accessibleName(controls, control);
    // A label is left out because its own text already says what it is.
    if (!name.empty() && control.kind != ControlKind::label) {
        markup += attribute("aria-label", name);
    }
    if (control.readOnly) {
        markup += " readonly";
    }
    if (!control.visible) {
        markup += " hidden tabindex=\"-1\"";
    }
    markup += ">";
    // An input is a void element, without contents or an end tag; its text went into the value
    // attribute above.
    if (kind == "input") {
        return markup;
    }
    // The parser drops one line end right after a text area's start tag: this one.
    return markup + (kind == "textarea" ? "\n" : "") + escapedText(text) + "</" +
           std::string(kind) + ">";
}

std::string controlStyle(const ControlDescription& control, const PixelRect& bounds)
{
    // The last declaration is left without a semicolon, so each optional one below begins with its
    // own.
    std::string style = "#" + controlName(control.id) + "{left:" + pixels(bounds.left) +
                        ";top:" + pixels(bounds.top) + ";width:" + pixels(bounds.width) +
                        ";height:" + pixels(bounds.height);
    if (control.background) {
        style += ";background-color:" + cssColour(*control.background);
    }
    if (control.alignment == TextAlignment::centre) {
        style += ";text-align:center";
    }
    // Without a scroll bar, lines past the bottom of the box are cut off instead of bringing one
    // up.
    if (isMultiLineTextBox(control)) {
        style += control.verticalScrollBar ? ";overflow-y:scroll" : ";overflow-y:hidden";
    }
    return style + "}\n";
}

// A hidden box is left out, so its text does not turn up on paper.
bool scrollsInPrint(const ControlDescription& control)
{
    return isMultiLineTextBox(control) && control.verticalScrollBar && control.visible;
}

// On paper the boxes that scroll are cut off where the window is, and their whole texts follow
// it; the window ends above the first of them.
void addPrintedTexts(const FormDescription& form, const Layout& layout, PageMarkup& page)
{
    std::string hidden;
    // Starts at the full height and shrinks to the topmost such box: a window 400 pixels high with
    // boxes at 250 and 180 ends at 180.
    int windowHeight = layout.client.height;
    for (const ControlDescription* const control : inTabOrder(form.controls)) {
        if (!scrollsInPrint(*control)) {
            continue;
        }
        const std::string id = controlName(control->id);
        // The copy holds the text from the description; data-copy-of names the box it stands for,
        // so that the two can be matched.
        page.printed += "<div class=\"zantovel-printed\"" + attribute("data-copy-of", id) + ">" +
                        escapedText(withLineEnds(control->text, lineEnd)) + "</div>\n";
        hidden += (hidden.empty() ? "#" : ",#") + id;
        windowHeight = std::min(windowHeight, pixelRect(control->bounds, layout.dotsPerInch).top);
    }
    // Must stand before the print rule: both selectors weigh the same, so the later one wins on
    // paper and the copies stay hidden on the screen.
    page.style += ".zantovel-printed{display:none}\n";
    if (!hidden.empty()) {
        page.style += "@media print{" + hidden +
                      "{display:none}#zantovel{height:" + pixels(windowHeight) +
                      "}.zantovel-printed{display:block;align-self:stretch;white-space:pre-wrap;" +
                      cssFont(form.window.font) + "}}\n";
    }
}

} // namespace

PageMarkup pageMarkup(const ProjectDescription& project)
{
    const FormDescription& form = project.startupForm;
    const Layout layout = layoutAt(form, pageDotsPerInch);
    PageMarkup page{.application = std::string(project.applicationName),
                    .caption = std::string(form.window.caption),
                    .language = std::string(project.interfaceLanguage),
                    .background = cssColour(form.window.background)};
    const std::string font = cssFont(form.window.font);
    // The window's size and its font's, for the page's style sheets to fit and zoom it by.
    page.style = ":root{--zantovel-window-width:" + pixels(layout.client.width) +
                 ";--zantovel-window-height:" + pixels(layout.client.height) +
                 ";--zantovel-window-font-size:" + fontSize(form.window.font) + "}\n" +
                 "#zantovel{width:" + pixels(layout.client.width) +
                 ";height:" + pixels(layout.client.height) +
                 ";background-color:" + page.background + ";" + font + "}\n" + "#zantovel-report{" +
                 font + "}\n";
    // In tab order, so that the browser's own Tab, which comes into the window and leaves it,
    // keeps the window's order.
    for (const ControlDescription* const control : inTabOrder(form.controls)) {
        page.window += controlMarkup(form.controls, *control) + "\n";
        page.style += controlStyle(*control, pixelRect(control->bounds, layout.dotsPerInch));
    }
    addPrintedTexts(form, layout, page);
    if (project.companion) {
        if (const std::unique_ptr<FormCompanion> companion = project.companion()) {
            page.companion = companion->frame();
        }
    }
    return page;
}

} // namespace zantovel::runtime::web

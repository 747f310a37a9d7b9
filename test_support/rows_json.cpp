// Prints the rows that every platform's window must pass as JSON, for the page's test, which
// plays them in a browser.

#include "runtime/control_table.h"
#include "runtime/json.h"
#include "test_support/class_set_rows.h"
#include "test_support/monkey_inputs.h"
#include "test_support/window_rows.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

namespace rows = zantovel::testing::rows;

namespace {

using zantovel::runtime::json::quoted;

// The name comes from controlName, the function the Qt tests also use to find a widget, so one row
// points at the same control on both platforms.
std::string id(const zantovel::runtime::ControlId& control)
{
    return quoted(zantovel::runtime::controlName(control));
}

// The modifier as the browser names it.
std::string held(rows::Held held)
{
    // There is no default case, so a compiler that checks enumerations can point out a new
    // modifier that has no name here.
    switch (held) {
    case rows::Held::control:
        return quoted("Control");
    case rows::Held::alt:
        return quoted("Alt");
    case rows::Held::nothing:
        break;
    }
    // The bare JSON null, without quotes, tells the reader that no modifier is held.
    return "null";
}

// The names are those of physical keys, which is why the two Enter keys stay apart as Enter and
// NumpadEnter. Key::other becomes an empty string rather than null, so this field is a string
// whatever the key.
std::string key(zantovel::runtime::Key key)
{
    using zantovel::runtime::Key;
    switch (key) {
    case Key::tab:
        return quoted("Tab");
    case Key::returnKey:
        return quoted("Enter");
    case Key::keypadEnter:
        return quoted("NumpadEnter");
    case Key::space:
        return quoted("Space");
    case Key::escape:
        return quoted("Escape");
    case Key::other:
        break;
    }
    return quoted("");
}

// A window's control by its id; a stop beyond the window in words, which no id has.
std::string pageStop(const std::variant<zantovel::runtime::ControlId, rows::PageStop>& stop)
{
    if (const auto* const control = std::get_if<zantovel::runtime::ControlId>(&stop)) {
        return id(*control);
    }
    // The variant has two alternatives and the first was ruled out above, so this get cannot
    // throw. The spaces in the two phrases keep them from being mistaken for a control.
    return quoted(std::get<rows::PageStop>(stop) == rows::PageStop::besideWindow
                      ? "beside the window"
                      : "outside the page");
}

// Four numbers in the order left, top, width, height; the last two are sizes, not the right and
// bottom edges.
std::string rect(const zantovel::runtime::PixelRect& r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.width) + "," + std::to_string(r.height) + "]";
}

// Joins what item returns for each element, in the order of the range, and gives [] for an empty
// one. Item has to return finished JSON as a std::string, since nothing is quoted or escaped here.
template <class Range, class Item> std::string list(const Range& range, Item item)
{
    std::string out = "[";
    for (const auto& element : range) {
        // The length tells whether an element came before: out is just the bracket, length 1, at
        // the first element, so no comma is added. This holds only while item never returns an
        // empty string.
        out += (out.size() > 1 ? "," : "") + item(element);
    }
    return out + "]";
}

std::string step(const rows::Step& s)
{
    // Indexed by the number of the action, so the names must stand in the order of its
    // enumeration; an action added there without a name here would read past the end.
    constexpr const char* actions[] = {"click", "clickTwice", "pressKey", "holdKey", "typeRadius"};
    // All four fields are written whatever the action is, and the reader picks the ones that its
    // action needs.
    return "{\"action\":" + quoted(actions[static_cast<int>(s.action)]) +
           ",\"button\":" + id(s.button) + ",\"key\":" + key(s.key) +
           ",\"text\":" + quoted(s.text) + "}";
}

// The monkey's key as the browser's keyboard names it, and the modifier held with it.
std::string monkeyKey(zantovel::testing::monkey::Key key)
{
    using zantovel::testing::monkey::Key;
    // Gives a pair in every case: End with Shift becomes ["End","Shift"], and Home alone becomes
    // ["Home",null].
    const auto named = [](std::string_view code, std::string_view modifier = {}) {
        return "[" + quoted(code) + "," + (modifier.empty() ? "null" : quoted(modifier)) + "]";
    };
    switch (key) {
    case Key::backspace:
        return named("Backspace");
    case Key::deleteKey:
        return named("Delete");
    case Key::left:
        return named("ArrowLeft");
    case Key::right:
        return named("ArrowRight");
    case Key::home:
        return named("Home");
    case Key::shiftEnd:
        return named("End", "Shift");
    case Key::tab:
        return named("Tab");
    case Key::shiftTab:
        return named("Tab", "Shift");
    case Key::returnKey:
        return named("Enter");
    case Key::keypadEnter:
        return named("NumpadEnter");
    case Key::escape:
        return named("Escape");
    case Key::space:
        return named("Space");
    case Key::selectAll:
        // The editing commands go out as a letter key with Control, to be played as keystrokes and
        // not as commands.
        return named("KeyA", "Control");
    case Key::copy:
        return named("KeyC", "Control");
    case Key::cut:
        return named("KeyX", "Control");
    case Key::paste:
        return named("KeyV", "Control");
    case Key::undo:
        return named("KeyZ", "Control");
    case Key::pageDown:
        return named("PageDown");
    }
    // Reached only by a value outside the enumeration; it still has the shape of a pair.
    return named("");
}

std::string monkeyInputs()
{
    namespace monkey = zantovel::testing::monkey;
    // The order of each list matters as much as its content, because a draw picks by position. The
    // weights add up to 12, so a draw of 7 passes type (7 - 3 = 4) and key (4 - 3 = 1) and lands
    // on paste, as 1 is below 2. Reordering a list changes what a seed plays.
    return "{\"seed\":" + std::to_string(monkey::defaultSeed) + ",\"steps\":" +
           list(monkey::stepWeights,
                [](const monkey::WeightedStep& step) {
                    return "[" + quoted(step.name) + "," + std::to_string(step.weight) + "]";
                }) +
           ",\"typed\":" + list(monkey::typedCharacters, quoted) +
           ",\"pasteTexts\":" + list(monkey::pasteTexts, quoted) +
           ",\"keys\":" + list(monkey::everyKey, monkeyKey) + "}";
}

} // namespace

int main()
{
    std::string out = "{";
    out += "\"captionPattern\":" + quoted(rows::captionPattern);
    out += ",\"errorTitle\":" + quoted(rows::errorTitle);
    out += ",\"firstFocus\":" + id(rows::firstFocus);
    out += ",\"buttons\":" + list(rows::buttons, id);
    out += ",\"everyControl\":" + list(rows::everyControl, id);
    out += ",\"texts\":" + list(rows::textRows, [](const rows::TextRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"id\":" + id(r.id) +
                      ",\"text\":" + quoted(r.text) + "}";
           });
    out += ",\"presses\":" + list(rows::pressRows, [](const rows::PressRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"steps\":" + list(r.steps, step) +
                      ",\"radius\":" + quoted(r.radius) + ",\"area\":" + quoted(r.area) +
                      ",\"messages\":" + list(r.messages, quoted) + "}";
           });
    out += ",\"lengths\":" + list(rows::lengthRows, [](const rows::LengthRow& r) {
               return "{\"name\":" + quoted(r.name) +
                      ",\"selectAll\":" + (r.selectAll ? "true" : "false") +
                      ",\"pasted\":" + (r.pasted ? quoted(*r.pasted) : "null") +
                      ",\"typed\":" + quoted(r.typed) + ",\"expected\":" + quoted(r.expected) + "}";
           });
    out += ",\"tabs\":" + list(rows::tabRows, [](const rows::TabRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"shift\":" + (r.shift ? "true" : "false") +
                      ",\"visited\":" + list(r.visited, id) + "}";
           });
    out += ",\"pageTabs\":" + list(rows::pageTabRows, [](const rows::PageTabRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"shift\":" + (r.shift ? "true" : "false") +
                      ",\"visited\":" + list(r.visited, pageStop) + "}";
           });
    out += ",\"quietKeys\":" + list(rows::quietKeyRows, [](const rows::QuietKeyRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"focused\":" + id(r.focused) +
                      ",\"key\":" + key(r.key) + ",\"held\":" + held(r.held) + "}";
           });
    out += ",\"captions\":" + list(rows::captionRows, [](const rows::CaptionRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"label\":" + id(r.label) +
                      ",\"box\":" + (r.box ? id(*r.box) : "null") + "}";
           });
    out += ",\"readOnly\":" + list(rows::readOnlyRows, [](const rows::ReadOnlyRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"box\":" + id(r.box) + "}";
           });
    out += ",\"client\":[" + std::to_string(rows::clientAt96.width) + "," +
           std::to_string(rows::clientAt96.height) + "]";
    out += ",\"geometry\":" + list(rows::geometryRows, [](const rows::GeometryRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"id\":" + id(r.id) +
                      ",\"at96\":" + rect(r.at96) + "}";
           });
    out += ",\"colours\":" + list(rows::colourRows, [](const rows::ColourRow& r) {
               const std::string colour = r.expected ? "[" + std::to_string(r.expected->red) + "," +
                                                           std::to_string(r.expected->green) + "," +
                                                           std::to_string(r.expected->blue) + "]"
                                                     : "null";
               return "{\"name\":" + quoted(r.name) + ",\"id\":" + (r.id ? id(*r.id) : "null") +
                      ",\"where\":[" + std::to_string(r.where.x) + "," + std::to_string(r.where.y) +
                      "],\"expected\":" + colour + "}";
           });
    out += ",\"names\":" + list(rows::nameRows, [](const rows::NameRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"id\":" + id(r.id) +
                      ",\"expected\":" + quoted(r.expected) + "}";
           });
    out += ",\"font\":{\"family\":" + quoted(rows::windowFont.family) +
           ",\"pixels\":" + std::to_string(rows::windowFont.pixelsAt96) +
           ",\"weight\":" + std::to_string(rows::windowFont.weight) + "}";
    out += ",\"classSets\":" + list(rows::classSetRows, [](const rows::ClassSetRow& r) {
               return "{\"name\":" + quoted(r.name) + ",\"code\":" + quoted(r.code) +
                      ",\"kind\":" + std::to_string(static_cast<int>(r.kind)) +
                      ",\"sheetCodes\":" + list(r.sheetCodes, quoted) +
                      ",\"radii\":" + list(r.radii, quoted) + ",\"answers\":" +
                      list(r.answers, [](std::int32_t answer) { return std::to_string(answer); }) +
                      "}";
           });
    out += ",\"monkey\":" + monkeyInputs();
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

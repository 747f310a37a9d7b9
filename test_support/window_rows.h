#pragma once

#include "main_window/zantovel.h"
#include "runtime/form_description.h"
#include "runtime/form_rules.h"
#include "runtime/keys.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the Zantovel window must do and show on every platform, as rows that each platform's
// window test plays through its own driver. Texts are UTF-8; lines of a multi-line text end
// in CR LF here, and each driver reads them with its platform's line ends.
namespace zantovel::testing::rows {

using runtime::ControlId;
using runtime::Key;
using runtime::PixelPoint;
using runtime::PixelRect;

using controls::aphorismBox;
using controls::areaBox;
using controls::areaCaption;
using controls::calculateButton;
using controls::clearButton;
using controls::radiusBox;
using controls::radiusCaption;
using controls::statementBox;
using controls::titleLabel;

inline const std::vector<ControlId> everyControl = {titleLabel,  radiusCaption, areaCaption,
                                                    radiusBox,   areaBox,       calculateButton,
                                                    clearButton, statementBox,  aphorismBox};
inline const std::vector<ControlId> buttons = {calculateButton, clearButton};

inline constexpr std::string_view calculate = "Изчисли";
inline constexpr std::string_view clear = "Изтрий";

inline constexpr std::string_view overflowMessage = "Грешка при изпълнение '6':\n\nПрепълване";
inline constexpr std::string_view errorTitle = "Zantovel";

// The caption: a web address, then the program's name.
inline constexpr std::string_view captionPattern =
    R"(^[a-z0-9.-]+\.example\.(com|org|net) Zantovel$)";

inline constexpr std::string_view statementText =
    "В окръжност с радиус R (въведено реално число) е вписан квадрат. Във вписания квадрат е "
    "вписана окръжност, а в нея е вписан квадрат и т.н. Търси се общата сума от лицата на "
    "всички вписани квадрати в окръжността  с радиус R.\r\n"
    "Да се реализира проект представящ междупредметни връзки Математика и Информатика.\r\n"
    "Тема на проекта: Zantovel.\r\n"
    "От теорема на Питагор 2*b*b = 4*R*R. Радиусът на вписана окръжност в квадрат е r = b/2, "
    "т.к. диаметъра на вписаната окръжност е равен на дължината на страната. \r\n"
    "Така се формира сходяща редица - безкрайна намаляваща геометрична прогресия.\r\n"
    "Лицето на първия квадрат е S = b*b = 2*R*R - първият член на прогресията е a1 = 2*R*R\r\n"
    "Всяко следващо лице (на следващия по-малък вписан квадрат) е 1/2 от лицето на "
    "предходния квадрат - т.е. стъпката на прогресията q = 1/2. Проектът трябва да изведе "
    "граничната стойност на тази сходяща редица - в случая безкрайно намаляваща геометрична "
    "прогресия.\r\n";

inline constexpr std::string_view aphorismText =
    "Неприятното в това да си първият, направил нещо по \r\n"
    "правилния начин, е, че никой не оценява колко трудно е \r\n"
    "било. \r\n";

struct TextRow {
    const char* name;
    ControlId id;
    std::string_view text;
};

// Every control's text as the window opens.
inline const TextRow textRows[] = {
    {"title label", titleLabel, "Zantovel"},
    {"radius caption", radiusCaption, "Радиус:"},
    {"area caption", areaCaption, "Лице:"},
    {"calculate button", calculateButton, calculate},
    {"clear button", clearButton, clear},
    {"radius box", radiusBox, "10"},
    {"area box", areaBox, ""},
    {"statement box", statementBox, statementText},
    {"aphorism box", aphorismBox, aphorismText},
};

// The control that has the focus when the window opens.
inline const ControlId firstFocus = statementBox;

// One thing the user does. Keys go to the button named, which gets the focus first.
struct Step {
    enum class Action {
        click,      // the mouse, once
        clickTwice, // the mouse, twice in quick succession
        pressKey,   // down and up
        holdKey,    // down, held until it repeats a few times, then up
        typeRadius, // the radius box's text selected and typed over
    };

    Action action = Action::click;
    ControlId button{};
    Key key = Key::other;
    std::string text{};
};

inline Step click(const ControlId& button)
{
    return {.action = Step::Action::click, .button = button};
}
inline Step clickTwice(const ControlId& button)
{
    return {.action = Step::Action::clickTwice, .button = button};
}
inline Step press(Key key, const ControlId& button)
{
    return {.action = Step::Action::pressKey, .button = button, .key = key};
}
inline Step hold(Key key, const ControlId& button)
{
    return {.action = Step::Action::holdKey, .button = button, .key = key};
}
inline Step type(std::string text)
{
    return {.action = Step::Action::typeRadius, .text = std::move(text)};
}

struct PressRow {
    const char* name;
    std::vector<Step> steps;
    std::string radius;                // the radius box afterwards
    std::string area;                  // the area box afterwards
    std::vector<std::string> messages; // the error reports the steps brought, in order
};

inline const std::string overflow{overflowMessage};

inline const PressRow pressRows[] = {
    {"calculate at start", {click(calculateButton)}, "10", "400", {}},
    {"calculate twice", {click(calculateButton), click(calculateButton)}, "10", "400", {}},
    {"Space presses the focused Calculate", {press(Key::space, calculateButton)}, "10", "400", {}},
    {"Return presses the focused Calculate",
     {press(Key::returnKey, calculateButton)},
     "10",
     "400",
     {}},
    {"keypad Enter presses the focused Calculate",
     {press(Key::keypadEnter, calculateButton)},
     "10",
     "400",
     {}},
    {"Space presses the focused Clear",
     {click(calculateButton), press(Key::space, clearButton)},
     "",
     "",
     {}},
    {"Return presses the focused Clear",
     {click(calculateButton), press(Key::returnKey, clearButton)},
     "",
     "",
     {}},
    {"keypad Enter presses the focused Clear",
     {click(calculateButton), press(Key::keypadEnter, clearButton)},
     "",
     "",
     {}},
    {"clear empties both boxes", {click(calculateButton), click(clearButton)}, "", "", {}},
    {"calculate after clear", {click(clearButton), click(calculateButton)}, "", "0", {}},
    {"no number", {type("abc"), click(calculateButton)}, "abc", "0", {}},
    {"fraction", {type("2.5"), click(calculateButton)}, "2.5", "25", {}},
    {"editing the radius leaves the area", {click(calculateButton), type("5")}, "5", "400", {}},
    {"overflow keeps both boxes",
     {click(calculateButton), type("3E4"), click(calculateButton)},
     "3E4",
     "400",
     {overflow}},
    {"Return reports an overflow",
     {type("3E4"), press(Key::returnKey, calculateButton)},
     "3E4",
     "",
     {overflow}},
    {"window goes on after an overflow",
     {type("3E4"), click(calculateButton), type("2"), click(calculateButton)},
     "2",
     "16",
     {overflow}},
    {"two quick clicks are two presses",
     {click(clearButton), click(calculateButton), type("3E4"), clickTwice(calculateButton)},
     "3E4",
     "0",
     {overflow, overflow}},
    // Each press of an overflow brings one report, so a press on every repeat would show.
    {"Return held down presses once",
     {type("3E4"), hold(Key::returnKey, calculateButton)},
     "3E4",
     "",
     {overflow}},
    {"keypad Enter held down presses once",
     {type("3E4"), hold(Key::keypadEnter, calculateButton)},
     "3E4",
     "",
     {overflow}},
    {"Space held down presses once",
     {type("3E4"), hold(Key::space, calculateButton)},
     "3E4",
     "",
     {overflow}},
};

struct LengthRow {
    const char* name;
    bool selectAll;                    // before the paste or the typing
    std::optional<std::string> pasted; // pasted first, when there is one
    std::string typed;
    std::string expected;
};

inline const LengthRow lengthRows[] = {
    {"typing stops at four", true, std::nullopt, "123456", "1234"},
    {"typing after the preset", false, std::nullopt, "345", "1034"},
    {"typing over a selection", true, std::nullopt, "77", "77"},
    {"pasting is cut at four", true, "98765", "", "9876"},
    {"pasting after the preset", false, "123", "", "1012"},
};

struct TabRow {
    const char* name;
    bool shift;
    std::vector<ControlId> visited; // from the first focus, one Tab each
};

inline const TabRow tabRows[] = {
    {"Tab", false, {radiusBox, calculateButton, areaBox, clearButton, statementBox, radiusBox}},
    {"Shift+Tab",
     true,
     {clearButton, areaBox, calculateButton, radiusBox, statementBox, clearButton}},
};

// On a page the window stands among the page's own controls, and Tab goes on past its ends:
// to the controls beside the window, then out of the page, and back in at the other end.
enum class PageStop { besideWindow, outsidePage };

struct PageTabRow {
    const char* name;
    bool shift;
    std::vector<std::variant<ControlId, PageStop>> visited; // from the first focus, one Tab each
};

inline const PageTabRow pageTabRows[] = {
    {"Tab goes on past the window and comes back in at its start",
     false,
     {radiusBox, calculateButton, areaBox, clearButton, PageStop::besideWindow,
      PageStop::outsidePage, statementBox, radiusBox}},
    {"Shift+Tab goes out of the page and comes back in at the window's end",
     true,
     {PageStop::outsidePage, PageStop::besideWindow, clearButton, areaBox, calculateButton,
      radiusBox, statementBox, PageStop::outsidePage}},
};

// A modifier held down with a key.
enum class Held { nothing, control, alt };

// Keys that press nothing and leave the focus where it is: with the radius at 3E4, a press
// would show as an overflow.
struct QuietKeyRow {
    const char* name;
    ControlId focused;
    Key key;
    Held held;
};

inline const QuietKeyRow quietKeyRows[] = {
    {"Return in the radius box", radiusBox, Key::returnKey, Held::nothing},
    {"keypad Enter in the radius box", radiusBox, Key::keypadEnter, Held::nothing},
    {"Escape in the radius box", radiusBox, Key::escape, Held::nothing},
    {"Return in the area box", areaBox, Key::returnKey, Held::nothing},
    {"keypad Enter in the area box", areaBox, Key::keypadEnter, Held::nothing},
    {"Escape in the area box", areaBox, Key::escape, Held::nothing},
    {"Return in the statement", statementBox, Key::returnKey, Held::nothing},
    {"keypad Enter in the statement", statementBox, Key::keypadEnter, Held::nothing},
    {"Escape in the statement", statementBox, Key::escape, Held::nothing},
    {"Escape on Calculate", calculateButton, Key::escape, Held::nothing},
    {"Escape on Clear", clearButton, Key::escape, Held::nothing},
    {"Ctrl+Return on Calculate", calculateButton, Key::returnKey, Held::control},
    {"Ctrl+Return on Clear", clearButton, Key::returnKey, Held::control},
    {"Ctrl+keypad Enter on Calculate", calculateButton, Key::keypadEnter, Held::control},
    {"Ctrl+Space on Calculate", calculateButton, Key::space, Held::control},
    {"Alt+Return on Calculate", calculateButton, Key::returnKey, Held::alt},
    {"Alt+keypad Enter on Clear", clearButton, Key::keypadEnter, Held::alt},
};

// A click on a caption gives its box the focus, and leaves its text as it is; a click on a
// label that names nothing leaves the focus where it was.
struct CaptionRow {
    const char* name;
    ControlId label;
    std::optional<ControlId> box;
};

inline const CaptionRow captionRows[] = {
    {"radius caption", radiusCaption, radiusBox},
    {"area caption", areaCaption, areaBox},
    {"title label", titleLabel, std::nullopt},
};

struct ReadOnlyRow {
    const char* name;
    ControlId box;
};

inline const ReadOnlyRow readOnlyRows[] = {{"area box", areaBox}, {"statement box", statementBox}};

struct GeometryRow {
    const char* name;
    ControlId id;
    PixelRect at96;
    PixelRect at144;
};

inline constexpr runtime::PixelSize clientAt96{461, 290};
inline constexpr runtime::PixelSize clientAt144{692, 435}; // 691.5 wide

inline const GeometryRow geometryRows[] = {
    {"title label", titleLabel, {64, 0, 305, 25}, {96, 0, 458, 38}},
    {"radius caption", radiusCaption, {40, 64, 89, 25}, {60, 96, 134, 38}},
    {"area caption", areaCaption, {40, 104, 89, 25}, {60, 156, 134, 38}},
    {"radius box", radiusBox, {144, 64, 97, 33}, {216, 96, 146, 50}},
    {"area box", areaBox, {144, 104, 97, 33}, {216, 156, 146, 50}},
    {"calculate button", calculateButton, {256, 64, 97, 33}, {384, 96, 146, 50}},
    {"clear button", clearButton, {320, 104, 97, 33}, {480, 156, 146, 50}},
    {"statement box", statementBox, {8, 160, 449, 121}, {12, 240, 674, 182}},
    {"aphorism box", aphorismBox, {40, 216, 449, 121}, {60, 324, 674, 182}},
};

struct ColourRow {
    const char* name;
    std::optional<ControlId> id;             // the window itself when none
    PixelPoint where;                        // from the top left; away from texts and edges
    std::optional<runtime::Colour> expected; // the system's text-box background when none
};

inline constexpr runtime::Colour lightBlue{192, 192, 255};
inline constexpr runtime::Colour lightOrange{255, 192, 128};
inline constexpr runtime::Colour lightGreen{128, 255, 128};
inline constexpr runtime::Colour lightRed{255, 128, 128};

// Exact: a colour one step off is another colour.
inline const ColourRow colourRows[] = {
    {"window", std::nullopt, {2, 2}, lightBlue},
    {"title label", titleLabel, {4, 20}, lightOrange},
    {"radius caption", radiusCaption, {4, 20}, lightOrange},
    {"area caption", areaCaption, {4, 20}, lightOrange},
    {"calculate button", calculateButton, {8, 16}, lightGreen},
    {"clear button", clearButton, {8, 16}, lightRed},
    {"radius box", radiusBox, {6, 26}, std::nullopt},
    {"read-only area box", areaBox, {6, 26}, std::nullopt},
    {"read-only statement", statementBox, {400, 110}, std::nullopt},
};

struct NameRow {
    const char* name;
    ControlId id;
    std::string_view expected;
};

// What screen readers call the controls that the user works with: a box by the caption that
// names it, as it stands, a button by its text.
inline const NameRow nameRows[] = {
    {"radius box by its caption", radiusBox, "Радиус:"},
    {"area box by its caption", areaBox, "Лице:"},
    {"calculate button by its text", calculateButton, calculate},
    {"clear button by its text", clearButton, clear},
};

// The font that every control is asked for.
struct FontRow {
    std::string_view family;
    int points;
    int weight;
    int pixelsAt96; // its em
};

inline constexpr FontRow windowFont{"Times New Roman", 12, 400, 16};

// A failing row is named by its name, not by its bytes.
template <class Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace zantovel::testing::rows

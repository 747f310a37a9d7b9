/*
 * Checks two small lookups of the web platform through tables of rows: the browser's key names
 * turned into the window's keys, and the language tag turned into the report button's text. Each
 * row becomes a test of its own, so a new case needs just a new row.
 */
#include "runtime/web/interface_texts.h"
#include "runtime/web/keyboard.h"
#include "test_support/table.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace zantovel::runtime;
using zantovel::testing::rowName;

namespace {

struct BrowserKeyRow {
    const char* name;
    std::string_view key;  // KeyboardEvent.key
    std::string_view code; // KeyboardEvent.code
    Key expected;
};

// The last rows guard the limits of the match: the keypad's code counts only together with the
// name "Enter", and a trailing space or an empty name makes the key an unknown one.
const BrowserKeyRow browserKeyRows[] = {
    {"Tab", "Tab", "Tab", Key::tab},
    {"Return", "Enter", "Enter", Key::returnKey},
    {"keypad Enter", "Enter", "NumpadEnter", Key::keypadEnter},
    {"Space", " ", "Space", Key::space},
    {"Space, as older browsers name it", "Spacebar", "Space", Key::space},
    {"Escape", "Escape", "Escape", Key::escape},
    {"Escape, as older browsers name it", "Esc", "Escape", Key::escape},
    {"a letter", "a", "KeyA", Key::other},
    {"a letter where Enter is on another layout", "x", "NumpadEnter", Key::other},
    {"a name is matched whole", "Enter ", "Enter", Key::other},
    {"nothing", "", "", Key::other},
};

class BrowserKeys : public testing::TestWithParam<BrowserKeyRow> {};

TEST_P(BrowserKeys, AreTheWindowsKeysByTheirNames)
{
    const BrowserKeyRow& row = GetParam();
    // Two modifiers are set and two are not, so a result with none or all of them held would fail
    // the comparison below.
    const KeyModifiers held{.shift = true, .alt = true};
    const KeyPress press = web::keyPressOf(row.key, row.code, held, true);
    EXPECT_EQ(press.key, row.expected);
    EXPECT_EQ(press.modifiers, held);
    EXPECT_TRUE(press.autoRepeat);
}

INSTANTIATE_TEST_SUITE_P(Rows, BrowserKeys, testing::ValuesIn(browserKeyRows), rowName);

struct OkTextRow {
    const char* name;
    std::string_view language;
    std::string_view expected;
};

// The second row has its region cut off before the lookup; the last two find no entry and fall
// back to English.
const OkTextRow okTextRows[] = {
    {"Bulgarian", "bg", "Добре"},
    {"Bulgarian in Bulgaria", "bg-BG", "Добре"},
    {"a language the page has no text for", "de", "OK"},
    {"no language", "", "OK"},
};

class ReportButton : public testing::TestWithParam<OkTextRow> {};

TEST_P(ReportButton, IsInTheInterfacesLanguage)
{
    EXPECT_EQ(web::okButtonText(GetParam().language), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReportButton, testing::ValuesIn(okTextRows), rowName);

} // namespace

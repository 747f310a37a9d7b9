/*
 * Checks the parts of the runtime that need no window: finding text boxes by name and index, the
 * order of tabbing, the conversion of twips to pixels, the barrier that turns a handler's error
 * into a report, and the escaping of HTML and JSON. Most tests are driven by a table, where a row
 * gives a case its name, input and expected result, and one test body runs for every row. Adding a
 * case therefore usually means adding a row. The tab tests share one set of controls and differ in
 * the filter that says which are visible.
 */
#include "runtime/controls.h"
#include "runtime/error.h"
#include "runtime/form_description.h"
#include "runtime/handler_boundary.h"
#include "runtime/html.h"
#include "runtime/json.h"
#include "runtime/tab_order.h"
#include "runtime/twips.h"
#include "test_support/error_of.h"
#include "test_support/error_rows.h"
#include "test_support/table.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zantovel::runtime;
using zantovel::testing::errorOf;
using zantovel::testing::rowName;

namespace {

// A text box that is only a string.
class FakeTextBox final : public TextBox {
public:
    // Takes the text by value and moves it in, so a temporary costs no second copy.
    explicit FakeTextBox(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] std::string text() const override { return text_; }
    void setText(std::string_view text) override { text_ = text; }
    // Does nothing, so the fake keeps a text of any length.
    void setMaxLength(int) override {}

private:
    std::string text_;
};

// An expectedError of 0 means that the lookup succeeds, and only then is expectedText read; the
// failing rows leave it null.
struct LookupRow {
    const char* name;
    const char* array;
    std::int16_t index;
    const char* expectedText; // when there is no error
    int expectedError;
};

// All failures share the number 340, whether the array is unknown, the index has no element or the
// control is no text box. "Bo" guards against matching by prefix.
const LookupRow lookupRows[] = {
    {"first element", "Box", 0, "", 0},
    {"element out of order", "Box", 3, "три", 0},
    {"index with no element", "Box", 1, nullptr, 340},
    {"negative index", "Box", -1, nullptr, 340},
    {"not a text box", "Button", 0, nullptr, 340},
    {"no such array", "Nothing", 0, nullptr, 340},
    {"name is matched whole", "Bo", 0, nullptr, 340},
};

class ControlLookup : public testing::TestWithParam<LookupRow> {
protected:
    FakeTextBox three_{"три"};
    FakeTextBox zero_{""};
    // Holds pointers to the two boxes, which are declared above it so that they exist first and go
    // last. The elements are out of order and leave a gap at index 1, and the button has a null in
    // place of a text box.
    const Controls controls_{
        {{{"Box", 3}, &three_}, {{"Button", 0}, nullptr}, {{"Box", 0}, &zero_}}};
};

TEST_P(ControlLookup, FindsTheTextBoxByNameAndIndex)
{
    const LookupRow& row = GetParam();
    std::string text;
    // The text is assigned inside the call, so it stays empty when the lookup fails on the way.
    EXPECT_EQ(errorOf([&] { text = controls_.textBoxArray(row.array).element(row.index).text(); }),
              row.expectedError);
    // The failing rows have a null expectedText, which must not be compared with a string.
    if (row.expectedError == 0) {
        EXPECT_EQ(text, row.expectedText);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ControlLookup, testing::ValuesIn(lookupRows), rowName);

// Created in one order, tabbed in another; labels and the hidden box are passed over.
const std::array tabControls = {
    ControlDescription{.kind = ControlKind::pushButton, .id = {"Button", 1}, .tabIndex = 8},
    ControlDescription{.kind = ControlKind::label, .id = {"Caption", 0}, .tabIndex = 0},
    ControlDescription{.kind = ControlKind::textBox, .id = {"Box", 0}, .tabIndex = 3},
    ControlDescription{.kind = ControlKind::textBox, .id = {"Hidden", 0}, .tabIndex = 1},
    ControlDescription{.kind = ControlKind::textBox, .id = {"Box", 1}, .tabIndex = 3},
    ControlDescription{.kind = ControlKind::textBox, .id = {"Statement", 0}, .tabIndex = 2},
};

// Looks at the name alone, so every control called "Hidden" is hidden, whatever its index.
bool visible(const ControlId& id)
{
    return id.name != "Hidden";
}

TEST(TabChain, OrdersByTabPlaceThenByCreation)
{
    const TabChain chain(tabControls);
    // The hidden box is part of the chain, because visibility is asked only when moving. The label
    // is missing despite its tab index 0, and the two boxes at place 3 keep the order of their
    // creation.
    EXPECT_EQ(chain.controls(),
              (std::vector<ControlId>{
                  {"Hidden", 0}, {"Statement", 0}, {"Box", 0}, {"Box", 1}, {"Button", 1}}));
}

// An empty expected value means that the step leaves the chain. TabStep reads the value unchecked,
// so each row of its table must have one.
struct TabStepRow {
    const char* name;
    ControlId from;
    bool forward;
    std::optional<ControlId> expected;
};

// From the button, the last in the chain, forward wraps to the hidden box, passes it and ends at
// the statement; backward from the statement takes the same way round to the button.
const TabStepRow tabStepRows[] = {
    {"forward", {"Statement", 0}, true, ControlId{"Box", 0}},
    {"forward between equal places", {"Box", 0}, true, ControlId{"Box", 1}},
    {"forward wraps past the hidden box", {"Button", 1}, true, ControlId{"Statement", 0}},
    {"backward", {"Box", 1}, false, ControlId{"Box", 0}},
    {"backward wraps past the hidden box", {"Statement", 0}, false, ControlId{"Button", 1}},
    {"from a label goes to the first", {"Caption", 0}, true, ControlId{"Statement", 0}},
};

class TabStep : public testing::TestWithParam<TabStepRow> {};

TEST_P(TabStep, MovesToTheNextVisibleControl)
{
    const TabStepRow& row = GetParam();
    const TabChain chain(tabControls);
    const ControlId* const next = chain.next(row.from, row.forward, visible);
    // Ends the test here on a null, before the next line reads through the pointer.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, *row.expected);
}

// A chain that leaves at its ends: the same steps within it, none past them.
const TabStepRow leavingStepRows[] = {
    {"forward", {"Statement", 0}, true, ControlId{"Box", 0}},
    {"forward past the last", {"Button", 1}, true, std::nullopt},
    {"backward", {"Box", 1}, false, ControlId{"Box", 0}},
    {"backward past the hidden first", {"Statement", 0}, false, std::nullopt},
    {"from a label goes to the first", {"Caption", 0}, true, ControlId{"Statement", 0}},
};

// A fixture of its own, though the rows have the same type, because a table is bound to the
// fixture and these rows expect other results at the ends.
class LeavingTabStep : public testing::TestWithParam<TabStepRow> {};

TEST_P(LeavingTabStep, MovesWithinTheChainAndLeavesAtItsEnds)
{
    const TabStepRow& row = GetParam();
    const TabChain chain(tabControls);
    const ControlId* const next = chain.next(row.from, row.forward, visible, ChainEnds::leave);
    // Turns the null pointer of a step that leaves into an empty optional, so both outcomes go
    // through one comparison.
    EXPECT_EQ(next != nullptr ? std::optional(*next) : std::nullopt, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LeavingTabStep, testing::ValuesIn(leavingStepRows), rowName);

INSTANTIATE_TEST_SUITE_P(Rows, TabStep, testing::ValuesIn(tabStepRows), rowName);

TEST(TabChain, FirstFocusIsTheLowestVisiblePlace)
{
    const TabChain chain(tabControls);
    ASSERT_NE(chain.first(visible), nullptr);
    // The hidden box has the lower place, 1, and is passed over for the statement at 2.
    EXPECT_EQ(*chain.first(visible), (ControlId{"Statement", 0}));
}

TEST(TabChain, NothingVisibleLeavesNoFocus)
{
    const TabChain chain(tabControls);
    const auto none = [](const ControlId&) {
        return false;
    };
    EXPECT_EQ(chain.first(none), nullptr);
    // With nothing visible the search has to stop after one round and give null, even when it may
    // wrap.
    EXPECT_EQ(chain.next({"Box", 0}, true, none), nullptr);
}

TEST(TabChain, AloneItStaysWhereItIs)
{
    const TabChain chain(tabControls);
    const auto onlyBox = [](const ControlId& id) {
        return id == ControlId{"Box", 0};
    };
    ASSERT_NE(chain.next({"Box", 0}, true, onlyBox), nullptr);
    // After a full round the starting control is itself the next visible one, so the result is
    // that control and not null.
    EXPECT_EQ(*chain.next({"Box", 0}, true, onlyBox), (ControlId{"Box", 0}));
}

struct TwipsRow {
    const char* name;
    int twips;
    int dotsPerInch;
    int expectedPixels;
};

// There are 1440 twips to an inch, so pixels are twips times the density over 1440. 6915 at 96
// gives exactly 461; 22 gives 1.47 and rounds to 1, 23 gives 1.53 and rounds to 2. Exact halves go
// away from zero, on both sides of it.
const TwipsRow twipsRows[] = {
    {"zero", 0, 96, 0},
    {"window width", 6915, 96, 461},
    {"window height", 4350, 96, 290},
    {"nearer to one pixel", 22, 96, 1},
    {"nearer to two pixels", 23, 96, 2},
    {"below a half pixel", 7, 96, 0},
    {"above a half pixel", 8, 96, 1},
    {"a half pixel goes up at 144 dpi", 5, 144, 1}, // 0.5 exactly
    {"window width at 144 dpi", 6915, 144, 692},    // 691.5
    {"window width at 192 dpi", 6915, 192, 922},
    {"negative, a half away from zero", -5, 144, -1},
};

class TwipsToPixels : public testing::TestWithParam<TwipsRow> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel)
{
    const TwipsRow& row = GetParam();
    EXPECT_EQ(twipsToPixels(row.twips, row.dotsPerInch), row.expectedPixels);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwipsToPixels, testing::ValuesIn(twipsRows), rowName);

class HandlerBoundary : public testing::TestWithParam<zantovel::testing::errors::ErrorRow> {};

TEST_P(HandlerBoundary, StopsEveryErrorAndReportsIt)
{
    // The handlers get a set with no controls in it, so one that looks for a box finds none.
    const Controls noControls{{}};
    std::vector<std::string> reports;
    runHandler([&] { GetParam().handler(noControls); },
               [&](const std::string& text) { reports.push_back(text); });
    // Comparing the whole list checks that there is one report, not merely that the right text is
    // among several. Reaching this line shows that no exception got past runHandler().
    EXPECT_EQ(reports, std::vector<std::string>{std::string(GetParam().report)});
}

INSTANTIATE_TEST_SUITE_P(Rows, HandlerBoundary,
                         testing::ValuesIn(zantovel::testing::errors::errorRows), rowName);

TEST(HandlerBoundary, ReportsNothingWhenTheHandlerEnds)
{
    bool reported = false;
    runHandler([] {}, [&](const std::string&) { reported = true; });
    EXPECT_FALSE(reported);
}

struct HtmlRow {
    const char* name;
    std::string_view text;
    std::string_view asText;
    std::string_view asAttribute;
};

// The two escapes differ only in the double quote, which matters inside an attribute but not in
// text. An ampersand is escaped even where it already begins an entity, so "&amp;" is shown as
// those five characters.
const HtmlRow htmlRows[] = {
    {"plain text stays", "R = 2,5", "R = 2,5", "R = 2,5"},
    {"markup is shown, not made", "<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;",
     "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
    {"a quote ends no attribute", "\"x\" onclick=\"y\"", "\"x\" onclick=\"y\"",
     "&quot;x&quot; onclick=&quot;y&quot;"},
    {"UTF-8 stays", "Изчисли \u2212 \u2009", "Изчисли \u2212 \u2009", "Изчисли \u2212 \u2009"},
};

class Html : public testing::TestWithParam<HtmlRow> {};

TEST_P(Html, EscapesWhatWouldBeMarkup)
{
    EXPECT_EQ(html::escapedText(GetParam().text), GetParam().asText);
    EXPECT_EQ(html::escapedAttribute(GetParam().text), GetParam().asAttribute);
}

INSTANTIATE_TEST_SUITE_P(Rows, Html, testing::ValuesIn(htmlRows), rowName);

struct JsonRow {
    const char* name;
    std::string_view text;
    std::string_view expected;
};

// Carriage return and line feed have short escapes here, while a tab gets the numeric form like
// the other control characters. The row with a zero byte gives its length, 4, because a plain
// literal would end at that byte.
const JsonRow jsonRows[] = {
    {"empty", "", R"("")"},
    {"Cyrillic as it is", "Лице:", R"("Лице:")"},
    {"a quote", R"(a "b")", R"("a \"b\"")"},
    {"a backslash", R"(C:\x)", R"("C:\\x")"},
    {"line ends", "a\r\nb", R"("a\r\nb")"},
    {"a tab and other controls", std::string_view("\t\x01\x1f\0", 4),
     R"("\u0009\u0001\u001f\u0000")"},
    {"a slash and DEL need nothing", "</\x7f", "\"</\x7f\""},
};

class JsonStrings : public testing::TestWithParam<JsonRow> {};

TEST_P(JsonStrings, AreQuotedAndEscaped)
{
    // The result includes the surrounding quotes, so an empty text becomes two quote characters.
    EXPECT_EQ(json::quoted(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, JsonStrings, testing::ValuesIn(jsonRows), rowName);

} // namespace

// The window's description as the shared rules read it, on every build: what no platform's
// window test should be the first to find.

#include "main_window/zantovel.h"
#include "runtime/form_rules.h"
#include "runtime/tab_order.h"
#include "test_support/table.h"
#include "test_support/window_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rows = zantovel::testing::rows;
using namespace zantovel::runtime;
using zantovel::testing::rowName;

namespace {

const FormDescription& form()
{
    return zantovel::zantovelForm();
}

const ControlDescription& described(const ControlId& id)
{
    const ControlDescription* const control = findControl(form().controls, id);
    if (control == nullptr) {
        // A wrong id ends the test with an exception instead of a null dereference.
        throw std::logic_error("no such control");
    }
    return *control;
}

class AccessibleNames : public testing::TestWithParam<rows::NameRow> {};

TEST_P(AccessibleNames, AreTheCaptionsAsTheyStandAndTheButtonsTexts)
{
    EXPECT_EQ(accessibleName(form().controls, described(GetParam().id)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AccessibleNames, testing::ValuesIn(rows::nameRows), rowName);

TEST(Captions, NameTheBoxesBesideThem)
{
    // Pointers are compared, not contents: both sides point into the one form description, so
    // equality means the very same label.
    EXPECT_EQ(namingLabel(form().controls, rows::radiusBox), &described(rows::radiusCaption));
    EXPECT_EQ(namingLabel(form().controls, rows::areaBox), &described(rows::areaCaption));
    // No label has the statement box as its buddy; it carries its own accessible name.
    EXPECT_EQ(namingLabel(form().controls, rows::statementBox), nullptr);
}

TEST(TabChain, VisitsTheVisibleBoxesAndButtonsByTabPlaceAndWraps)
{
    const TabChain chain(form().controls);
    // Visibility is read from the description, so the hidden aphorism box is passed over.
    const auto visible = [](const ControlId& id) {
        return described(id).visible;
    };
    // Stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(chain.first(visible), nullptr);
    EXPECT_EQ(*chain.first(visible), rows::firstFocus);
    for (const rows::TabRow& row : rows::tabRows) {
        ControlId at = rows::firstFocus;
        std::vector<ControlId> visited;
        // Takes as many steps as the row expects, so a row longer than the chain also checks the
        // wrap. Each row starts again from the first focus.
        for (std::size_t step = 0; step < row.visited.size(); ++step) {
            at = *chain.next(at, !row.shift, visible);
            visited.push_back(at);
        }
        EXPECT_EQ(visited, row.visited) << row.name;
    }
}

class Layout96And144 : public testing::TestWithParam<rows::GeometryRow> {};

TEST_P(Layout96And144, PlacesEachControlAtItsTwips)
{
    // A pixel is 15 twips at 96 dpi and 10 at 144: a button's 1455 twips make 97 pixels, then
    // 145.5, so the second size also tests rounding.
    for (const int dpi : {96, 144}) {
        const Layout layout = layoutAt(form(), dpi);
        EXPECT_EQ(layout.client, dpi == 96 ? rows::clientAt96 : rows::clientAt144);
        // A point is 1/72 inch: 12 * 96 / 72 = 16 and 12 * 144 / 72 = 24.
        EXPECT_EQ(layout.fontPixels, dpi == 96 ? 16 : 24); // 12 points
        bool found = false;
        for (const Layout::Place& place : layout.controls) {
            if (place.id == GetParam().id) {
                EXPECT_EQ(place.bounds, dpi == 96 ? GetParam().at96 : GetParam().at144) << dpi;
                found = true;
            }
        }
        // Without this, a control absent from the layout would pass, as its bounds would never be
        // compared.
        EXPECT_TRUE(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Layout96And144, testing::ValuesIn(rows::geometryRows), rowName);

} // namespace

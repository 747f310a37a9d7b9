/*
 * Checks the area sum from its two ends: areaSum(), which takes text and gives text or an
 * overflow, and computedAreaSum(), which shows the double product and its rounding. Each table
 * feeds a value-parameterised suite whose test body handles one row, and rowName names the cases.
 * The last suite repeats the text path while the C library is in a locale with a decimal comma.
 * That locale is state of the whole process, so a scope object sets it and puts it back.
 */
#include "area_sum/area_sum.h"
#include "test_support/area_sum_rows.h"
#include "test_support/error_of.h"
#include "test_support/table.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

using zantovel::areaSum;
using zantovel::computedAreaSum;
using zantovel::testing::errorOf;
using zantovel::testing::rowName;

namespace {

using zantovel::testing::AreaSumRow;
using zantovel::testing::areaSumRows;

class AreaSum : public testing::TestWithParam<AreaSumRow> {};

TEST_P(AreaSum, GivesTheRoundedSumOrTheOverflow)
{
    const AreaSumRow& row = GetParam();
    std::string area;
    // When areaSum() throws, the assignment never happens and area stays empty, so an overflow row
    // passes only if its expected text is empty too.
    EXPECT_EQ(errorOf([&] { area = areaSum(row.radius); }), row.error);
    EXPECT_EQ(area, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AreaSum, testing::ValuesIn(areaSumRows), rowName);

// What the construction explains the area box's number from.
using zantovel::runtime::RoundedWhole;
using zantovel::runtime::Rounding;

struct ComputedRow {
    const char* name;
    double radius;
    double product;
    std::optional<RoundedWhole> whole;
};

// For 1.25 the steps are 4 × 1.25 = 5 and 5 × 1.25 = 6.25, shown as 6. For 23171 the product
// 2147580964 is past 2147483647, so there is no whole number though the double is finite.
const ComputedRow computedRows[] = {
    {"whole", 10, 400, RoundedWhole{400, Rounding::none}},
    {"rounded", 1.25, 6.25, RoundedWhole{6, Rounding::toNearest}},
    {"halfway, to the even one", 0.9354143466934853, 3.5, RoundedWhole{4, Rounding::halfToEven}},
    {"negative radius", -5, 100, RoundedWhole{100, Rounding::none}},
    {"beyond the largest whole number", 23171, 2147580964, std::nullopt},
    {"beyond a double", 1e200, std::numeric_limits<double>::infinity(), std::nullopt},
};

class ComputedAreaSum : public testing::TestWithParam<ComputedRow> {};

TEST_P(ComputedAreaSum, GivesTheProductAndTheWholeNumberItIsShownAs)
{
    const ComputedRow& row = GetParam();
    const zantovel::ComputedAreaSum sum = computedAreaSum(row.radius);
    // Compared without a tolerance: the halfway row depends on the product being exactly 3.5.
    EXPECT_EQ(sum.product, row.product);
    EXPECT_EQ(sum.whole, row.whole);
}

INSTANTIATE_TEST_SUITE_P(Rows, ComputedAreaSum, testing::ValuesIn(computedRows), rowName);

// Switches the C library to a locale for one test and back again.
class ScopedLocale {
public:
    // A null name only asks for the current locale. The answer is copied into a string because
    // later setlocale calls may overwrite the C library's buffer.
    explicit ScopedLocale(std::initializer_list<const char*> names)
        : previous_(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : names) {
            // A name the system lacks gives null and leaves the locale as it was, so the next can
            // be tried.
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                break;
            }
        }
    }
    // Runs also when the test leaves early by a skip or a failed assertion.
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    [[nodiscard]] bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

struct LocaleRow {
    const char* name;
    const char* radius;
    const char* expected;
};

// Reading "1,5" stops at the comma, so R = 1 gives 4, where 1.5 would give 9. A period not
// understood would turn 2.5 into 2 and give 16.
const LocaleRow localeRows[] = {
    {"comma is still no decimal point", "1,5", "4"},
    {"period is still the decimal point", "2.5", "25"},
};

class AreaSumUnderACommaLocale : public testing::TestWithParam<LocaleRow> {};

TEST_P(AreaSumUnderACommaLocale, ReadsThePeriodOnly)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web's C library reads a period in every locale";
#endif
    // The same locale by its Linux name and by its Windows names.
    const ScopedLocale bulgarian({"bg_BG.UTF-8", "bg-BG", "Bulgarian_Bulgaria.1251"});
    if (!bulgarian.active()) {
        constexpr const char* missing =
            "bg_BG.UTF-8 is not generated here: localedef -i bg_BG -f UTF-8 bg_BG.UTF-8";
        // Where CI is set, a missing locale is a failure, so the check cannot drop out of those
        // runs unnoticed.
        if (std::getenv("CI") != nullptr) {
            FAIL() << missing;
        }
        GTEST_SKIP() << missing;
    }
    // Without this check the rows could pass under a locale that never changed the decimal point.
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5) << "the locale should read a comma as the point";

    const LocaleRow& row = GetParam();
    EXPECT_EQ(areaSum(row.radius), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AreaSumUnderACommaLocale, testing::ValuesIn(localeRows), rowName);

} // namespace

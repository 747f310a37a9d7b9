#include "area_sum/area_sum.h"
#include "construction/bulgarian_numbers.h"
#include "construction/construction.h"
#include "construction/decimal_printing.h"
#include "construction/drawing.h"
#include "test_support/table.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zantovel::construction;
using zantovel::runtime::Rounding;
using zantovel::testing::rowName;

namespace {

// The window's captions, as the program hands them over.
const WindowCaptions captions{.calculate = "Изчисли", .area = "Лице"};

Construction pressedWith(const char* radiusText, std::size_t radiusBoxLength = 4)
{
    return constructionFor(
        {.radiusText = radiusText, .radiusBoxLength = radiusBoxLength, .captions = captions});
}

// Takes a double or a Quantity, since numberText accepts both, and so lets one kind of expected
// string serve numbers inside and outside the range of a double.
template <class Value> std::string plainNumber(Value value)
{
    return plainText(numberText(value));
}

// What was read, and what the program computed with it.
struct FactRow {
    const char* name;
    const char* radiusText;
    std::size_t radiusBoxLength;
    Stage stage;
    const char* number; // the characters read as the number
    const char* rest;   // left after it
    std::optional<Decimal> typedRadius;
    DoubleKind radius;
    DoubleKind product;
    bool ordersAgree;
    std::optional<Rounding> rounding; // none on an overflow
    bool digitsLost;                  // the doubles hold fewer digits than the typed number
};

const FactRow factRows[] = {
    {"a whole sum", "2.5", 4, Stage::numbers, "2.5", "", Decimal{"25", -1}, DoubleKind::normal,
     DoubleKind::normal, true, Rounding::none, false},
    {"a rounded sum from a typed decimal with no binary form", "0.3", 4, Stage::numbers, "0.3", "",
     Decimal{"3", -1}, DoubleKind::normal, DoubleKind::normal, true, Rounding::toNearest, false},
    {"an overflow", "3E4", 4, Stage::numbers, "3E4", "", Decimal{"3", 4}, DoubleKind::normal,
     DoubleKind::normal, true, std::nullopt, false},
    {"no number: R = 0", "abc", 4, Stage::zero, "", "abc", Decimal{}, DoubleKind::zero,
     DoubleKind::zero, true, Rounding::none, false},
    {"a decimal comma ends the number", "0,5", 4, Stage::zero, "0", ",5", Decimal{},
     DoubleKind::zero, DoubleKind::zero, true, Rounding::none, false},
    {"read as 0 beyond the box", "1e-400", 0, Stage::zero, "1e-400", "", Decimal{"1", -400},
     DoubleKind::zero, DoubleKind::zero, true, Rounding::none, true},
    // A power beyond what a worked example holds, still no 0.
    {"read as 0 with no decimal to tell", "1e-1001", 0, Stage::zero, "1e-1001", "", std::nullopt,
     DoubleKind::zero, DoubleKind::zero, true, Rounding::none, true},
    {"the least double, whose product rounds to 0", "5e-324", 0, Stage::numbers, "5e-324", "",
     Decimal{"5", -324}, DoubleKind::subnormal, DoubleKind::zero, true, Rounding::none, true},
    {"a product with fewer digits, which R · R would lose", "1.2e-160", 0, Stage::numbers,
     "1.2e-160", "", Decimal{"12", -161}, DoubleKind::normal, DoubleKind::subnormal, false,
     Rounding::toNearest, true},
    {"a product beyond every double", "1e155", 0, Stage::numbers, "1e155", "", Decimal{"1", 155},
     DoubleKind::normal, DoubleKind::special, true, std::nullopt, false},
    {"beyond what is read", "1e400", 0, Stage::beyondReading, "", "", std::nullopt,
     DoubleKind::zero, DoubleKind::zero, true, std::nullopt, false},
};

class Facts : public testing::TestWithParam<FactRow> {};

TEST_P(Facts, AreWhatWasReadAndWhatTheProgramComputedWithIt)
{
    const FactRow& row = GetParam();
    const Construction construction = pressedWith(row.radiusText, row.radiusBoxLength);
    EXPECT_EQ(construction.stage, row.stage);
    EXPECT_EQ(construction.reading.number, row.number);
    EXPECT_EQ(construction.reading.rest, row.rest);
    EXPECT_EQ(construction.typedRadius, row.typedRadius);
    EXPECT_EQ(construction.radius.kind(), row.radius);
    EXPECT_EQ(construction.product.kind(), row.product);
    EXPECT_EQ(construction.ordersAgree, row.ordersAgree);
    EXPECT_EQ(construction.whole ? std::optional(construction.whole->rounding) : std::nullopt,
              row.rounding);
    EXPECT_EQ(doublesDigitsLost(construction), row.digitsLost);
}

INSTANTIATE_TEST_SUITE_P(Rows, Facts, testing::ValuesIn(factRows), rowName);

// Each double is the program's own, worked out once with its digits: the product is
// computedAreaSum's, its exact decimal the two doubles' exact product rounded.
TEST(Facts, HoldEachDoubleWithItsDigits)
{
    const Construction construction = pressedWith("1.1");
    EXPECT_EQ(construction.radius.value, 1.1);
    EXPECT_EQ(construction.fourTimesRadius.value, 4 * 1.1);
    EXPECT_EQ(construction.product.value, 4 * 1.1 * 1.1);
    EXPECT_EQ(construction.product.shortest, (Decimal{"4840000000000001", -15}));
    EXPECT_EQ(construction.product.exact, decimalOf(4 * 1.1 * 1.1));
    ASSERT_TRUE(construction.exactProduct);
    EXPECT_NE(*construction.exactProduct, construction.product.exact);
    EXPECT_EQ(construction.exactLimit, (Decimal{"484", -2}));
    ASSERT_EQ(construction.levels.size(), static_cast<std::size_t>(levelCount));
    for (const Level& level : construction.levels) {
        EXPECT_EQ(level.partialSumDouble.value, valueOf(level.partialSum)) << level.n;
        EXPECT_EQ(level.wholeSum, zantovel::wholeNumberOf(level.partialSumDouble.value)) << level.n;
    }
}

struct NoteFactRow {
    const char* name;
    const char* radiusText;
    std::optional<std::string> commaTyped; // what to type for the number meant
    std::optional<int> power;              // the power of ten written
    bool fillsBox;
};

const NoteFactRow noteFactRows[] = {
    {"a decimal comma", "0,5", "0.5", std::nullopt, false},
    {"a comma after a point is no decimal comma", "1.5,2", std::nullopt, std::nullopt, true},
    {"a comma with no digits after it", "5,", std::nullopt, std::nullopt, false},
    {"an exponent that fills the box", "5e-1", std::nullopt, -1, true},
    {"a typed minus kept where the double is −0", "-1e-400", std::nullopt, -400, true},
    {"characters, not bytes", "\u0430\u0431\u0432", std::nullopt, std::nullopt, false},
    {"four characters of two bytes each fill it", "\u0430\u0431\u0432\u0433", std::nullopt,
     std::nullopt, true},
};

class NoteFacts : public testing::TestWithParam<NoteFactRow> {};

TEST_P(NoteFacts, AreWhatAPupilMayNotExpectOfTheReading)
{
    const NoteFactRow& row = GetParam();
    const Reading reading = pressedWith(row.radiusText).reading;
    EXPECT_EQ(reading.comma ? std::optional(reading.comma->text) : std::nullopt, row.commaTyped);
    EXPECT_EQ(reading.exponent ? std::optional(reading.exponent->power) : std::nullopt, row.power);
    EXPECT_EQ(reading.fillsBox, row.fillsBox);
}

struct SignRow {
    const char* name;
    ReadNumber number;
    bool negative;
};

const SignRow signRows[] = {
    {"below 0", {-2.5, Decimal{"25", -1}}, true},
    {"above 0", {2.5, Decimal{"25", -1}}, false},
    {"typed below 0, read as −0", {-0.0, Decimal{"1", -400}}, true},
    {"−0 typed", {-0.0, Decimal{}}, false},
    {"−0 with no decimal to tell", {-0.0, std::nullopt}, false},
};

class Signs : public testing::TestWithParam<SignRow> {};

TEST_P(Signs, AreTheTypedNumbers)
{
    EXPECT_EQ(isNegative(GetParam().number), GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(Rows, Signs, testing::ValuesIn(signRows), rowName);

INSTANTIATE_TEST_SUITE_P(Rows, NoteFacts, testing::ValuesIn(noteFactRows), rowName);

// The plot's sums as shares of 4 · R²: 1 − 1/2ⁿ, and so the same for every R, read or not.
TEST(Facts, GiveEachSumItsShareOfTheLimit)
{
    for (const Construction& construction :
         {constructionBeforePress(captions, 4), pressedWith("2.5"), pressedWith("1e200", 0)}) {
        ASSERT_EQ(construction.sharesOfLimit.size(), static_cast<std::size_t>(levelCount));
        for (int n = 1; n <= levelCount; ++n) {
            EXPECT_NEAR(construction.sharesOfLimit.at(static_cast<std::size_t>(n - 1)),
                        1 - std::ldexp(1.0, -n), 1e-12)
                << construction.radiusText << ", n = " << n;
        }
    }
}

// The level n counts from 1. The four texts belong to the nth circle and the square inscribed in
// it, and the partial sum includes that square.
struct LevelRow {
    const char* name;
    const char* radiusText;
    int n;
    const char* circleRadius;
    const char* side;
    const char* area;
    const char* partialSum;
};

const LevelRow levelRows[] = {
    {"the first square", "10", 1, "10", "14,1421", "200", "200"},
    {"the second", "10", 2, "7,071\u200907", "10", "100", "300"},
    {"the eighth", "10", 8, "0,883\u2009883", "1,25", "1,5625", "398,438"},
    {"of a negative radius's size", "-3", 1, "3", "4,242\u200964", "18", "18"},
    {"small enough for a power of ten", "0.001", 3, "0,0005", "0,000\u2009707\u2009107",
     "5 \u00B7 10\u207B\u2077", "0,000\u2009003\u20095"},
    // The lengths of the typed R, which a double so near 0 holds with fewer digits.
    {"so near 0 that a double holds fewer digits", "5e-324", 1,
     "5 \u00B7 10\u207B\u00B3\u00B2\u2074", "7,071\u200907 \u00B7 10\u207B\u00B3\u00B2\u2074",
     "5 \u00B7 10\u207B\u2076\u2074\u2077", "5 \u00B7 10\u207B\u2076\u2074\u2077"},
    {"beyond a double", "1e200", 1, "1 \u00B7 10\u00B2\u2070\u2070",
     "1,414\u200921 \u00B7 10\u00B2\u2070\u2070", "2 \u00B7 10\u2074\u2070\u2070",
     "2 \u00B7 10\u2074\u2070\u2070"},
};

class Levels : public testing::TestWithParam<LevelRow> {};

TEST_P(Levels, AreTheCirclesAndSquaresAndTheirSums)
{
    const LevelRow& row = GetParam();
    const Construction construction =
        constructionFor({.radiusText = row.radiusText, .captions = captions});
    ASSERT_EQ(construction.levels.size(), 8u);
    const Level& level = construction.levels.at(static_cast<std::size_t>(row.n - 1));
    EXPECT_EQ(level.n, row.n);
    EXPECT_EQ(plainNumber(level.circleRadius), row.circleRadius);
    EXPECT_EQ(plainNumber(level.side), row.side);
    EXPECT_EQ(plainNumber(level.area), row.area);
    EXPECT_EQ(plainNumber(level.partialSum), row.partialSum);
}

INSTANTIATE_TEST_SUITE_P(Rows, Levels, testing::ValuesIn(levelRows), rowName);

// Each square's corners lie on its circle, and the next circle touches its sides; the sums close
// in on 4·R·R, each gap half the one before.
TEST(Levels, AreInscribedInEachOtherAndTheSumsCloseIn)
{
    const Construction construction = pressedWith("2.5");
    const double limit = valueOf(construction.limit);
    EXPECT_EQ(limit, 25.0);
    double gap = limit;
    for (std::size_t i = 0; i < construction.levels.size(); ++i) {
        const Level& level = construction.levels[i];
        const double r = valueOf(level.circleRadius);
        const double b = valueOf(level.side);
        EXPECT_NEAR(b * b / 2, r * r, 1e-12) << "corners on the circle, n = " << level.n;
        EXPECT_NEAR(valueOf(level.area), b * b, 1e-12) << level.n;
        if (i + 1 < construction.levels.size()) {
            EXPECT_NEAR(valueOf(construction.levels[i + 1].circleRadius), b / 2, 1e-12)
                << "the next circle touches the sides, n = " << level.n;
        }
        const double newGap = limit - valueOf(level.partialSum);
        EXPECT_NEAR(newGap, gap / 2, 1e-12) << level.n;
        gap = newGap;
    }
}

// Each square's corners lie on its circle and the next circle touches its sides, all in the
// view, the innermost still apart from the one around it by what the eye tells apart.
TEST(Drawing, InscribesEachSquareInItsCircleAndEachCircleInTheSquareBefore)
{
    const Drawing drawn = drawing();
    const std::vector<DrawnLevel>& levels = drawn.levels;
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(levelCount));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const DrawnCircle& circle = levels[i].circle;
        const DrawnSquare& square = levels[i].square;
        EXPECT_GE(circle.centre.x - circle.radius, 0) << i + 1;
        EXPECT_LE(circle.centre.x + circle.radius, drawn.viewSize) << i + 1;
        for (const double x : {square.left, square.left + square.side}) {
            for (const double y : {square.top, square.top + square.side}) {
                EXPECT_NEAR(std::hypot(x - circle.centre.x, y - circle.centre.y), circle.radius,
                            1e-9)
                    << "a corner off its circle at level " << i + 1;
            }
        }
        EXPECT_NEAR(square.corner.x, square.left + square.side, 1e-9) << i + 1;
        EXPECT_NEAR(square.corner.y, square.top, 1e-9) << i + 1;
        if (i + 1 < levels.size()) {
            const DrawnCircle& next = levels[i + 1].circle;
            EXPECT_NEAR(next.centre.x - next.radius, square.left, 1e-9) << i + 1;
            EXPECT_NEAR(next.centre.y + next.radius, square.top + square.side, 1e-9) << i + 1;
        }
    }
    constexpr double smallestGap = 2.5;
    EXPECT_GE(levels.at(levels.size() - 2).circle.radius - levels.back().circle.radius,
              smallestGap);
}

TEST(Drawing, PlotsEachShareBetweenTheAxisAndTheLimit)
{
    const Plot plot = plotOf({0.0, 0.5, 1.0});
    ASSERT_EQ(plot.points.size(), 3u);
    ASSERT_TRUE(plot.limit);
    EXPECT_EQ(plot.points[0].y, plot.nAxis.from.y);
    EXPECT_EQ(plot.points[2].y, plot.limit->from.y);
    EXPECT_EQ(plot.points[1].y, (plot.nAxis.from.y + plot.limit->from.y) / 2);
    EXPECT_LT(plot.points[0].x, plot.points[1].x);
    EXPECT_EQ(plot.points[1].x, plot.stepLabels[1].x);
}

// R = 0 has no squares: no sum rises, and no limit is drawn above them.
TEST(Drawing, PlotsEverySumOnTheAxisWhereRIsZero)
{
    const Construction construction = pressedWith("abc");
    EXPECT_FALSE(construction.plot.limit);
    ASSERT_EQ(construction.plot.points.size(), static_cast<std::size_t>(levelCount));
    for (const Point& point : construction.plot.points) {
        EXPECT_EQ(point.y, construction.plot.nAxis.from.y);
    }
    EXPECT_TRUE(pressedWith("2.5").plot.limit);
}

struct CoordinateRow {
    const char* name;
    double value;
    const char* expected;
};

const CoordinateRow coordinateRows[] = {
    {"whole", 120, "120"},
    {"to a thousandth", 37.98275, "37.983"},
    {"no trailing zeros", 2.5, "2.5"},
    {"a negative one", -0.25, "-0.25"},
    {"what rounds to 0 has no sign", -0.0001, "0"},
};

class Coordinates : public testing::TestWithParam<CoordinateRow> {};

TEST_P(Coordinates, AreWrittenToAThousandth)
{
    EXPECT_EQ(coordinateText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Coordinates, testing::ValuesIn(coordinateRows), rowName);

// How far the double is from the typed R, and between which two doubles the typed R falls.
struct ApartRow {
    const char* name;
    const char* radiusText;
    std::optional<SignedDecimal> error; // the double less the typed R
    // The neighbours, none where R is held as typed; the spacing's power of two.
    std::optional<std::pair<double, double>> neighbours;
    int spacingPower;
    bool halfway;
};

const SignedDecimal zeroThreesError{true, {"11102230246251565404236316680908203125", -54}};

const ApartRow apartRows[] = {
    {"0.3, held below it", "0.3", zeroThreesError, std::pair(0.3, 0.30000000000000004), -54, false},
    {"0.1, held above it", "0.1",
     SignedDecimal{false, {"55511151231257827021181583404541015625", -55}},
     std::pair(0.09999999999999999, 0.1), -56, false},
    {"−0.3, its neighbours negative, the double above it", "-0.3",
     SignedDecimal{false, zeroThreesError.magnitude}, std::pair(-0.30000000000000004, -0.3), -54,
     false},
    {"2.5, held exactly", "2.5", std::nullopt, std::nullopt, 0, false},
    {"0, held exactly", "0", std::nullopt, std::nullopt, 0, false},
    {"−0, held exactly with its sign bit", "-0", std::nullopt, std::nullopt, 0, false},
    {"10²³, exactly halfway, to the even one below", "1e23", SignedDecimal{true, {"8388608", 0}},
     std::pair(1e23, 1.0000000000000001e23), 24, true},
    {"10⁻⁴⁰⁰, between 0 and the least double", "1e-400", SignedDecimal{true, {"1", -400}},
     std::pair(0.0, 5e-324), -1074, false},
    {"5e-324, above the least double, spaced as the subnormals", "5e-324",
     SignedDecimal{true, difference(Decimal{"5", -324}, decimalOf(5e-324)).magnitude},
     std::pair(5e-324, 1e-323), -1074, false},
};

class Apart : public testing::TestWithParam<ApartRow> {};

TEST_P(Apart, AreTheDoubleAndTheTypedRAndTheirNeighbours)
{
    const ApartRow& row = GetParam();
    const Construction construction = pressedWith(row.radiusText, 0);
    EXPECT_EQ(construction.radiusError, row.error);
    ASSERT_EQ(construction.radiusNeighbours.has_value(), row.neighbours.has_value());
    if (!row.neighbours) {
        return;
    }
    const Neighbours& neighbours = *construction.radiusNeighbours;
    EXPECT_EQ(neighbours.below.value, row.neighbours->first);
    EXPECT_EQ(neighbours.above.value, row.neighbours->second);
    EXPECT_EQ(neighbours.spacingPower, row.spacingPower);
    EXPECT_EQ(neighbours.spacing, overPowerOfTwo(Decimal{"1", 0}, -row.spacingPower));
    EXPECT_EQ(neighbours.halfway, row.halfway);
    // The double held is one of the two.
    EXPECT_TRUE(neighbours.below.value == construction.radius.value ||
                neighbours.above.value == construction.radius.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, Apart, testing::ValuesIn(apartRows), rowName);

TEST(Apart, IsTheProductsDoubleLessTheExactProduct)
{
    // (4 · 1.1) · 1.1 rounds down; 2.5's product is exact; 1e155's beyond every double.
    const std::optional<SignedDecimal> error = pressedWith("1.1").productError;
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->negative);
    EXPECT_EQ(error->magnitude,
              (Decimal{"355271367880050408479924222193784664691426113114491869282574043609201908111"
                       "572265625",
                       -100}));
    EXPECT_EQ(pressedWith("2.5").productError, SignedDecimal{});
    EXPECT_FALSE(pressedWith("1e155", 0).productError);
}

// The typed |R| in binary, by hand.
struct ConversionRow {
    const char* name;
    const char* radiusText;
    std::vector<std::string> halvings;  // "5 : 2 = 2, 1"
    std::vector<std::string> doublings; // "0.3 · 2 = 0.6 → 0"
    std::string fractionDigits;
    Denominator denominator;
    std::optional<Decimal> period;
    int firstOne;
    int wholeBinaryDigits;
};

const ConversionRow conversionRows[] = {
    {"0,3 comes back to 0,6",
     "0.3",
     {},
     {"0.3 · 2 = 0.6 → 0", "0.6 · 2 = 1.2 → 1", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0",
      "0.8 · 2 = 1.6 → 1", "0.6 · 2 = 1.2 → 1", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0",
      "0.8 · 2 = 1.6 → 1", "0.6 · 2 = 1.2 → 1", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0"},
     std::string("0") + "1001" + "1001" + "1001" + "1001" + "1001" + "1001" + "1001" + "1001" +
         "1001" + "1001" + "1001" + "1001" + "1001" + "1001" + "100",
     {1, 1},
     Decimal{"4", 0},
     2,
     0},
    {"0,625 ends",
     ".625",
     {},
     {"0.625 · 2 = 1.25 → 1", "0.25 · 2 = 0.5 → 0", "0.5 · 2 = 1 → 1"},
     "101",
     {3, 0},
     std::nullopt,
     1,
     0},
    {"5 by halving",
     "5",
     {"5 : 2 = 2, 1", "2 : 2 = 1, 0", "1 : 2 = 0, 1"},
     {},
     "",
     {},
     std::nullopt,
     0,
     3},
    {"2317 by halving",
     "2317",
     {"2317 : 2 = 1158, 1", "1158 : 2 = 579, 0", "579 : 2 = 289, 1", "289 : 2 = 144, 1",
      "144 : 2 = 72, 0", "72 : 2 = 36, 0", "36 : 2 = 18, 0", "18 : 2 = 9, 0", "9 : 2 = 4, 1",
      "4 : 2 = 2, 0", "2 : 2 = 1, 0", "1 : 2 = 0, 1"},
     {},
     "",
     {},
     std::nullopt,
     0,
     12},
    {"0,1 comes back to 0,2",
     "0.1",
     {},
     {"0.1 · 2 = 0.2 → 0", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0", "0.8 · 2 = 1.6 → 1",
      "0.6 · 2 = 1.2 → 1", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0", "0.8 · 2 = 1.6 → 1",
      "0.6 · 2 = 1.2 → 1", "0.2 · 2 = 0.4 → 0", "0.4 · 2 = 0.8 → 0", "0.8 · 2 = 1.6 → 1"},
     std::string("0") + "0011" + "0011" + "0011" + "0011" + "0011" + "0011" + "0011" + "0011" +
         "0011" + "0011" + "0011" + "0011" + "0011" + "0011" + "001",
     {1, 1},
     Decimal{"4", 0},
     4,
     0},
    {"a whole part and a fraction",
     "2.5",
     {"2 : 2 = 1, 0", "1 : 2 = 0, 1"},
     {"0.5 · 2 = 1 → 1"},
     "1",
     {1, 0},
     std::nullopt,
     1,
     2},
    {"0,001, capped long before its period of 100",
     ".001",
     {},
     {"0.001 · 2 = 0.002 → 0", "0.002 · 2 = 0.004 → 0", "0.004 · 2 = 0.008 → 0",
      "0.008 · 2 = 0.016 → 0", "0.016 · 2 = 0.032 → 0", "0.032 · 2 = 0.064 → 0",
      "0.064 · 2 = 0.128 → 0", "0.128 · 2 = 0.256 → 0", "0.256 · 2 = 0.512 → 0",
      "0.512 · 2 = 1.024 → 1", "0.024 · 2 = 0.048 → 0", "0.048 · 2 = 0.096 → 0"},
     "000000000100000110001001001101110100101111000110101001111110",
     {3, 3},
     Decimal{"1", 2},
     10,
     0},
    {"10⁻⁴⁰⁰, its first 1 far beyond the digits worked out",
     "1e-400",
     {},
     {"0." + std::string(399, '0') + "1 · 2 = 0." + std::string(399, '0') + "2 → 0"},
     std::string(60, '0'),
     {400, 400},
     product(exactPowerOfFive(399), 4u),
     1329,
     0},
    {"a whole part too long to halve", "1e23", {}, {}, "", {}, std::nullopt, 0, 77},
};

std::string pointed(const Decimal& decimal)
{
    return pointedText(decimal);
}

class Conversions : public testing::TestWithParam<ConversionRow> {};

TEST_P(Conversions, AreTheTypedRsHalvingsAndDoublings)
{
    const ConversionRow& row = GetParam();
    const Construction construction = pressedWith(row.radiusText, 0);
    ASSERT_TRUE(construction.conversion);
    const BinaryConversion& conversion = *construction.conversion;
    std::vector<std::string> halvings;
    for (const Halving& halving : conversion.halvings) {
        halvings.push_back(pointed(halving.dividend) + " : 2 = " + pointed(halving.quotient) +
                           ", " + std::to_string(halving.remainder));
    }
    std::vector<std::string> doublings;
    for (const Doubling& doubling : conversion.doublings) {
        doublings.push_back(pointed(doubling.fraction) + " · 2 = " + pointed(doubling.doubled) +
                            " → " + std::to_string(doubling.digit));
    }
    EXPECT_EQ(halvings, row.halvings);
    if (std::string(row.radiusText) == "1e-400") {
        ASSERT_EQ(doublings.size(), mostDoublings);
        doublings.resize(1);
    }
    EXPECT_EQ(doublings, row.doublings);
    EXPECT_EQ(conversion.fractionDigits, row.fractionDigits);
    EXPECT_EQ(conversion.denominator.twos, row.denominator.twos);
    EXPECT_EQ(conversion.denominator.fives, row.denominator.fives);
    EXPECT_EQ(conversion.period, row.period);
    EXPECT_EQ(conversion.firstOne, row.firstOne);
    EXPECT_EQ(conversion.wholeBinaryDigits, row.wholeBinaryDigits);
}

INSTANTIATE_TEST_SUITE_P(Rows, Conversions, testing::ValuesIn(conversionRows), rowName);

TEST(Conversions, AreOfTheTypedDecimalOnly)
{
    EXPECT_FALSE(pressedWith("1e400", 0).conversion) << "beyond what is read";
    const Construction zero = pressedWith("abc");
    ASSERT_TRUE(zero.conversion);
    EXPECT_TRUE(zero.conversion->halvings.empty());
    EXPECT_TRUE(zero.conversion->doublings.empty());
    // 9 · 10⁹⁹ takes 333 halvings, which are not worked out.
    EXPECT_EQ(pressedWith("9e99").conversion->wholeBinaryDigits, 333);
}

} // namespace

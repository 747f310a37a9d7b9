#include "construction/bulgarian_numbers.h"
#include "construction/decimal.h"
#include "construction/decimal_printing.h"
#include "construction/notation.h"
#include "test_support/table.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace zantovel::construction;
using zantovel::testing::rowName;

namespace {

template <class Value> std::string plainNumber(Value value)
{
    return plainText(numberText(value));
}

struct NumberRow {
    const char* name;
    double value;
    const char* expected;
};

const NumberRow numberRows[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"a whole number", 400, "400"},
    {"four digits stay together", 9999, "9999"},
    {"five digits are grouped", 12345, "12\u2009345"},
    {"the largest whole number kept", 2147483647, "2\u2009147\u2009483\u2009647"},
    {"the minus sign", -3, "\u22123"},
    {"a decimal comma", 0.36, "0,36"},
    {"at most six significant digits", 1.0 / 3.0, "0,333\u2009333"},
    {"six digits, a half to the even one", 0.001953125, "0,001\u2009953\u200912"},
    {"six digits of a large one", 12345.678, "12\u2009345,7"},
    {"rounded to a whole one", 999999.7, "1\u2009000\u2009000"},
    {"the last plain whole number", 999999999999, "999\u2009999\u2009999\u2009999"},
    {"a power of ten from 10¹²", 1e12, "1 \u00B7 10\u00B9\u00B2"},
    {"a large one", 3.24e200, "3,24 \u00B7 10\u00B2\u2070\u2070"},
    {"a mantissa rounded up to ten", 9.9999996e12, "1 \u00B7 10\u00B9\u00B3"},
    {"10⁻⁶ is written plain", 1e-6, "0,000\u2009001"},
    {"below 10⁻⁶", 9.99e-7, "9,99 \u00B7 10\u207B\u2077"},
    {"small and negative", -2.5e-9, "\u22122,5 \u00B7 10\u207B\u2079"},
    // Every digit of an exponent raised.
    {"an exponent with a one and an eight", 1e18, "1 \u00B7 10\u00B9\u2078"},
    {"an exponent with a three and a four", 1e34, "1 \u00B7 10\u00B3\u2074"},
    {"an exponent with a five and a six", 4.5e-56, "4,5 \u00B7 10\u207B\u2075\u2076"},
    {"an exponent with a seven and an eight", 1e78, "1 \u00B7 10\u2077\u2078"},
    {"an exponent with a nine and a nought", 1e90, "1 \u00B7 10\u2079\u2070"},
};

class BulgarianNumbers : public testing::TestWithParam<NumberRow> {};

TEST_P(BulgarianNumbers, AreWrittenAsAMathematicsTextWritesThem)
{
    EXPECT_EQ(plainNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, BulgarianNumbers, testing::ValuesIn(numberRows), rowName);

struct ExponentRow {
    const char* name;
    int power;
    const char* expected;
};

const ExponentRow exponentRows[] = {
    {"nought without a sign", 0, "0"},
    {"positive", 12, "12"},
    {"negative", -7, "\u22127"},
    {"the most negative", INT_MIN, "\u22122147483648"},
};

class Exponents : public testing::TestWithParam<ExponentRow> {};

TEST_P(Exponents, AreWrittenWithTheMinusSignAlone)
{
    EXPECT_EQ(exponentText(GetParam().power), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Exponents, testing::ValuesIn(exponentRows), rowName);

struct EveryDigitRow {
    const char* name;
    bool negative;
    Decimal decimal;
    std::string expected;
};

// Between two groups a thin space, then a place where the line may break.
const std::string gap = "\u2009\u200B";

const EveryDigitRow everyDigitRows[] = {
    {"zero", false, {}, "0"},
    {"four whole digits together", false, {"9999", 0}, "9999"},
    {"five whole digits grouped", true, {"12345", 0}, "\u221212" + gap + "345"},
    {"a fraction in threes from the comma",
     false,
     {"12345678", -8},
     "0,123" + gap + "456" + gap + "78"},
    {"four fraction digits together", false, {"1234", -4}, "0,1234"},
    {"both parts grouped",
     false,
     {"12345123456789012345678", -18},
     "12" + gap + "345,123" + gap + "456" + gap + "789" + gap + "012" + gap + "345" + gap + "678"},
};

class EveryDigit : public testing::TestWithParam<EveryDigitRow> {};

TEST_P(EveryDigit, GroupsTheWholePartAndALongFraction)
{
    const EveryDigitRow& row = GetParam();
    EXPECT_EQ(plainText(everyDigitText(row.negative, row.decimal)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryDigit, testing::ValuesIn(everyDigitRows), rowName);

// A double beside the typed number it falls next to: to as many digits as tell the two apart,
// on its own side.
struct ApartRow {
    const char* name;
    bool negative;
    Decimal value;
    Decimal other;
    std::string expected;
    bool exact;
};

const ApartRow apartRows[] = {
    {"the double below 0,3", false, decimalOf(0.3), {"3", -1}, "0,299 999 999 999 999 99", false},
    {"the double above 0,3",
     false,
     decimalOf(0.30000000000000004),
     {"3", -1},
     "0,300 000 000 000 000 04",
     false},
    {"six digits at least", false, decimalOf(5e-324), {"1", -400}, "4,940 66 · 10⁻³²⁴", false},
    {"0, exactly", false, {}, {"1", -400}, "0", true},
    {"negative",
     true,
     decimalOf(0.30000000000000004),
     {"3", -1},
     "−0,300 000 000 000 000 04",
     false},
    // Rounded to 7 digits both would read 9 007 199 · 10⁹.
    {"beside a typed number of as many digits",
     false,
     {"9007199254740992", 0},
     {"9007199254740993", 0},
     "9,007 199 254 740 992 · 10¹⁵",
     true},
    // To 17 digits it would round past the typed number.
    {"kept on its side",
     false,
     decimalOf(0.12345678901234568),
     {"1234567890123456789", -19},
     "0,123 456 789 012 345 677",
     false},
};

class WrittenApart : public testing::TestWithParam<ApartRow> {};

TEST_P(WrittenApart, TellsADoubleFromTheTypedNumberBesideIt)
{
    const ApartRow& row = GetParam();
    const Written written = writtenApart(row.negative, row.value, row.other);
    std::string text = plainText(written.text);
    for (std::size_t at = text.find("\u2009"); at != std::string::npos; at = text.find("\u2009")) {
        text.replace(at, 3, " ");
    }
    EXPECT_EQ(text, row.expected);
    EXPECT_EQ(written.exact, row.exact);
}

INSTANTIATE_TEST_SUITE_P(Rows, WrittenApart, testing::ValuesIn(apartRows), rowName);

TEST(EveryDigit, WrittenWithItsPowerOfTenBreaksBetweenAnyTwoGroups)
{
    EXPECT_EQ(plainText(everyDigitWritten(true, {"1110223024625", -29})),
              "\u22121,110" + gap + "223" + gap + "024" + gap + "625 \u00B7 10\u207B\u00B9\u2077");
    EXPECT_EQ(plainText(everyDigitWritten(false, {"25", -1})), "2,5");
}

TEST(BulgarianNumbers, HoldQuantitiesBeyondADouble)
{
    // 2²⁰⁰⁰ = 1,14813 × 10⁶⁰².
    EXPECT_EQ(plainNumber(Quantity{0.5, 2001}), "1,148\u200913 \u00B7 10\u2076\u2070\u00B2");
    EXPECT_EQ(plainNumber(times(quantityOf(3.0), 0.5)), "1,5");
}

struct BoundaryRow {
    const char* name;
    double value;
    Decimal decimal;
    const char* expected;
    bool exact;
};

// Where exact values end: twelve significant digits are written as they are, thirteen not.
const BoundaryRow boundaryRows[] = {
    {"twelve significant digits, exact",
     0.123456789012,
     {"123456789012", -12},
     "0,123\u2009456\u2009789\u2009012",
     true},
    {"thirteen, rounded to six", 0.1234567890123, {"1234567890123", -13}, "0,123\u2009457", false},
    {"thirteen, with a long whole part rounded whole, a half away from zero",
     123456789012.5,
     {"1234567890125", -1},
     "123\u2009456\u2009789\u2009013",
     false},
    {"a whole number of twelve digits, whole",
     999999999999.0,
     {"999999999999", 0},
     "999\u2009999\u2009999\u2009999",
     true},
};

class ExactBoundary : public testing::TestWithParam<BoundaryRow> {};

TEST_P(ExactBoundary, LiesAtTwelveSignificantDigits)
{
    const BoundaryRow& row = GetParam();
    const Written value = written(quantityOf(row.value), row.decimal);
    EXPECT_EQ(plainText(value.text), row.expected);
    EXPECT_EQ(value.exact, row.exact);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExactBoundary, testing::ValuesIn(boundaryRows), rowName);

struct PlainRow {
    const char* name;
    MathText text;
    const char* expected;
};

const PlainRow plainRows[] = {
    {"an index", indexed("S", 10), "S\u2081\u2080"},
    {"the general index", indexedByN("S"), "S\u2099"},
    {"a negative exponent", "10" + raised("\u221212"), "10\u207B\u00B9\u00B2"},
    {"an exponent of n", var("q") + raised(var("n")), "q\u207F"},
    {"what has no raised form stays", raised("x"), "x"},
};

class PlainTexts : public testing::TestWithParam<PlainRow> {};

TEST_P(PlainTexts, RaiseAndLowerInUnicodesOwnCharacters)
{
    EXPECT_EQ(plainText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainTexts, testing::ValuesIn(plainRows), rowName);

TEST(MathTexts, KeepVariablesApartAndJoinPlainText)
{
    const MathText text = MathText("a") + "b" + var("R") + raised("2");
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs().at(0).text, "ab");
    EXPECT_TRUE(text.runs().at(1).variable);
    EXPECT_EQ(text.runs().at(2).position, MathText::Position::raised);
    EXPECT_EQ(MathText("a") + "b", MathText("ab"));
}

} // namespace

#include "runtime/numbers.h"
#include "test_support/error_of.h"
#include "test_support/table.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using zantovel::testing::errorOf;
using zantovel::testing::rowName;

namespace {

constexpr int noError = 0;
constexpr int overflow = 6;
// Equal to nothing, itself included, so a result that starts as this cannot pass for a number that
// was read. It also serves as an input that toInt32() must refuse.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct LeadingNumberRow {
    const char* name;
    std::string text;
    double expected;
    int error;
};

// The value is 10^-401 times 10^10, so 10^-391, far below the smallest subnormal (about 4.9e-324),
// and it must read as 0. Judging by the sign of the exponent alone would get this wrong.
const std::string tinyWithPositiveExponent = "0." + std::string(400, '0') + "1e+10";
// A 1 with 400 zeros is 10^400, past the largest double of about 1.8e308 without any exponent
// being written.
const std::string hugeInDigits = "1" + std::string(400, '0');
// Still 10^350 after the exponent is applied, so it must overflow. Building it from hugeInDigits
// works because objects in one source file are initialised from top to bottom.
const std::string hugeWithNegativeExponent = hugeInDigits + "e-50";

const LeadingNumberRow leadingNumberRows[] = {
    {"empty", "", 0.0, noError},
    {"blanks only", " ", 0.0, noError},
    {"letters", "abc", 0.0, noError},
    {"integer", "10", 10.0, noError},
    {"leading blanks and tab", " \t12", 12.0, noError},
    {"blank ends the number", "1 2", 1.0, noError},
    {"plus sign", "+4", 4.0, noError},
    {"minus sign", "-4", -4.0, noError},
    {"sign alone", "-", 0.0, noError},
    {"sign and period alone", "+.", 0.0, noError},
    {"period alone", ".", 0.0, noError},
    {"sign then letters", "-x5", 0.0, noError},
    {"two signs", "--5", 0.0, noError},
    {"fraction only", ".5", 0.5, noError},
    {"negative fraction only", "-.5", -0.5, noError},
    {"trailing period", "5.", 5.0, noError},
    {"second period ends it", "1.2.3", 1.2, noError},
    {"comma ends it", "1,5", 1.0, noError},
    {"exponent", "3E4", 30000.0, noError},
    {"lower-case exponent, signed", "25e-1", 2.5, noError},
    {"exponent with plus", "1e+2", 100.0, noError},
    {"exponent without digits", "7e", 7.0, noError},
    {"exponent sign without digits", "7e-x", 7.0, noError},
    {"other exponent letter", "7d2", 7.0, noError},
    {"text after exponent", "1e2.5", 100.0, noError},
    {"non-ASCII ends it", "12\xC3\xA9", 12.0, noError},
    {"non-ASCII digit is no digit", "\xEF\xBC\x91", 0.0, noError},
    {"fifteen digits", "123456789012.345", 123456789012.345, noError},
    {"nineteen digits", "1234567890123456789", 1234567890123456789.0, noError},
    {"largest exact power of ten", "1e22", 1e22, noError},
    {"first inexact power of ten", "1e23", 1e23, noError},
    {"smallest exact power of ten", "0.0000000000000000000001", 1e-22, noError},
    {"digits and exponent beyond the exact powers", "12.5e-22", 12.5e-22, noError},
    {"rounded correctly, tie to even", "9007199254740993", 9007199254740992.0, noError},
    {"long mantissa", "0.1000000000000000055511151231257827", 0.1, noError},
    // Its sixteen significant digits do not fit 53 bits: dividing them by 10¹⁹ rounds twice.
    {"sixteen digits beyond 2⁵³, rounded once", "0.0009423730038236009", 0.0009423730038236009,
     noError},
    {"subnormal", "4e-320", 4e-320, noError},
    {"below the smallest subnormal", "1e-400", 0.0, noError},
    {"tiny despite a positive exponent", tinyWithPositiveExponent, 0.0, noError},
    {"exponent beyond any integer", "9e-99999999999999999999", 0.0, noError},
    {"zero with a huge exponent", "0e999999", 0.0, noError},
    {"largest double", "1.7976931348623157e308", std::numeric_limits<double>::max(), noError},
    {"just beyond the largest double", "1.7976931348623159e308", 0.0, overflow},
    {"huge exponent", "1e400", 0.0, overflow},
    {"huge and negative", "-1e400", 0.0, overflow},
    {"huge in plain digits", hugeInDigits, 0.0, overflow},
    {"huge despite a negative exponent", hugeWithNegativeExponent, 0.0, overflow},
    {"exponent beyond any integer, positive", "9e99999999999999999999", 0.0, overflow},
};

// Adds nothing to its base; it ties the row type to GetParam() and gives the suite its name.
class LeadingNumber : public testing::TestWithParam<LeadingNumberRow> {};

TEST_P(LeadingNumber, ReadsTheNumberTheTextBeginsWith)
{
    const LeadingNumberRow& row = GetParam();
    double value = notANumber;
    // The value is assigned only when the call returns. EXPECT_EQ lets the body go on after a
    // mismatch, so an unexpected error also fails the comparison below.
    EXPECT_EQ(errorOf([&] { value = zantovel::runtime::leadingNumber(row.text); }), row.error);
    if (row.error == noError) {
        // Exact, to the last bit; -0.5 and 0.5 differ, NaN never passes.
        EXPECT_EQ(value, row.expected);
    }
}

// rowName supplies the test names, which GoogleTest needs to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Rows, LeadingNumber, testing::ValuesIn(leadingNumberRows), rowName);

// The expected parts are strings of their own, while those of a NumberReading are views into the
// text that was read. In each row blanks, written and rest put together give the text back, which
// is a quick check for a new row.
struct ReadingRow {
    const char* name;
    std::string text;
    std::string blanks;
    std::string written;
    bool negative;
    std::string wholeDigits;
    bool point;
    std::string fractionDigits;
    bool exponentWritten;
    long long exponent;
    std::string rest;
};

// A text without a number leaves everything in rest, even its sign or blanks, so "-." is not
// negative. An exponent counts only with a digit: "7e-x" splits into "7" and "e-x". In "+.5e-1"
// the whole digits are empty, the fraction is "5" and the exponent is -1. The last row keeps all
// its digits in written, while the exponent stops at 10^15.
const ReadingRow readingRows[] = {
    {"empty", "", "", "", false, "", false, "", false, 0, ""},
    {"no number", "abc", "", "", false, "", false, "", false, 0, "abc"},
    {"sign alone", "-", "", "", false, "", false, "", false, 0, "-"},
    {"sign and period alone", "-.", "", "", false, "", false, "", false, 0, "-."},
    {"blanks alone", "  ", "", "", false, "", false, "", false, 0, "  "},
    {"the whole text", "2.5", "", "2.5", false, "2", true, "5", false, 0, ""},
    {"blanks before it", " \t7 ", " \t", "7", false, "7", false, "", false, 0, " "},
    {"a comma ends it", "-1,5", "", "-1", true, "1", false, "", false, 0, ",5"},
    {"a trailing period", "5.x", "", "5.", false, "5", true, "", false, 0, "x"},
    {"with its exponent", "3E4x", "", "3E4", false, "3", false, "", true, 4, "x"},
    {"a signed exponent", "+.5e-1", "", "+.5e-1", false, "", true, "5", true, -1, ""},
    {"an exponent of leading zeros", "1e+007", "", "1e+007", false, "1", false, "", true, 7, ""},
    {"an exponent without digits is none", "7e", "", "7", false, "7", false, "", false, 0, "e"},
    {"an exponent sign without digits", "7e-x", "", "7", false, "7", false, "", false, 0, "e-x"},
    {"an exponent beyond any integer stops", "1e99999999999999999999", "", "1e99999999999999999999",
     false, "1", false, "", true, 1'000'000'000'000'000, ""},
};

class Reading : public testing::TestWithParam<ReadingRow> {};

TEST_P(Reading, FindsTheBlanksTheNumbersPartsAndTheRest)
{
    const ReadingRow& row = GetParam();
    // The views in the result point into row.text, which lives as long as the test; reading a
    // temporary string here would leave them dangling.
    const zantovel::runtime::NumberReading read = zantovel::runtime::readNumber(row.text);
    EXPECT_EQ(read.blanks, row.blanks);
    EXPECT_EQ(read.written, row.written);
    EXPECT_EQ(read.number.negative, row.negative);
    EXPECT_EQ(read.number.wholeDigits, row.wholeDigits);
    // Only this flag tells "5." from "5", since the digits are the same in both.
    EXPECT_EQ(read.point, row.point);
    EXPECT_EQ(read.number.fractionDigits, row.fractionDigits);
    EXPECT_EQ(read.exponentWritten, row.exponentWritten);
    EXPECT_EQ(read.number.exponent, row.exponent);
    EXPECT_EQ(read.rest, row.rest);
}

INSTANTIATE_TEST_SUITE_P(Rows, Reading, testing::ValuesIn(readingRows), rowName);

// A number made of parts apart from any text: "0,5" read as 0.5, its digits on both sides of
// the comma.
TEST(ValueOf, TakesTheDigitsFromWhereverTheyStand)
{
    const std::string text = "-0,5";
    // Reading stops at the comma, which leaves the number negative with "0" as its whole digits
    // and no fraction. The digits are views, so text has to outlive number.
    zantovel::runtime::DecimalNumber number = zantovel::runtime::readNumber(text).number;
    // Position 3 of "-0,5" is the 5 behind the comma.
    number.fractionDigits = std::string_view(text).substr(3);
    EXPECT_EQ(zantovel::runtime::valueOf(number), -0.5);
    // The number is now -0.5 · 10^400, so the limit must hold for parts put together by hand too.
    number.exponent = 400;
    EXPECT_EQ(errorOf([&] { static_cast<void>(zantovel::runtime::valueOf(number)); }), overflow);
}

// There is no error column because multiply() is noexcept: a product that is too large becomes
// infinity.
struct MultiplyRow {
    const char* name;
    double left;
    double right;
    double expected;
};

// Rounded once, to double: extended precision first and double after would give the
// neighbour below in the second row, the classic x87 double rounding.
const MultiplyRow multiplyRows[] = {
    {"exact", 4.0, 2.5, 10.0},
    {"rounded once, to double", 1.1531731123893476, 1.3905896822340258, 1.6035906319183255},
    {"into the subnormals", 1e-300, 1e-10, 1e-310},
    {"beyond the largest double", 1e300, 1e300, infinity},
};

class Multiply : public testing::TestWithParam<MultiplyRow> {};

TEST_P(Multiply, IsDoublePrecisionArithmetic)
{
    const MultiplyRow& row = GetParam();
    // A product rounded twice can miss by one unit in the last place, which a tolerance would let
    // through.
    EXPECT_EQ(zantovel::runtime::multiply(row.left, row.right), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Multiply, testing::ValuesIn(multiplyRows), rowName);

using zantovel::runtime::Rounding;

// The rounding comes last and has a default, so rows for whole values and for errors can leave it
// out.
struct ToInt32Row {
    const char* name;
    double value;
    std::int32_t expected;
    int error;
    Rounding rounding = Rounding::none;
};

constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();

// The limits are not symmetric, because a tie goes to the even neighbour. 2147483647.5 would go to
// 2147483648, which does not fit, while -2147483648.5 goes to -2147483648, which does. The
// nextafter() rows take the closest double beside each limit. 0.49999999999999994 is the last
// double below a half: adding 0.5 and cutting off the fraction would give 1, as the sum itself
// rounds up to 1.0.
const ToInt32Row toInt32Rows[] = {
    {"zero", 0.0, 0, noError},
    {"below a half", 0.49999999999999994, 0, noError, Rounding::toNearest},
    {"0.5 to even 0", 0.5, 0, noError, Rounding::halfToEven},
    {"1.5 to even 2", 1.5, 2, noError, Rounding::halfToEven},
    {"2.5 to even 2", 2.5, 2, noError, Rounding::halfToEven},
    {"above a half", 2.5000000000000004, 3, noError, Rounding::toNearest},
    {"-0.5 to even 0", -0.5, 0, noError, Rounding::halfToEven},
    {"-1.5 to even -2", -1.5, -2, noError, Rounding::halfToEven},
    {"-2.5 to even -2", -2.5, -2, noError, Rounding::halfToEven},
    {"0.64 to 1", 0.64, 1, noError, Rounding::toNearest},
    {"largest", 2147483647.0, max, noError},
    {"just under largest + 0.5", std::nextafter(2147483647.5, 0.0), max, noError,
     Rounding::toNearest},
    {"largest + 0.5 to even, overflows", 2147483647.5, 0, overflow},
    {"lowest - 0.5 to even, fits", -2147483648.5, min, noError, Rounding::halfToEven},
    {"just beyond lowest - 0.5", std::nextafter(-2147483648.5, -infinity), 0, overflow},
    {"lowest - 1.5 to even, overflows", -2147483649.5, 0, overflow},
    {"far beyond", 1e300, 0, overflow},
    {"NaN", notANumber, 0, overflow},
    {"infinity", infinity, 0, overflow},
    {"minus infinity", -infinity, 0, overflow},
};

class ToInt32 : public testing::TestWithParam<ToInt32Row> {};

TEST_P(ToInt32, RoundsHalfToEvenWithinTheRangeAndSaysHow)
{
    const ToInt32Row& row = GetParam();
    // Stays at 0 and Rounding::none when toInt32() throws, which is why the overflow rows expect 0
    // and the value can be compared in either case.
    zantovel::runtime::RoundedWhole result{};
    EXPECT_EQ(errorOf([&] { result = zantovel::runtime::toInt32(row.value); }), row.error);
    EXPECT_EQ(result.value, row.expected);
    if (row.error == noError) {
        EXPECT_EQ(result.rounding, row.rounding);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ToInt32, testing::ValuesIn(toInt32Rows), rowName);

struct ToDecimalTextRow {
    const char* name;
    std::int32_t value;
    const char* expected;
};

// The lowest value needs its own row: its magnitude, 2147483648, does not fit in 32 signed bits,
// so negating it before writing the digits would overflow.
const ToDecimalTextRow toDecimalTextRows[] = {
    {"zero", 0, "0"},
    {"positive, no blank", 400, "400"},
    {"negative", -5, "-5"},
    {"largest", max, "2147483647"},
    {"lowest", min, "-2147483648"},
};

class ToDecimalText : public testing::TestWithParam<ToDecimalTextRow> {};

TEST_P(ToDecimalText, WritesPlainDigits)
{
    const ToDecimalTextRow& row = GetParam();
    EXPECT_EQ(zantovel::runtime::toDecimalText(row.value), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ToDecimalText, testing::ValuesIn(toDecimalTextRows), rowName);

} // namespace

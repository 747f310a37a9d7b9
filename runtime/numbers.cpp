#include "runtime/numbers.h"

#include "runtime/error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fast_float/fast_float.h>
#include <limits>
#include <optional>

namespace zantovel::runtime {

namespace {

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr bool isSign(char c) noexcept
{
    return c == '+' || c == '-';
}

// The number at the head of a text, as it was written.
struct NumberText {
    std::size_t start = 0; // the sign, or the first digit or period, past any blanks
    std::size_t begin = 0; // the first digit or period, past any sign
    std::size_t end = 0;   // past the mantissa or, when it has one, the exponent
    bool negative = false;
    std::size_t digitCount = 0;
    std::size_t fractionDigitCount = 0;
    std::uint64_t digits = 0; // the mantissa's digits as a whole number, while they fit
    long long exponent = 0;
};

// Fifteen decimal digits always fit a double's 53 bits exactly.
constexpr std::size_t maxExactDigits = 15;
// Far beyond any exponent a double can take, and far from overflowing when added to a count.
constexpr long long exponentClamp = 1'000'000'000;

// Reads the exponent that starts with the letter at text[pos]. Without digits it is no
// exponent, and pos and exponent stay as they were.
void scanExponent(std::string_view text, std::size_t& pos, long long& exponent) noexcept
{
    std::size_t p = pos + 1;
    bool negative = false;
    if (p < text.size() && isSign(text[p])) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || !isDigit(text[p])) {
        return;
    }
    long long value = 0;
    for (; p < text.size() && isDigit(text[p]); ++p) {
        value = std::min(value * 10 + (text[p] - '0'), exponentClamp);
    }
    exponent = negative ? -value : value;
    pos = p;
}

void scanDigits(std::string_view text, std::size_t& pos, NumberText& number) noexcept
{
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        if (++number.digitCount <= maxExactDigits) {
            number.digits = number.digits * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        }
    }
}

// Finds the number at the head of the text; returns false when the text begins with none.
bool scanNumber(std::string_view text, NumberText& number) noexcept
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    number.start = pos;
    if (pos < text.size() && isSign(text[pos])) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    number.begin = pos;

    scanDigits(text, pos, number);
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t integerDigitCount = number.digitCount;
        ++pos;
        scanDigits(text, pos, number);
        number.fractionDigitCount = number.digitCount - integerDigitCount;
    }
    if (number.digitCount == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        scanExponent(text, pos, number.exponent);
    }
    number.end = pos;
    return true;
}

// The common short numbers need no general conversion: with the digits and the power of ten
// both exact, the one rounding in the product or quotient rounds correctly.
std::optional<double> exactMagnitude(const NumberText& number) noexcept
{
    static constexpr std::array<double, 23> powersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr long long maxExactPower = powersOfTen.size() - 1;

    if (number.digitCount > maxExactDigits) {
        return std::nullopt;
    }
    const long long power = number.exponent - static_cast<long long>(number.fractionDigitCount);
    if (power < -maxExactPower || power > maxExactPower) {
        return std::nullopt;
    }
    const auto digits = static_cast<double>(number.digits);
    const auto index = static_cast<std::size_t>(power < 0 ? -power : power);
    return power < 0 ? digits / powersOfTen[index] : digits * powersOfTen[index];
}

double generalMagnitude(std::string_view text, const NumberText& number)
{
    // Rounds correctly and ignores the locale; it takes no '+', so the sign is ours. Beyond a
    // double's range it gives infinity, below its smallest subnormal zero.
    double magnitude = 0.0;
    const char* const first = text.data() + number.begin;
    fast_float::from_chars(first, text.data() + number.end, magnitude);
    if (std::isinf(magnitude)) {
        throw overflowError();
    }
    return magnitude;
}

} // namespace

double leadingNumber(std::string_view text)
{
    NumberText number;
    if (!scanNumber(text, number)) {
        return 0.0;
    }
    const std::optional<double> exact = exactMagnitude(number);
    const double magnitude = exact ? *exact : generalMagnitude(text, number);
    return number.negative ? -magnitude : magnitude;
}

LeadingNumberText leadingNumberText(std::string_view text) noexcept
{
    NumberText number;
    if (!scanNumber(text, number)) {
        return {.rest = text};
    }
    const std::string_view written = text.substr(number.start, number.end - number.start);
    const std::size_t letter = written.find_first_of("eE");
    return {.blanks = text.substr(0, number.start),
            .number = written,
            .exponentAt = letter,
            .rest = text.substr(number.end)};
}

double multiply(double left, double right) noexcept
{
    return left * right;
}

std::int32_t toInt32(double value)
{
    // Anything at or beyond this rounds outside the range; the test also turns away NaN.
    constexpr double bound = 2147483649.0;
    if (!(std::fabs(value) < bound)) {
        throw overflowError();
    }
    // The subtraction is exact, so the tie test is too; and unlike nearbyint this does not
    // hang on the floating-point environment's rounding mode.
    const auto whole = static_cast<std::int64_t>(value); // truncates toward zero
    const double fraction = std::fabs(value - static_cast<double>(whole));
    const bool odd = whole % 2 != 0;
    std::int64_t rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && odd)) {
        rounded += value < 0 ? -1 : 1;
    }
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > largestWholeNumber) {
        throw overflowError();
    }
    return static_cast<std::int32_t>(rounded);
}

std::string toDecimalText(std::int32_t value)
{
    std::string text(std::numeric_limits<std::int32_t>::digits10 + 2, '\0'); // sign and digits
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

} // namespace zantovel::runtime

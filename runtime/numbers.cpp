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

// Far beyond any exponent a double can take, and far from overflowing when a count of digits
// is taken from it.
constexpr long long exponentBound = 1'000'000'000'000'000;

// The digits that stand in the text from `at` on.
std::string_view digitsAt(std::string_view text, std::size_t at) noexcept
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return {text.data() + at, end - at};
}

// Fifteen decimal digits always fit a double's 53 bits exactly.
constexpr std::size_t maxExactDigits = 15;

// The common short numbers need no general conversion: with the digits and the power of ten
// both exact, the one rounding in the product or quotient rounds correctly.
std::optional<double> exactMagnitude(const DecimalNumber& number) noexcept
{
    static constexpr std::array<double, 23> powersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr long long maxExactPower = powersOfTen.size() - 1;

    if (number.wholeDigits.size() + number.fractionDigits.size() > maxExactDigits) {
        return std::nullopt;
    }
    const long long power = number.exponent - static_cast<long long>(number.fractionDigits.size());
    if (power < -maxExactPower || power > maxExactPower) {
        return std::nullopt;
    }
    std::uint64_t whole = 0;
    for (const std::string_view digits : {number.wholeDigits, number.fractionDigits}) {
        for (const char digit : digits) {
            whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    }
    const auto digits = static_cast<double>(whole);
    const auto index = static_cast<std::size_t>(power < 0 ? -power : power);
    return power < 0 ? digits / powersOfTen[index] : digits * powersOfTen[index];
}

double generalMagnitude(const DecimalNumber& number)
{
    // The digits and the power of ten as one text, which fits the string's own room for the
    // numbers that the radius box takes.
    std::string text;
    text.reserve(number.wholeDigits.size() + number.fractionDigits.size() + 24);
    text += number.wholeDigits;
    text += number.fractionDigits;
    text += 'e';
    text += std::to_string(number.exponent - static_cast<long long>(number.fractionDigits.size()));
    // Rounds correctly and ignores the locale. Beyond a double's range it gives infinity, below
    // its smallest subnormal zero.
    double magnitude = 0.0;
    fast_float::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (std::isinf(magnitude)) {
        throw overflowError();
    }
    return magnitude;
}

} // namespace

std::string_view leadingDigits(std::string_view text) noexcept
{
    return digitsAt(text, 0);
}

NumberReading readNumber(std::string_view text) noexcept
{
    NumberReading reading;
    DecimalNumber& number = reading.number;
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    const std::size_t start = at;
    if (at < text.size() && isSign(text[at])) {
        number.negative = text[at] == '-';
        ++at;
    }
    number.wholeDigits = digitsAt(text, at);
    at += number.wholeDigits.size();
    if (at < text.size() && text[at] == '.') {
        reading.point = true;
        number.fractionDigits = digitsAt(text, ++at);
        at += number.fractionDigits.size();
    }
    if (number.wholeDigits.empty() && number.fractionDigits.empty()) {
        return {.rest = text};
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // Without digits the letter is no exponent, and the number ends before it.
        std::size_t digitsStart = at + 1;
        const bool negative = digitsStart < text.size() && text[digitsStart] == '-';
        if (digitsStart < text.size() && isSign(text[digitsStart])) {
            ++digitsStart;
        }
        const std::string_view digits = digitsAt(text, digitsStart);
        if (!digits.empty()) {
            long long exponent = 0;
            for (const char digit : digits) {
                exponent = std::min(exponent * 10 + (digit - '0'), exponentBound);
            }
            reading.exponentWritten = true;
            number.exponent = negative ? -exponent : exponent;
            at = digitsStart + digits.size();
        }
    }
    reading.blanks = {text.data(), start};
    reading.written = {text.data() + start, at - start};
    reading.rest = {text.data() + at, text.size() - at};
    return reading;
}

double valueOf(const DecimalNumber& number)
{
    const std::optional<double> exact = exactMagnitude(number);
    const double magnitude = exact ? *exact : generalMagnitude(number);
    return number.negative ? -magnitude : magnitude;
}

double leadingNumber(std::string_view text)
{
    return valueOf(readNumber(text).number);
}

double multiply(double left, double right) noexcept
{
    return left * right;
}

RoundedWhole toInt32(double value)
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
    const Rounding rounding = fraction == 0.0   ? Rounding::none
                              : fraction == 0.5 ? Rounding::halfToEven
                                                : Rounding::toNearest;
    return {static_cast<std::int32_t>(rounded), rounding};
}

std::string toDecimalText(std::int32_t value)
{
    std::string text(std::numeric_limits<std::int32_t>::digits10 + 2, '\0'); // sign and digits
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

} // namespace zantovel::runtime

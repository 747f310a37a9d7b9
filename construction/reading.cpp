#include "construction/reading.h"

#include "runtime/error.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zantovel::construction {

namespace {

// A decimal comma ends the number: "0,5" reads 0. What to type instead.
std::optional<TypedNumber> commaOf(const runtime::NumberReading& read)
{
    const std::string_view rest = read.rest;
    if (read.point || read.exponentWritten || rest.empty() || rest.front() != ',') {
        return std::nullopt;
    }
    runtime::DecimalNumber pointed = read.number;
    pointed.fractionDigits = runtime::leadingDigits(rest.substr(1));
    if (pointed.fractionDigits.empty()) {
        return std::nullopt;
    }
    try {
        return TypedNumber{std::string(read.written) + "." + std::string(pointed.fractionDigits),
                           readNumberOf(pointed)};
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// "3E4" means 3 · 10⁴.
std::optional<Reading::Exponent> exponentOf(const runtime::NumberReading& read)
{
    const long long exponent = read.number.exponent;
    if (!read.exponentWritten || exponent > INT_MAX || exponent < INT_MIN) {
        return std::nullopt;
    }
    runtime::DecimalNumber mantissa = read.number;
    mantissa.exponent = 0;
    try {
        return Reading::Exponent{readNumberOf(mantissa), static_cast<int>(exponent)};
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// Characters, not bytes: the box counts what the user typed.
std::size_t characterCount(std::string_view text)
{
    // In UTF-8 a continuation byte has the top bits 10, so counting the other bytes counts
    // characters: "я" is the bytes D1 8F, of which D1 alone counts.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool fillsBox(const PressedWindow& window)
{
    return window.radiusBoxLength != 0 &&
           characterCount(window.radiusText) >= window.radiusBoxLength;
}

} // namespace

bool isNegative(const ReadNumber& number)
{
    return number.value < 0 ||
           (std::signbit(number.value) && number.exact && !number.exact->isZero());
}

ReadNumber readNumberOf(const runtime::DecimalNumber& number)
{
    return {runtime::valueOf(number), decimalOf(number)};
}

Reading readingOf(const PressedWindow& window, const runtime::NumberReading& read)
{
    return {.blanks = std::string(read.blanks),
            .number = std::string(read.written),
            .rest = std::string(read.rest),
            .comma = commaOf(read),
            .exponent = exponentOf(read),
            .fillsBox = fillsBox(window),
            .negative = read.number.negative,
            .notZero = read.number.wholeDigits.find_first_not_of('0') != std::string_view::npos ||
                       read.number.fractionDigits.find_first_not_of('0') != std::string_view::npos};
}

Reading readingBeyond(const PressedWindow& window, const runtime::NumberReading& read)
{
    return {.fillsBox = fillsBox(window), .negative = read.number.negative};
}

} // namespace zantovel::construction

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The number conversions and arithmetic that the program's calculations rest on.
// None of them depends on the process's locale.
namespace zantovel::runtime {

// The blanks that may stand before a number: a space or a tab.
[[nodiscard]] constexpr bool isBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

// The decimal digits that the text begins with.
[[nodiscard]] std::string_view leadingDigits(std::string_view text) noexcept;

// A decimal number by its parts: ±wholeDigits.fractionDigits · 10^exponent. Beyond ±10¹⁵ the
// exponent stands at ±10¹⁵, far beyond any a double can take.
struct DecimalNumber {
    bool negative = false;
    std::string_view wholeDigits{};    // before the point
    std::string_view fractionDigits{}; // after it
    long long exponent = 0;
};

// The text as the program reads it: any blanks, then an optional sign, decimal digits with at
// most one period, and an optional exponent (E or e, optional sign, digits). Reading stops at
// the first character that cannot continue the number; the rest is ignored. A text that begins
// with no number is all rest, and reads as 0.
struct NumberReading {
    std::string_view blanks{};  // skipped before the number
    std::string_view written{}; // the number as it was written, sign and exponent included
    bool point = false;         // whether it has a decimal point
    bool exponentWritten = false;
    DecimalNumber number{};
    std::string_view rest{};
};

[[nodiscard]] NumberReading readNumber(std::string_view text) noexcept;

// The double nearest to the number; throws the overflow error beyond a double's range.
[[nodiscard]] double valueOf(const DecimalNumber& number);

// The value of the number that the text begins with, as readNumber() reads it.
[[nodiscard]] double leadingNumber(std::string_view text);

[[nodiscard]] double multiply(double left, double right) noexcept;

// The largest whole number that the program keeps.
inline constexpr std::int32_t largestWholeNumber = std::numeric_limits<std::int32_t>::max();

// What rounding to a whole number did.
enum class Rounding {
    none,       // the value was whole already
    toNearest,  // it went to the nearer whole neighbour
    halfToEven, // it lay exactly halfway, and went to the even neighbour
};

struct RoundedWhole {
    std::int32_t value = 0;
    Rounding rounding = Rounding::none;

    friend bool operator==(const RoundedWhole&, const RoundedWhole&) = default;
};

// Rounds to the nearest integer, a tie going to the even neighbour; throws the overflow
// error outside the signed 32-bit range and for NaN or an infinity.
[[nodiscard]] RoundedWhole toInt32(double value);

// The value in decimal: a minus sign when negative, no leading blank or zeros.
[[nodiscard]] std::string toDecimalText(std::int32_t value);

} // namespace zantovel::runtime

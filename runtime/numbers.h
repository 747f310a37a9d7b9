#pragma once

#include <cstddef>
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

// Reads the number that the text begins with, after any blanks: an optional sign, decimal
// digits with at most one period, an optional exponent (E or e, optional sign, digits).
// Reading stops at the first character that cannot continue the number; a text that does
// not begin with one reads 0. Throws the overflow error for a value beyond a double's range.
[[nodiscard]] double leadingNumber(std::string_view text);

// The text as leadingNumber() reads it: the blanks that it skips, the number as it was written
// (sign and exponent included), and the rest, which it ignores. A text that begins with no
// number is all rest.
struct LeadingNumberText {
    std::string_view blanks{};
    std::string_view number{};
    std::size_t exponentAt = std::string_view::npos; // the exponent's letter in the number
    std::string_view rest{};
};

[[nodiscard]] LeadingNumberText leadingNumberText(std::string_view text) noexcept;

[[nodiscard]] double multiply(double left, double right) noexcept;

// The largest whole number that the program keeps.
inline constexpr std::int32_t largestWholeNumber = std::numeric_limits<std::int32_t>::max();

// Rounds to the nearest integer, a tie going to the even neighbour; throws the overflow
// error outside the signed 32-bit range and for NaN or an infinity.
[[nodiscard]] std::int32_t toInt32(double value);

// The value in decimal: a minus sign when negative, no leading blank or zeros.
[[nodiscard]] std::string toDecimalText(std::int32_t value);

} // namespace zantovel::runtime

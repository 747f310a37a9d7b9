#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The number conversions and arithmetic that the program's calculations rest on.
// None of them depends on the process's locale.
namespace zantovel::runtime {

// Reads the number that the text begins with, after any blanks: an optional sign, decimal
// digits with at most one period, an optional exponent (E or e, optional sign, digits).
// Reading stops at the first character that cannot continue the number; a text that does
// not begin with one reads 0. Throws the overflow error for a value beyond a double's range.
[[nodiscard]] double leadingNumber(std::string_view text);

// How many characters of the text, blanks before it included, the number that leadingNumber()
// reads takes: 0 when the text begins with none.
[[nodiscard]] std::size_t leadingNumberLength(std::string_view text) noexcept;

[[nodiscard]] double multiply(double left, double right) noexcept;

// Rounds to the nearest integer, a tie going to the even neighbour; throws the overflow
// error outside the signed 32-bit range and for NaN or an infinity.
[[nodiscard]] std::int32_t toInt32(double value);

// The value in decimal: a minus sign when negative, no leading blank or zeros.
[[nodiscard]] std::string toDecimalText(std::int32_t value);

} // namespace zantovel::runtime

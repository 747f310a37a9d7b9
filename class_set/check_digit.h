#pragma once

#include <optional>
#include <string_view>

// A check digit for a string of decimal digits that catches every single wrong digit and every
// swap of two neighbours: the quasigroup of order ten with no two rows alike in any pair, whose
// digit brings the whole string, check digit included, to 0.
namespace zantovel::class_set {

// The digit that completes the digits; none where they hold anything but 0–9.
[[nodiscard]] std::optional<char> checkDigit(std::string_view digits);
// Whether the digits end with the check digit of those before it.
[[nodiscard]] bool isChecked(std::string_view digits);

} // namespace zantovel::class_set

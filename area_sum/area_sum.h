#pragma once

#include "runtime/numbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace zantovel {

// The area sum for a radius as the program computes it: the product 4·R·R in doubles, and the
// whole number that it is shown as, with what its rounding did; none where that does not fit
// a signed 32-bit integer.
struct ComputedAreaSum {
    double fourTimesRadius = 0.0; // the first product, 4·R
    double product = 0.0;
    std::optional<runtime::RoundedWhole> whole{};
};

[[nodiscard]] ComputedAreaSum computedAreaSum(double radius) noexcept;

// The whole number that the area box shows for a sum, and what its rounding did: none where it
// does not fit a signed 32-bit integer.
[[nodiscard]] std::optional<runtime::RoundedWhole> wholeNumberOf(double sum) noexcept;

// The sum of the areas of the endless chain of squares inscribed in a circle of the given
// radius and in each other: 4·R·R, as the decimal text of a whole number. The radius text is
// read up to the first character that cannot continue a number. Throws runtime::Error
// (overflow) when the sum does not fit a signed 32-bit integer.
[[nodiscard]] std::string areaSum(std::string_view radiusText);

} // namespace zantovel

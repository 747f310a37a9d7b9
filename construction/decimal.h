#pragma once

#include <optional>
#include <string>
#include <string_view>

// Exact decimals, for the lengths and areas whose decimal the radius text fixes: R as it was
// typed, R², and both over powers of two, as a textbook works them out.
namespace zantovel::construction {

// digits × 10^exponent, the digits without leading or trailing zeros; none for zero.
struct Decimal {
    std::string digits;
    int exponent = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// The magnitude of a number as the program reads it ("-2.5", ".5E-1"): none where it has more
// digits, or a larger exponent, than a worked example needs.
[[nodiscard]] std::optional<Decimal> decimalOf(std::string_view writtenNumber);
[[nodiscard]] Decimal product(const Decimal& left, const Decimal& right);
[[nodiscard]] Decimal product(const Decimal& decimal, unsigned factor);
// The decimal over 2ᵏ, exactly: times 5ᵏ, over 10ᵏ.
[[nodiscard]] Decimal overPowerOfTwo(const Decimal& decimal, int power);

// The decimal rounded to `digits` significant digits, halves away from zero, as pupils learn.
[[nodiscard]] Decimal rounded(const Decimal& decimal, std::size_t digits);

} // namespace zantovel::construction

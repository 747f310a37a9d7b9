#pragma once

// Lengths and areas of the construction, of any size the program reads.
namespace zantovel::construction {

// A non-negative quantity as fraction · 2^exponent, which holds even 4·R·R for the largest R
// that the program reads, where a double alone would overflow.
struct Quantity {
    double fraction = 0.0;
    int exponent = 0;
};

[[nodiscard]] Quantity quantityOf(double value) noexcept;
[[nodiscard]] Quantity times(Quantity quantity, double factor) noexcept;
[[nodiscard]] Quantity timesPowerOfTwo(Quantity quantity, int power) noexcept;
// The double nearest to the quantity: infinity beyond a double's range.
[[nodiscard]] double valueOf(Quantity quantity) noexcept;

} // namespace zantovel::construction

#pragma once

#include "construction/decimal.h"

#include <optional>
#include <string>
#include <vector>

// A decimal turned into binary by hand, as a textbook does it: its whole part halved until
// nothing is left, the remainders its binary digits read from the last; its fraction doubled,
// the whole part of each product its next binary digit, until the fraction ends or comes back.
// Done on the number as it was typed, exactly.
namespace zantovel::construction {

// Beyond so many digits the whole part's halvings are too many to show: 99 999 takes 17.
inline constexpr std::size_t mostHalvedDigits = 5;
// The doublings shown, and the fraction's binary digits worked out, at most.
inline constexpr std::size_t mostDoublings = 12;
inline constexpr std::size_t mostFractionDigits = 60;

// 5 : 2 = 2, остатък 1
struct Halving {
    Decimal dividend{};
    Decimal quotient{};
    unsigned remainder = 0;
};

// 0,3 · 2 = 0,6 → 0
struct Doubling {
    Decimal fraction{};
    Decimal doubled{};
    unsigned digit = 0;
};

struct BinaryConversion {
    Decimal whole{};
    Decimal fraction{};
    // The whole part's binary digits, one a halving; the halvings themselves where it has at
    // most mostHalvedDigits digits.
    int wholeBinaryDigits = 0;
    std::vector<Halving> halvings{};
    // The first doublings, and the fraction's first binary digits, as far as they are worked out.
    std::vector<Doubling> doublings{};
    std::string fractionDigits{};
    // The fraction over 2ᵃ · 5ᵇ in lowest terms ends after a doublings where b is 0; else from
    // doubling a + 1 on its fractions come back every 4 · 5ᵇ⁻¹ doublings, which is the period.
    Denominator denominator{};
    std::optional<Decimal> period{};
    // The doubling whose digit is the fraction's first 1: 0 without a fraction.
    int firstOne = 0;
};

[[nodiscard]] BinaryConversion binaryConversion(const Decimal& magnitude);

} // namespace zantovel::construction

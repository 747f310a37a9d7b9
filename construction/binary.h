#pragma once

#include "construction/decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the program holds its numbers: R and its product as doubles of 64 bits, the area box's
// number as a signed whole number of 32. Plain arithmetic on their bits.
namespace zantovel::construction {

inline constexpr int exponentFieldBits = 11;
inline constexpr int fractionFieldBits = 52;
inline constexpr int exponentBias = 1023;

// A double's three fields: the sign bit, the exponent's 11 bits and the fraction's 52.
struct DoubleFields {
    bool negative = false;
    std::uint32_t exponent = 0;
    std::uint64_t fraction = 0;

    friend bool operator==(const DoubleFields&, const DoubleFields&) = default;
};

[[nodiscard]] DoubleFields fieldsOf(double value) noexcept;

enum class DoubleKind {
    zero,      // every exponent and fraction bit 0: +0 or −0
    subnormal, // exponent bits 0: 0,fraction · 2⁻¹⁰²²
    normal,    // 1,fraction · 2^(exponent − 1023)
    special,   // exponent bits all 1: an infinity or not a number
};

[[nodiscard]] DoubleKind kindOf(const DoubleFields& fields) noexcept;

// The power of two that the exponent bits stand for: theirs less 1023; −1022 for a subnormal.
[[nodiscard]] int powerOfTwo(const DoubleFields& fields) noexcept;

// The powers of two that the double's ones stand for, the highest first: 2,5 = 2¹ + 2⁻¹; none
// for zero or a special double.
[[nodiscard]] std::vector<int> powersOfOnes(const DoubleFields& fields);

// The 64 bits as 16 hexadecimal digits, each for four of them, the sign's first.
[[nodiscard]] std::string hexadecimalDigits(const DoubleFields& fields);

// The lowest `count` bits of the value, the highest first, in groups of `group` from the left.
[[nodiscard]] std::vector<std::string> bitGroups(std::uint64_t value, int count, int group);

// A double that the construction shows, worked out once: its fields, every digit of its
// magnitude, and the fewest significant digits that our reader reads back as it (none for
// zero). An infinity has no digits.
struct HeldDouble {
    double value = 0.0;
    DoubleFields fields{};
    Decimal exact{};
    Decimal shortest{};

    [[nodiscard]] DoubleKind kind() const noexcept { return kindOf(fields); }
    // A finite double with no fraction: every one from 2⁵³ on.
    [[nodiscard]] bool isWhole() const noexcept
    {
        return kind() != DoubleKind::special && exact.exponent() >= 0;
    }
};

[[nodiscard]] HeldDouble heldDouble(double value);

// The two neighbouring doubles between which a number falls that no double is: their spacing a
// power of two, and which of them is held, the nearer or, exactly halfway, the one whose last
// binary digit is 0.
struct Neighbours {
    HeldDouble below{};
    HeldDouble above{};
    int spacingPower = 0; // above − below = 2^spacingPower
    Decimal spacing{};
    bool halfway = false;
};

// For a number of that magnitude and sign, held as `held`, the nearest double: none where it is
// that double, or beyond the largest.
[[nodiscard]] std::optional<Neighbours> neighboursOf(bool negative, const Decimal& magnitude,
                                                     const HeldDouble& held);

// The area box's number as its 32 bits: two's complement, the sign the leading bit.
[[nodiscard]] std::uint32_t wholeNumberBits(std::int32_t value) noexcept;

} // namespace zantovel::construction

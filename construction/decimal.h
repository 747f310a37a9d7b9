#pragma once

#include "runtime/numbers.h"

#include <compare>
#include <cstddef>
#include <optional>
#include <string>

// Exact decimals: R as it was typed, R², both over powers of two, as a textbook works them
// out, and every digit of a double and of the product of two, all by one whole-number arithmetic.
namespace zantovel::construction {

// digits × 10^exponent, the digits without leading or trailing zeros; none for zero. Made only
// through its constructor, which drops them, so that a decimal compares, rounds and counts its
// digits by its value.
class Decimal {
public:
    Decimal() = default;
    // Any digits: "250", -2 is 25 · 10⁻¹.
    Decimal(std::string digits, int exponent);

    [[nodiscard]] const std::string& digits() const noexcept { return digits_; }
    [[nodiscard]] int exponent() const noexcept { return exponent_; }
    [[nodiscard]] bool isZero() const noexcept { return digits_.empty(); }

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    std::string digits_;
    int exponent_ = 0;
};

// The magnitude of a number as the program read it ("-2.5", ".5E-1"): none where it has more
// digits, or a larger exponent, than a worked example needs.
[[nodiscard]] std::optional<Decimal> decimalOf(const runtime::DecimalNumber& number);
// Every digit of a finite double's magnitude, m · 2ᵉ: for e < 0 those of m · 5⁻ᵉ.
[[nodiscard]] Decimal decimalOf(double value);
// The exact product of two finite doubles' magnitudes, which is not itself a double.
[[nodiscard]] Decimal exactProduct(double left, double right);

// How many significant binary digits the decimal has: none where it has no finite binary form,
// its denominator in lowest terms being no power of two (0,3 has none, 10²³ has 54).
[[nodiscard]] std::optional<int> significantBinaryDigits(const Decimal& decimal);

// A decimal with its sign, as a difference of two comes out: none on 0.
struct SignedDecimal {
    bool negative = false;
    Decimal magnitude{};

    friend bool operator==(const SignedDecimal&, const SignedDecimal&) = default;
};

[[nodiscard]] std::strong_ordering compared(const Decimal& left, const Decimal& right);
// left − right, exactly, whatever their powers of ten.
[[nodiscard]] SignedDecimal difference(const Decimal& left, const Decimal& right);

// The whole part, the fraction cut off: 2 for 2,5, 0 for 0,3.
[[nodiscard]] Decimal wholePart(const Decimal& decimal);
// A whole number divided by 2: 5 : 2 = 2, remainder 1.
struct Halved {
    Decimal quotient{};
    unsigned remainder = 0;
};
[[nodiscard]] Halved halved(const Decimal& whole);
// The powers of 2 and 5 in the denominator of the decimal in lowest terms: 0,3 = 3 / (2¹ · 5¹),
// 0,625 = 5 / 2³; none for a whole number.
struct Denominator {
    int twos = 0;
    int fives = 0;
};
[[nodiscard]] Denominator denominatorOf(const Decimal& decimal);
// How many binary digits a whole number has: 3 for 5 = 101₂, none for 0.
[[nodiscard]] int binaryLength(const Decimal& whole);
[[nodiscard]] Decimal exactPowerOfTwo(int power);
[[nodiscard]] Decimal exactPowerOfFive(int power);

[[nodiscard]] Decimal product(const Decimal& left, const Decimal& right);
[[nodiscard]] Decimal product(const Decimal& decimal, unsigned factor);
// The decimal over 2ᵏ, exactly: times 5ᵏ, over 10ᵏ.
[[nodiscard]] Decimal overPowerOfTwo(const Decimal& decimal, int power);

// Which way a half goes: away from zero, as pupils learn, or to the even neighbour, as the
// C library prints a double.
enum class Halves { awayFromZero, toEven };

// The decimal rounded to `digits` significant digits.
[[nodiscard]] Decimal rounded(const Decimal& decimal, std::size_t digits,
                              Halves halves = Halves::awayFromZero);
// The decimal rounded to a multiple of 10^exponent: to a whole number for 0.
[[nodiscard]] Decimal roundedTo(const Decimal& decimal, int exponent, Halves halves);

// The decimal cut to `digits` significant digits, toward zero or away from it: 0.129 to 0.12 or
// 0.13, 12034 to 12000 or 12100.
[[nodiscard]] Decimal truncated(const Decimal& decimal, std::size_t digits);
[[nodiscard]] Decimal truncatedAwayFromZero(const Decimal& decimal, std::size_t digits);

// The digits with a period where the value has a fractional part: "120", "0.0625".
[[nodiscard]] std::string pointedText(const Decimal& decimal);

} // namespace zantovel::construction

#pragma once

#include "construction/binary.h"
#include "construction/decimal.h"
#include "construction/math_text.h"
#include "construction/quantity.h"

#include <optional>
#include <string>

// Numbers as a Bulgarian mathematics text writes them: a decimal comma, thousands grouped by a
// thin space, the minus sign "−", and a power of ten for the very large and the very small.
namespace zantovel::construction {

// Both the whole part and the fraction in groups of three from the comma, where they have five
// digits or more: four stay together ("2317", "0,0625", "0,000 001 47", "2 147 483 647").
// Whole numbers whole; others to six significant digits ("0,36", "14,1421"), except that below
// 10¹² the whole part keeps all its digits ("123 457" for 123 456,7). 10¹² or more, or below
// 10⁻⁶, with a power of ten, raised ("3,24 · 10²⁰⁰"). Digits are rounded from the double's exact
// value, a half to the even one.
[[nodiscard]] MathText numberText(double value);
// The same for a quantity beyond a double's range, and for any other.
[[nodiscard]] MathText numberText(Quantity quantity);
// The same for a double held with its digits, from them.
[[nodiscard]] MathText numberText(const HeldDouble& value);

// Every digit of an exact decimal, however many, grouped as numberText() groups them, a line free
// to break between any two groups.
[[nodiscard]] MathText everyDigitText(bool negative, const Decimal& decimal);

// An exact decimal with all its digits, as numberText() places them: with a power of ten from
// 10¹² on and below 10⁻⁶ ("3,24 · 10²⁰²", "4,840000000000001").
[[nodiscard]] MathText exactText(bool negative, const Decimal& decimal);
// The same, a line free to break between any two groups, for one too long for a line.
[[nodiscard]] MathText everyDigitWritten(bool negative, const Decimal& decimal);

// A value as a textbook writes it, and whether that is the value itself ("=") or the value
// rounded ("≈").
struct Written {
    MathText text;
    bool exact = true;
};

// A value that has an exact decimal is written exactly where that has at most twelve
// significant digits, and where it is a whole number below 10¹²; otherwise to six, halves
// away from zero, or to the whole number where the whole part alone has more. One without (an
// irrational length) is rounded from its size as numberText() writes it, unless it is 0. A
// number is so written wherever it stands: in a sentence, a table's cell or a formula.
[[nodiscard]] Written written(Quantity size, const std::optional<Decimal>& exact);
// A value beside another that it must be told from, as the doubles around a typed number: to
// the fewest significant digits, six at least, that keep it on its side of the other and apart
// from the other so rounded, or exactly where that is no more ("≈ 0,299 999 999 999 999 99"
// below 0,3).
[[nodiscard]] Written writtenApart(bool negative, const Decimal& value, const Decimal& other);
// A value that is not whole, written as written() writes it, but with as much of its fraction
// as shows that it is not whole where its six digits would not: 39 920,04, not 39 920.
[[nodiscard]] Written writtenWithFraction(const Decimal& exact);
// " = " or " ≈ ", as the value is exact or rounded.
[[nodiscard]] MathText equalsSign(const Written& value);

// The magnitude with the minus sign before it, where the number is negative.
[[nodiscard]] MathText withSign(bool negative, const MathText& magnitude);

// An exponent as it is raised: "12", "−7".
[[nodiscard]] std::string exponentText(int power);

// A count of characters as a sentence says it: in words up to ten ("един знак", "четири
// знака"), in digits from there on ("12 знака").
[[nodiscard]] MathText charactersText(std::size_t count);

} // namespace zantovel::construction

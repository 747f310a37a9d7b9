#include "construction/bulgarian_numbers.h"

#include "construction/notation.h"

#include <array>
#include <cmath>
#include <compare>
#include <string_view>
#include <utility>

namespace zantovel::construction {

namespace {

constexpr std::size_t significantDigits = 6;
constexpr int largeOrder = 12; // from 10¹² on, a power of ten
constexpr int smallOrder = -6; // below 10⁻⁶, too
constexpr double largeBound = 1e12;
constexpr std::size_t groupedFrom = 5; // digits in the whole part; four stay together

// Digits with a period, in the Bulgarian way: a decimal comma, and both the whole part and the
// fraction in groups of three from the comma, `between` each two, where they have five digits or
// more (four stay together).
std::string grouped(std::string_view digits, std::string_view between)
{
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole.size() >= groupedFrom && i > 0 && (whole.size() - i) % 3 == 0) {
            text += between;
        }
        text += whole[i];
    }
    if (point == std::string_view::npos) {
        return text;
    }
    const std::string_view fraction = digits.substr(point + 1);
    text += ',';
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (fraction.size() >= groupedFrom && i > 0 && i % 3 == 0) {
            text += between;
        }
        text += fraction[i];
    }
    return text;
}

constexpr std::size_t exactDigits = 12;

// The power of ten of the leading digit.
int orderOf(const Decimal& decimal)
{
    return static_cast<int>(decimal.digits().size()) - 1 + decimal.exponent();
}

bool beyondPlainDigits(const Decimal& decimal)
{
    const int order = orderOf(decimal);
    return !decimal.isZero() && (order >= largeOrder || order < smallOrder);
}

// Between 10⁻⁶ and 10¹² in plain digits, beyond them with a power of ten; `between` each two
// groups.
MathText writtenDigits(const Decimal& decimal, std::string_view between = notation::thinSpace)
{
    const std::string& digits = decimal.digits();
    const int order = orderOf(decimal);
    if (beyondPlainDigits(decimal)) {
        const std::string mantissa =
            digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
        return multiplied(grouped(mantissa, between), power("10", exponentText(order)));
    }
    return grouped(pointedText(decimal), between);
}

// A double's six significant digits, a half going to the even neighbour.
Decimal sixDigitsOf(double magnitude)
{
    return rounded(decimalOf(magnitude), significantDigits, Halves::toEven);
}

// Below 10¹², a whole number and the whole part of any other keep all their digits, the rest to
// six significant digits in all; from there on, and below 10⁻⁶, six significant digits.
Decimal digitsOf(double magnitude, const Decimal& exact)
{
    constexpr double sixWholeDigits = 1e5;
    if (magnitude < largeBound &&
        (magnitude == std::floor(magnitude) || magnitude >= sixWholeDigits)) {
        return roundedTo(exact, 0, Halves::toEven);
    }
    return rounded(exact, significantDigits, Halves::toEven);
}

Decimal digitsOf(double magnitude)
{
    return digitsOf(magnitude, decimalOf(magnitude));
}

// Whether a double holds the quantity with all its digits: not beyond its range, nor so near 0
// that it has fewer.
bool heldWhole(Quantity size)
{
    const double value = valueOf(size);
    return size.fraction == 0.0 || std::isnormal(value);
}

// The digits that a value is written with, and whether they are the value itself; none
// beyond a double's range without an exact decimal.
std::optional<std::pair<Decimal, bool>> shownDigits(Quantity size,
                                                    const std::optional<Decimal>& exact)
{
    if (!exact) {
        if (!heldWhole(size)) {
            return std::nullopt;
        }
        return std::pair(digitsOf(valueOf(size)), size.fraction == 0.0);
    }
    const int order = orderOf(*exact);
    const bool whole = exact->exponent() >= 0 && order < largeOrder;
    if (whole || exact->digits().size() <= exactDigits) {
        return std::pair(*exact, true);
    }
    // Never rounded inside the whole part: a pupil checks it by hand.
    const bool longWholePart = order >= static_cast<int>(significantDigits) && order < largeOrder;
    return std::pair(longWholePart ? roundedTo(*exact, 0, Halves::awayFromZero)
                                   : rounded(*exact, significantDigits),
                     false);
}

} // namespace

Written written(Quantity size, const std::optional<Decimal>& exact)
{
    const auto shown = shownDigits(size, exact);
    if (!shown) {
        return {numberText(size), false};
    }
    return {writtenDigits(shown->first), shown->second};
}

Written writtenApart(bool negative, const Decimal& value, const Decimal& other)
{
    const std::strong_ordering side = compared(value, other);
    for (std::size_t digits = significantDigits; digits < value.digits().size(); ++digits) {
        const Decimal near = rounded(value, digits, Halves::toEven);
        if (compared(near, other) == side && rounded(other, digits, Halves::toEven) != near) {
            return {exactText(negative, near), false};
        }
    }
    return {exactText(negative, value), true};
}

Written writtenWithFraction(const Decimal& exact)
{
    const auto shown = shownDigits({}, exact);
    if (shown->first.exponent() < 0 || exact.exponent() >= 0) {
        return {writtenDigits(shown->first), shown->second};
    }
    for (int places = 1;; ++places) {
        const Decimal fraction = roundedTo(exact, -places, Halves::toEven);
        if (fraction.exponent() < 0) {
            return {writtenDigits(fraction), false};
        }
    }
}

MathText equalsSign(const Written& value)
{
    const std::string_view sign = value.exact ? std::string_view("=") : notation::approximately;
    return " " + std::string(sign) + " ";
}

std::string exponentText(int power)
{
    const std::string digits = std::to_string(power < 0 ? -static_cast<long long>(power) : power);
    return power < 0 ? std::string(notation::minusSign) + digits : digits;
}

MathText charactersText(std::size_t count)
{
    constexpr std::array<std::string_view, 11> words = {
        "", "един", "два", "три", "четири", "пет", "шест", "седем", "осем", "девет", "десет"};
    if (count == 1) {
        return std::string(words[1]) + " знак";
    }
    const MathText number = count > 0 && count < words.size()
                                ? MathText(words[count])
                                : numberText(static_cast<double>(count));
    return number + " знака";
}

MathText withSign(bool negative, const MathText& magnitude)
{
    return negative ? MathText(notation::minusSign) + magnitude : magnitude;
}

MathText everyDigitText(bool negative, const Decimal& decimal)
{
    // However long, a line may break between any two groups.
    return withSign(negative, grouped(pointedText(decimal), std::string(notation::thinSpace) +
                                                                std::string(notation::breakHere)));
}

MathText exactText(bool negative, const Decimal& decimal)
{
    return withSign(negative, writtenDigits(decimal));
}

MathText everyDigitWritten(bool negative, const Decimal& decimal)
{
    return withSign(negative, writtenDigits(decimal, std::string(notation::thinSpace) +
                                                         std::string(notation::breakHere)));
}

MathText numberText(double value)
{
    const Decimal digits = digitsOf(std::fabs(value));
    return withSign(value < 0 && !digits.isZero(), writtenDigits(digits));
}

MathText numberText(const HeldDouble& value)
{
    const Decimal digits = digitsOf(std::fabs(value.value), value.exact);
    return withSign(value.value < 0 && !digits.isZero(), writtenDigits(digits));
}

MathText numberText(Quantity quantity)
{
    if (heldWhole(quantity)) {
        return numberText(valueOf(quantity));
    }
    // Beyond a double's range, or so near 0 that a double keeps fewer digits: six digits of the
    // mantissa from the decimal logarithm.
    const double log10Magnitude =
        std::log10(quantity.fraction) + quantity.exponent * std::log10(2.0);
    const double power = std::floor(log10Magnitude);
    const Decimal digits = sixDigitsOf(std::pow(10.0, log10Magnitude - power));
    return writtenDigits({digits.digits(), digits.exponent() + static_cast<int>(power)});
}

} // namespace zantovel::construction

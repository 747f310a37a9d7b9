#include "construction/binary.h"

#include "runtime/error.h"
#include "runtime/numbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zantovel::construction {

namespace {

template <class To, class From> To bitsOf(const From& from) noexcept
{
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    // The web build's library has no std::bit_cast; its compiler has what it is made of.
    return __builtin_bit_cast(To, from);
#endif
}

constexpr std::uint64_t lowBits(int count)
{
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The double that the decimal reads back as, by the program's own reader.
double readBack(const Decimal& decimal)
{
    return runtime::valueOf({.wholeDigits = decimal.digits(), .exponent = decimal.exponent()});
}

} // namespace

DoubleFields fieldsOf(double value) noexcept
{
    const auto bits = bitsOf<std::uint64_t>(value);
    return {.negative = (bits >> 63) != 0,
            .exponent = static_cast<std::uint32_t>((bits >> fractionFieldBits) &
                                                   lowBits(exponentFieldBits)),
            .fraction = bits & lowBits(fractionFieldBits)};
}

DoubleKind kindOf(const DoubleFields& fields) noexcept
{
    if (fields.exponent == lowBits(exponentFieldBits)) {
        return DoubleKind::special;
    }
    if (fields.exponent != 0) {
        return DoubleKind::normal;
    }
    return fields.fraction == 0 ? DoubleKind::zero : DoubleKind::subnormal;
}

int powerOfTwo(const DoubleFields& fields) noexcept
{
    return fields.exponent == 0 ? 1 - exponentBias
                                : static_cast<int>(fields.exponent) - exponentBias;
}

std::vector<int> powersOfOnes(const DoubleFields& fields)
{
    const DoubleKind kind = kindOf(fields);
    if (kind == DoubleKind::zero || kind == DoubleKind::special) {
        return {};
    }
    // The fraction's lowest bit stands for 2^(e − 52); a normal double's leading one above it.
    const int lowest = powerOfTwo(fields) - fractionFieldBits;
    std::vector<int> powers;
    if (kind == DoubleKind::normal) {
        powers.push_back(powerOfTwo(fields));
    }
    for (int bit = fractionFieldBits - 1; bit >= 0; --bit) {
        if (((fields.fraction >> bit) & 1U) != 0) {
            powers.push_back(lowest + bit);
        }
    }
    return powers;
}

std::string hexadecimalDigits(const DoubleFields& fields)
{
    const std::uint64_t bits = (std::uint64_t{fields.negative} << 63) |
                               (std::uint64_t{fields.exponent} << fractionFieldBits) |
                               fields.fraction;
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (int shift = 60; shift >= 0; shift -= 4) {
        text += digits[(bits >> shift) & 0xFU];
    }
    return text;
}

std::vector<std::string> bitGroups(std::uint64_t value, int count, int group)
{
    std::vector<std::string> groups;
    for (int bit = count - 1; bit >= 0; --bit) {
        if ((count - 1 - bit) % group == 0) {
            groups.emplace_back();
        }
        groups.back() += ((value >> bit) & 1U) != 0 ? '1' : '0';
    }
    return groups;
}

namespace {

Decimal shortestOf(double value, const Decimal& exact)
{
    const double magnitude = value < 0 ? -value : value;
    for (std::size_t digits = 1; digits < exact.digits().size(); ++digits) {
        // The nearest decimal of so many digits; where a power of two spaces the doubles
        // around this one unevenly, the one on its other side may read back where it does not.
        const Decimal below = truncated(exact, digits);
        const Decimal above = truncatedAwayFromZero(exact, digits);
        const Decimal nearest = rounded(exact, digits, Halves::toEven);
        for (const Decimal& candidate : {nearest, nearest == below ? above : below}) {
            try {
                if (readBack(candidate) == magnitude) {
                    return candidate;
                }
            } catch (const runtime::Error&) {
                // Beyond the largest double: more digits are needed.
            }
        }
    }
    return exact;
}

} // namespace

HeldDouble heldDouble(double value)
{
    HeldDouble held{.value = value, .fields = fieldsOf(value)};
    if (held.kind() != DoubleKind::special) {
        held.exact = decimalOf(value);
        held.shortest = shortestOf(value, held.exact);
    }
    return held;
}

std::optional<Neighbours> neighboursOf(bool negative, const Decimal& magnitude,
                                       const HeldDouble& held)
{
    const double nearest = std::fabs(held.value);
    const std::strong_ordering order = compared(held.exact, magnitude);
    if (held.kind() == DoubleKind::special || order == std::strong_ordering::equal) {
        return std::nullopt;
    }
    const bool heldBelow = order == std::strong_ordering::less;
    const double lower = heldBelow ? nearest : std::nextafter(nearest, 0.0);
    const double upper =
        heldBelow ? std::nextafter(nearest, std::numeric_limits<double>::infinity()) : nearest;
    if (std::isinf(upper)) {
        return std::nullopt;
    }
    // Below a power of two the spacing is that of the doubles under it.
    const DoubleFields lowerFields = fieldsOf(lower);
    const int spacingPower = powerOfTwo(lowerFields) - fractionFieldBits;
    Neighbours neighbours{.below = heldDouble(negative ? -upper : lower),
                          .above = heldDouble(negative ? -lower : upper),
                          .spacingPower = spacingPower,
                          .spacing = exactPowerOfTwo(spacingPower),
                          .halfway = difference(magnitude, decimalOf(lower)).magnitude ==
                                     difference(decimalOf(upper), magnitude).magnitude};
    return neighbours;
}

std::uint32_t wholeNumberBits(std::int32_t value) noexcept
{
    return bitsOf<std::uint32_t>(value);
}

} // namespace zantovel::construction

#include "construction/binary.h"

#include "runtime/error.h"
#include "runtime/numbers.h"

#include <bit>
#include <cstddef>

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

std::uint32_t wholeNumberBits(std::int32_t value) noexcept
{
    return bitsOf<std::uint32_t>(value);
}

} // namespace zantovel::construction

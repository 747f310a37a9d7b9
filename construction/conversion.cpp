#include "construction/conversion.h"

#include <cmath>
#include <string>
#include <utility>

namespace zantovel::construction {

namespace {

// Where no digit worked out is a 1: the least s for which fraction · 2ˢ is 1 or more, from the
// fraction's power of ten, a step or two below it for the rounding of the logarithm.
int firstOneBeyond(const Decimal& fraction, int worked)
{
    const Decimal one{"1", 0};
    const int order = static_cast<int>(fraction.digits().size()) - 1 + fraction.exponent();
    int power = static_cast<int>(std::floor(-(order + 1) * std::log2(10.0))) - 1;
    if (power <= worked) {
        power = worked + 1;
    }
    while (compared(product(fraction, exactPowerOfTwo(power)), one) < 0) {
        ++power;
    }
    return power;
}

} // namespace

BinaryConversion binaryConversion(const Decimal& magnitude)
{
    BinaryConversion conversion{.whole = wholePart(magnitude)};
    conversion.fraction = difference(magnitude, conversion.whole).magnitude;
    conversion.wholeBinaryDigits = binaryLength(conversion.whole);
    const Decimal& whole = conversion.whole;
    if (!whole.isZero() &&
        whole.digits().size() + static_cast<std::size_t>(whole.exponent()) <= mostHalvedDigits) {
        for (Decimal dividend = whole; !dividend.isZero();) {
            Halved half = halved(dividend);
            conversion.halvings.push_back(
                {.dividend = dividend, .quotient = half.quotient, .remainder = half.remainder});
            dividend = std::move(half.quotient);
        }
    }

    conversion.denominator = denominatorOf(conversion.fraction);
    if (conversion.denominator.fives > 0) {
        conversion.period = product(exactPowerOfFive(conversion.denominator.fives - 1), 4u);
    }
    const Decimal one{"1", 0};
    Decimal fraction = conversion.fraction;
    while (!fraction.isZero() && conversion.fractionDigits.size() < mostFractionDigits) {
        Decimal doubled = product(fraction, 2u);
        const bool digit = compared(doubled, one) >= 0;
        Decimal next = digit ? difference(doubled, one).magnitude : doubled;
        if (conversion.doublings.size() < mostDoublings) {
            conversion.doublings.push_back(
                {.fraction = fraction, .doubled = std::move(doubled), .digit = digit ? 1U : 0U});
        }
        conversion.fractionDigits += digit ? '1' : '0';
        fraction = std::move(next);
    }
    if (const std::size_t at = conversion.fractionDigits.find('1'); at != std::string::npos) {
        conversion.firstOne = static_cast<int>(at) + 1;
    } else if (!conversion.fraction.isZero()) {
        conversion.firstOne =
            firstOneBeyond(conversion.fraction, static_cast<int>(conversion.fractionDigits.size()));
    }
    return conversion;
}

} // namespace zantovel::construction

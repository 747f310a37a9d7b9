#include "construction/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace zantovel::construction {

namespace {

// Enough for any number that fits the radius box, and for its square over 2⁶⁴.
constexpr std::size_t mostDigits = 200;
// Checked before decimalOf narrows the exponent to int; it also limits how many zeros pointedText
// may have to write.
constexpr long long largestExponent = 1000;

// The digits as a whole number, one more: "129" to "130", "99" to "100".
void addOne(std::string& digits)
{
    // Nines turn to zeros from the right until a digit can take the one. An empty string counts as
    // 0 and becomes "1", which roundedTo needs when it rounds 0.7 up to 1.
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') {
        digits[--at] = '0';
    }
    if (at == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[at - 1];
    }
}

// A whole number in limbs of nine decimal digits, the lowest first: the digits of a decimal, or
// a double's mantissa, times another or a power of two or five, which is all that an exact
// decimal of doubles takes.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value)
    {
        // 12 345 678 901 is held as 345678901, then 12. Zero would have no limbs and no digits;
        // decimalOf returns before that.
        for (; value != 0; value /= limbBase) {
            limbs_.push_back(static_cast<std::uint32_t>(value % limbBase));
        }
    }

    // Decimal digits, the highest first.
    explicit WholeNumber(std::string_view digits)
    {
        for (std::size_t end = digits.size(); end > 0;) {
            const std::size_t begin = end > limbDigits ? end - limbDigits : 0;
            std::uint32_t limb = 0;
            for (const char digit : digits.substr(begin, end - begin)) {
                limb = limb * 10 + static_cast<std::uint32_t>(digit - '0');
            }
            limbs_.push_back(limb);
            end = begin;
        }
        dropLeadingZeros();
    }

    // A limb below 10⁹ times 2³⁰ or 5¹³, with its carry, stays below 2⁶⁴.
    void timesPowerOfTwo(int power) { timesPower(2, power, 30); }
    void timesPowerOfFive(int power) { timesPower(5, power, 13); }

    friend WholeNumber operator*(const WholeNumber& left, const WholeNumber& right)
    {
        WholeNumber product(0);
        product.limbs_.assign(left.limbs_.size() + right.limbs_.size(), 0);
        for (std::size_t i = 0; i < left.limbs_.size(); ++i) {
            // Below 10⁹ · 10⁹ + two limbs: within 2⁶⁴.
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < right.limbs_.size(); ++j) {
                const std::uint64_t value =
                    product.limbs_[i + j] + std::uint64_t{left.limbs_[i]} * right.limbs_[j] + carry;
                product.limbs_[i + j] = static_cast<std::uint32_t>(value % limbBase);
                carry = value / limbBase;
            }
            product.limbs_[i + right.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.dropLeadingZeros();
        return product;
    }

    [[nodiscard]] bool isZero() const noexcept { return limbs_.empty(); }

    void timesPowerOfTen(int power)
    {
        timesPowerOfTwo(power);
        timesPowerOfFive(power);
    }

    friend std::strong_ordering operator<=>(const WholeNumber& left, const WholeNumber& right)
    {
        if (left.limbs_.size() != right.limbs_.size()) {
            return left.limbs_.size() <=> right.limbs_.size();
        }
        for (std::size_t at = left.limbs_.size(); at > 0; --at) {
            if (left.limbs_[at - 1] != right.limbs_[at - 1]) {
                return left.limbs_[at - 1] <=> right.limbs_[at - 1];
            }
        }
        return std::strong_ordering::equal;
    }

    // Less a whole number that is not larger.
    void subtract(const WholeNumber& smaller)
    {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t taken =
                std::uint64_t{borrow} + (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0);
            borrow = limbs_[i] < taken ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] + borrow * limbBase - taken);
        }
        dropLeadingZeros();
    }

    // Divided by a small whole number, the remainder returned.
    std::uint32_t divideBy(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            const std::uint64_t value = remainder * limbBase + *limb;
            *limb = static_cast<std::uint32_t>(value / divisor);
            remainder = value % divisor;
        }
        dropLeadingZeros();
        return static_cast<std::uint32_t>(remainder);
    }

    [[nodiscard]] std::string digits() const
    {
        std::string text;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            std::string part = std::to_string(*limb);
            if (!text.empty()) {
                // Limbs after the highest need their inner zeros: 1 000 000 005 is held as 5 and
                // 1, and without the padding it would read "15".
                part.insert(0, limbDigits - part.size(), '0');
            }
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t limbBase = 1'000'000'000;
    static constexpr std::size_t limbDigits = 9;

    void dropLeadingZeros()
    {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    // The power is taken in portions whose factor fits one pass over the limbs: 2⁷⁰ as 2³⁰, 2³⁰
    // and 2¹⁰.
    void timesPower(std::uint64_t base, int power, int mostAtOnce)
    {
        while (power > 0) {
            const int now = power < mostAtOnce ? power : mostAtOnce;
            std::uint64_t factor = 1;
            for (int i = 0; i < now; ++i) {
                factor *= base;
            }
            times(factor);
            power -= now;
        }
    }

    void times(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t value = limb * factor + carry;
            limb = static_cast<std::uint32_t>(value % limbBase);
            carry = value / limbBase;
        }
        // What is left can exceed one limb, since 5¹³ = 1 220 703 125 is more than 10⁹. Pushing
        // only while it is not zero keeps the highest limb nonzero, so digits() has no leading
        // zeros.
        for (; carry != 0; carry /= limbBase) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % limbBase));
        }
    }

    std::vector<std::uint32_t> limbs_;
};

// whole · 2^powerOfTwo · 10^powerOfTen, exactly: below 2⁰ times 5ᵏ over 10ᵏ, since
// 1 / 2ᵏ = 5ᵏ / 10ᵏ. Every exact decimal here is made so.
Decimal scaled(WholeNumber whole, int powerOfTwo, int powerOfTen)
{
    if (powerOfTwo >= 0) {
        whole.timesPowerOfTwo(powerOfTwo);
        return {whole.digits(), powerOfTen};
    }
    whole.timesPowerOfFive(-powerOfTwo);
    return {whole.digits(), powerOfTen + powerOfTwo};
}

// A finite double's magnitude as mantissa · 2^power, the mantissa a whole number of at most 53
// bits; 0 for an infinity or not a number, which have no digits.
struct Binary {
    WholeNumber mantissa;
    int power = 0;
};

Binary binaryOf(double value)
{
    if (!std::isfinite(value)) {
        return {WholeNumber(0), 0};
    }
    constexpr int mantissaBits = 53;
    int power = 0;
    const double fraction = std::frexp(std::fabs(value), &power);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, mantissaBits));
    power -= mantissaBits;
    for (; mantissa != 0 && mantissa % 2 == 0; mantissa /= 2) {
        ++power;
    }
    return {WholeNumber(mantissa), power};
}

} // namespace

Decimal::Decimal(std::string digits, int exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return;
    }
    const std::size_t last = digits.find_last_not_of('0');
    digits_ = digits.substr(first, last + 1 - first);
    exponent_ = exponent + static_cast<int>(digits.size() - 1 - last);
}

std::optional<Decimal> decimalOf(const runtime::DecimalNumber& number)
{
    if (number.exponent > largestExponent || number.exponent < -largestExponent ||
        number.wholeDigits.size() + number.fractionDigits.size() > mostDigits) {
        return std::nullopt;
    }
    std::string digits(number.wholeDigits);
    digits += number.fractionDigits;
    return Decimal(std::move(digits), static_cast<int>(number.exponent) -
                                          static_cast<int>(number.fractionDigits.size()));
}

Decimal decimalOf(double value)
{
    const Binary binary = binaryOf(value);
    return scaled(binary.mantissa, binary.power, 0);
}

Decimal exactProduct(double left, double right)
{
    const Binary first = binaryOf(left);
    const Binary second = binaryOf(right);
    return scaled(first.mantissa * second.mantissa, first.power + second.power, 0);
}

std::optional<int> significantBinaryDigits(const Decimal& decimal)
{
    // m · 10ᵏ is m · 5ᵏ · 2ᵏ: finite in binary where 5⁻ᵏ divides m; its significant binary digits
    // are those of what is left once every factor 2 is out.
    WholeNumber whole(decimal.digits());
    if (decimal.exponent() >= 0) {
        whole.timesPowerOfFive(decimal.exponent());
    }
    for (int fives = -decimal.exponent(); fives > 0; --fives) {
        if (whole.divideBy(5) != 0) {
            return std::nullopt;
        }
    }
    if (whole.isZero()) {
        return 0;
    }
    for (WholeNumber half = whole; half.divideBy(2) == 0; half = whole) {
        whole = half;
    }
    int digits = 0;
    for (; !whole.isZero(); whole.divideBy(2)) {
        ++digits;
    }
    return digits;
}

namespace {

// The decimal as a whole number of units of 10^exponent, which is not above its own.
WholeNumber unitsOf(const Decimal& decimal, int exponent)
{
    WholeNumber whole(decimal.digits());
    whole.timesPowerOfTen(decimal.exponent() - exponent);
    return whole;
}

} // namespace

std::strong_ordering compared(const Decimal& left, const Decimal& right)
{
    const int exponent = std::min(left.exponent(), right.exponent());
    return unitsOf(left, exponent) <=> unitsOf(right, exponent);
}

SignedDecimal difference(const Decimal& left, const Decimal& right)
{
    const int exponent = std::min(left.exponent(), right.exponent());
    WholeNumber larger = unitsOf(left, exponent);
    WholeNumber smaller = unitsOf(right, exponent);
    const bool negative = larger < smaller;
    if (negative) {
        std::swap(larger, smaller);
    }
    larger.subtract(smaller);
    return {.negative = negative, .magnitude = {larger.digits(), exponent}};
}

Decimal wholePart(const Decimal& decimal)
{
    const long long wholeDigits =
        static_cast<long long>(decimal.digits().size()) + decimal.exponent();
    if (decimal.exponent() >= 0 || wholeDigits <= 0) {
        return decimal.exponent() >= 0 ? decimal : Decimal{};
    }
    return truncated(decimal, static_cast<std::size_t>(wholeDigits));
}

Halved halved(const Decimal& whole)
{
    WholeNumber number = unitsOf(whole, 0);
    const std::uint32_t remainder = number.divideBy(2);
    return {.quotient = {number.digits(), 0}, .remainder = remainder};
}

Denominator denominatorOf(const Decimal& decimal)
{
    if (decimal.exponent() >= 0) {
        return {};
    }
    // m / 10ᵏ = m / (2ᵏ · 5ᵏ), less the factors 2 or 5 of m, which has no factor 10.
    const int tens = -decimal.exponent();
    const auto factorsOf = [&](std::uint32_t prime) {
        int count = 0;
        for (WholeNumber whole(decimal.digits());
             count < tens && !whole.isZero() && whole.divideBy(prime) == 0;) {
            ++count;
        }
        return count;
    };
    return {.twos = tens - factorsOf(2), .fives = tens - factorsOf(5)};
}

int binaryLength(const Decimal& whole)
{
    int digits = 0;
    for (WholeNumber number = unitsOf(whole, 0); !number.isZero(); number.divideBy(2)) {
        ++digits;
    }
    return digits;
}

Decimal exactPowerOfTwo(int power)
{
    return scaled(WholeNumber(1), power, 0);
}

Decimal exactPowerOfFive(int power)
{
    WholeNumber whole(1);
    whole.timesPowerOfFive(power);
    return {whole.digits(), 0};
}

Decimal product(const Decimal& left, const Decimal& right)
{
    return scaled(WholeNumber(left.digits()) * WholeNumber(right.digits()), 0,
                  left.exponent() + right.exponent());
}

Decimal product(const Decimal& decimal, unsigned factor)
{
    return scaled(WholeNumber(decimal.digits()) * WholeNumber(factor), 0, decimal.exponent());
}

Decimal overPowerOfTwo(const Decimal& decimal, int power)
{
    return scaled(WholeNumber(decimal.digits()), -power, decimal.exponent());
}

Decimal roundedTo(const Decimal& decimal, int exponent, Halves halves)
{
    const std::string& digits = decimal.digits();
    if (decimal.isZero() || decimal.exponent() >= exponent) {
        return decimal;
    }
    const auto size = static_cast<long long>(digits.size());
    const long long keptCount = size - (static_cast<long long>(exponent) - decimal.exponent());
    if (keptCount < 0) {
        return {}; // below a tenth of the unit: nearer to 0
    }
    const auto kept = static_cast<std::size_t>(keptCount);
    std::string whole = digits.substr(0, kept);
    // A decimal has no trailing zeros: beyond the first digit dropped, any more make it more than
    // a half.
    const char first = digits[kept];
    const bool beyondHalf = first > '5' || (first == '5' && digits.size() > kept + 1);
    const bool half = first == '5' && digits.size() == kept + 1;
    const bool oddBefore = !whole.empty() && (whole.back() - '0') % 2 == 1;
    if (beyondHalf || (half && (halves == Halves::awayFromZero || oddBefore))) {
        addOne(whole);
    }
    return {std::move(whole), exponent};
}

Decimal truncated(const Decimal& decimal, std::size_t digits)
{
    if (decimal.digits().size() <= digits) {
        return decimal;
    }
    return {decimal.digits().substr(0, digits),
            decimal.exponent() + static_cast<int>(decimal.digits().size() - digits)};
}

Decimal truncatedAwayFromZero(const Decimal& decimal, std::size_t digits)
{
    if (decimal.digits().size() <= digits) {
        return decimal;
    }
    // A unit of the last digit kept, which may be a 0: what is cut is never all zeros.
    std::string kept = decimal.digits().substr(0, digits);
    addOne(kept);
    return {std::move(kept),
            decimal.exponent() + static_cast<int>(decimal.digits().size() - digits)};
}

Decimal rounded(const Decimal& decimal, std::size_t digits, Halves halves)
{
    if (decimal.digits().size() <= digits) {
        return decimal;
    }
    return roundedTo(
        decimal, decimal.exponent() + static_cast<int>(decimal.digits().size() - digits), halves);
}

std::string pointedText(const Decimal& decimal)
{
    const std::string& digits = decimal.digits();
    if (decimal.isZero()) {
        return "0";
    }
    if (decimal.exponent() >= 0) {
        return digits + std::string(static_cast<std::size_t>(decimal.exponent()), '0');
    }
    const long long whole = static_cast<long long>(digits.size()) + decimal.exponent();
    if (whole > 0) {
        const auto at = static_cast<std::size_t>(whole);
        return digits.substr(0, at) + "." + digits.substr(at);
    }
    return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
}

} // namespace zantovel::construction

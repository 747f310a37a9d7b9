/*
 * Does exact decimal arithmetic on strings of digits with a power of ten beside them, so that no
 * binary rounding enters a worked example. Text as read and doubles both enter through decimalOf,
 * a double by way of WholeNumber; products, divisions by powers of two and roundings then take and
 * return Decimals, and pointedText writes them out. normalised gives a value one single form, zero
 * being no digits with exponent 0, and comparison by members depends on that. Signs are not held
 * here: a caller keeps them apart.
 */
#include "construction/decimal.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zantovel::construction {

namespace {

// Enough for any number that fits the radius box, and for its square over 2⁶⁴.
constexpr std::size_t mostDigits = 200;
// Checked before decimalOf narrows the exponent to int; it also limits how many zeros pointedText
// may have to write.
constexpr long long largestExponent = 1000;

// Leading zeros dropped, trailing ones moved into the exponent.
Decimal normalised(std::string digits, int exponent)
{
    // "01200" with exponent -1 becomes "1200", then "12" with exponent 1: still 120.
    const std::size_t first = digits.find_first_not_of('0');
    // An empty string ends here too, so roundedTo and truncated may pass one when they keep no
    // digits.
    if (first == std::string::npos) {
        return {};
    }
    digits.erase(0, first);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<int>(digits.size() - 1 - last);
    digits.erase(last + 1);
    return {std::move(digits), exponent};
}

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

// A whole number in limbs of nine decimal digits, the lowest first: a double's mantissa times
// a power of two or five, which is all that its exact decimal takes.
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

    // A limb below 10⁹ times 2³⁰ or 5¹³, with its carry, stays below 2⁶⁴.
    void timesPowerOfTwo(int power) { timesPower(2, power, 30); }
    void timesPowerOfFive(int power) { timesPower(5, power, 13); }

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

} // namespace

std::optional<Decimal> decimalOf(const runtime::DecimalNumber& number)
{
    if (number.exponent > largestExponent || number.exponent < -largestExponent ||
        number.wholeDigits.size() + number.fractionDigits.size() > mostDigits) {
        return std::nullopt;
    }
    // "2.50" gives the digits "250" and the exponent 0 - 2, which normalised turns into 25 · 10⁻¹.
    std::string digits(number.wholeDigits);
    digits += number.fractionDigits;
    return normalised(std::move(digits), static_cast<int>(number.exponent) -
                                             static_cast<int>(number.fractionDigits.size()));
}

Decimal decimalOf(double value)
{
    // Zero must leave here: its mantissa would be 0, and the loop that halves even mantissas would
    // never end. Infinities and NaN also come back as the zero decimal, so the result does not
    // tell them apart.
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    // value = mantissa · 2^power, the mantissa a whole number of 53 bits.
    constexpr int mantissaBits = 53;
    int power = 0;
    // The fraction lies in [0.5, 1), for subnormals too, so times 2⁵³ it is a whole number and the
    // conversion loses nothing.
    const double fraction = std::frexp(std::fabs(value), &power);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, mantissaBits));
    power -= mantissaBits;
    // An odd mantissa keeps the power of five as small as possible: 0.75 becomes 3 · 2⁻², then 3 ·
    // 25 = 75 with exponent -2.
    for (; mantissa % 2 == 0; mantissa /= 2) {
        ++power;
    }
    WholeNumber whole(mantissa);
    if (power >= 0) {
        whole.timesPowerOfTwo(power);
        return normalised(whole.digits(), 0);
    }
    // m / 2ᵏ = m · 5ᵏ / 10ᵏ
    whole.timesPowerOfFive(-power);
    return normalised(whole.digits(), power);
}

Decimal product(const Decimal& left, const Decimal& right)
{
    if (left.digits.empty() || right.digits.empty()) {
        return {};
    }
    // Long multiplication, with the carries left for later: digits i and j add to place i + j + 1,
    // and place 0 is free for the last carry. 25 · 4 gives 0, 8, 20, and after the carries 1, 0,
    // 0.
    std::vector<unsigned> sums(left.digits.size() + right.digits.size(), 0);
    for (std::size_t i = left.digits.size(); i-- > 0;) {
        for (std::size_t j = right.digits.size(); j-- > 0;) {
            sums[i + j + 1] += static_cast<unsigned>(left.digits[i] - '0') *
                               static_cast<unsigned>(right.digits[j] - '0');
        }
    }
    // From the right, so that a place has received its carry before it passes on its own. Place 0
    // stays a single digit, as a product has no more digits than its factors together.
    for (std::size_t k = sums.size(); k-- > 1;) {
        sums[k - 1] += sums[k] / 10;
        sums[k] %= 10;
    }
    std::string digits;
    for (const unsigned digit : sums) {
        digits += static_cast<char>('0' + digit);
    }
    return normalised(std::move(digits), left.exponent + right.exponent);
}

Decimal product(const Decimal& decimal, unsigned factor)
{
    return product(decimal, normalised(std::to_string(factor), 0));
}

Decimal overPowerOfTwo(const Decimal& decimal, int power)
{
    if (power < 0) {
        Decimal doubled = decimal;
        for (int i = 0; i < -power; ++i) {
            doubled = product(doubled, 2u);
        }
        return doubled;
    }
    Decimal divided = decimal;
    for (int i = 0; i < power; ++i) {
        divided = product(divided, 5u);
        // Halving is times 5, over 10: 3 over 2² goes through 1.5 to 0.75. Zero keeps exponent 0,
        // or it would no longer equal the zero decimal.
        divided.exponent -= divided.digits.empty() ? 0 : 1;
    }
    return divided;
}

Decimal roundedTo(const Decimal& decimal, int exponent, Halves halves)
{
    const std::string& digits = decimal.digits;
    if (digits.empty() || decimal.exponent >= exponent) {
        return decimal;
    }
    const auto size = static_cast<long long>(digits.size());
    // How many digits stand at or above the unit: 12.5 to exponent 0 keeps 3 - 1 = 2. The count is
    // below the size, because the unit is above the last digit, so reading the first dropped digit
    // is in range.
    const long long keptCount = size - (static_cast<long long>(exponent) - decimal.exponent);
    if (keptCount < 0) {
        return {}; // below a tenth of the unit: nearer to 0
    }
    const auto kept = static_cast<std::size_t>(keptCount);
    std::string whole = digits.substr(0, kept);
    // The digits have no trailing zeros: beyond the first digit dropped, any more make it more
    // than a half.
    const char first = digits[kept];
    const bool beyondHalf = first > '5' || (first == '5' && digits.size() > kept + 1);
    const bool half = first == '5' && digits.size() == kept + 1;
    // With no digit kept the number before is 0, which is even: 0.5 goes to 0 under toEven and to
    // 1 under awayFromZero.
    const bool oddBefore = !whole.empty() && (whole.back() - '0') % 2 == 1;
    if (beyondHalf || (half && (halves == Halves::awayFromZero || oddBefore))) {
        addOne(whole);
    }
    // A carry can leave trailing zeros: 9.96 to tenths becomes "100" with exponent -1, stored as 1
    // · 10¹.
    return normalised(std::move(whole), exponent);
}

Decimal truncated(const Decimal& decimal, std::size_t digits)
{
    if (decimal.digits.size() <= digits) {
        return decimal;
    }
    return normalised(decimal.digits.substr(0, digits),
                      decimal.exponent + static_cast<int>(decimal.digits.size() - digits));
}

Decimal nextAwayFromZero(const Decimal& decimal)
{
    // The step is one unit of the last digit stored, not of the ones: 120 is held as 12 · 10¹ and
    // becomes 130. Zero becomes 1.
    std::string digits = decimal.digits;
    addOne(digits);
    return normalised(std::move(digits), decimal.exponent);
}

Decimal rounded(const Decimal& decimal, std::size_t digits, Halves halves)
{
    if (decimal.digits.size() <= digits) {
        return decimal;
    }
    // The unit is the place of the last digit kept: 0.12345 to three digits is rounded to 10⁻³,
    // giving 0.123. The result may hold fewer digits, as trailing zeros are dropped.
    return roundedTo(decimal, decimal.exponent + static_cast<int>(decimal.digits.size() - digits),
                     halves);
}

std::string pointedText(const Decimal& decimal)
{
    const std::string& digits = decimal.digits;
    if (digits.empty()) {
        return "0";
    }
    if (decimal.exponent >= 0) {
        return digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
    }
    // Digits before the period: 125 · 10⁻¹ has 2 and gives "12.5"; 625 · 10⁻⁴ has -1, so one zero
    // follows the period: "0.0625".
    const long long whole = static_cast<long long>(digits.size()) + decimal.exponent;
    if (whole > 0) {
        const auto at = static_cast<std::size_t>(whole);
        return digits.substr(0, at) + "." + digits.substr(at);
    }
    return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
}

} // namespace zantovel::construction

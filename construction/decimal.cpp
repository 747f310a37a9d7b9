#include "construction/decimal.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace zantovel::construction {

namespace {

// Enough for any number that fits the radius box, and for its square over 2⁶⁴.
constexpr std::size_t mostDigits = 200;
constexpr int largestExponent = 1000;

// Leading zeros dropped, trailing ones moved into the exponent.
Decimal normalised(std::string digits, int exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    digits.erase(0, first);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<int>(digits.size() - 1 - last);
    digits.erase(last + 1);
    return {std::move(digits), exponent};
}

} // namespace

std::optional<Decimal> decimalOf(std::string_view writtenNumber)
{
    std::string_view text = writtenNumber;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const std::size_t letter = text.find_first_of("eE");
    int exponent = 0;
    if (letter != std::string_view::npos) {
        std::string_view power = text.substr(letter + 1);
        if (!power.empty() && power.front() == '+') {
            power.remove_prefix(1);
        }
        const auto [end, error] =
            std::from_chars(power.data(), power.data() + power.size(), exponent);
        if (error != std::errc{} || end != power.data() + power.size() ||
            exponent > largestExponent || exponent < -largestExponent) {
            return std::nullopt;
        }
        text = text.substr(0, letter);
    }
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c != '.'; });
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos) {
        exponent -= static_cast<int>(text.size() - point - 1);
    }
    if (digits.size() > mostDigits) {
        return std::nullopt;
    }
    return normalised(std::move(digits), exponent);
}

Decimal product(const Decimal& left, const Decimal& right)
{
    if (left.digits.empty() || right.digits.empty()) {
        return {};
    }
    std::vector<unsigned> sums(left.digits.size() + right.digits.size(), 0);
    for (std::size_t i = left.digits.size(); i-- > 0;) {
        for (std::size_t j = right.digits.size(); j-- > 0;) {
            sums[i + j + 1] += static_cast<unsigned>(left.digits[i] - '0') *
                               static_cast<unsigned>(right.digits[j] - '0');
        }
    }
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
        divided.exponent -= divided.digits.empty() ? 0 : 1;
    }
    return divided;
}

Decimal rounded(const Decimal& decimal, std::size_t digits)
{
    if (decimal.digits.size() <= digits) {
        return decimal;
    }
    std::string kept = decimal.digits.substr(0, digits);
    const int exponent = decimal.exponent + static_cast<int>(decimal.digits.size() - digits);
    if (decimal.digits[digits] >= '5') {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9') {
            kept[--at] = '0';
        }
        if (at == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[at - 1];
        }
    }
    return normalised(std::move(kept), exponent);
}

} // namespace zantovel::construction

#include "construction/radius_box.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <cstdint>

namespace zantovel::construction {

namespace {

// m · 10ᵏ in as few characters as the program reads it: "23170", "23E3", "23170.4".
std::string shortestText(std::uint64_t digits, int power)
{
    while (digits % 10 == 0 && digits != 0) {
        digits /= 10;
        ++power;
    }
    const std::string significant = std::to_string(digits);
    const std::string scientific = significant + "E" + std::to_string(power);
    std::string plain = significant;
    if (power >= 0) {
        plain.append(static_cast<std::size_t>(power), '0');
    } else if (const auto places = static_cast<std::size_t>(-power); places < plain.size()) {
        plain.insert(plain.size() - places, ".");
    } else {
        plain = "." + std::string(places - plain.size(), '0') + plain;
    }
    return scientific.size() < plain.size() ? scientific : plain;
}

} // namespace

std::optional<std::string> largestTypedRadius(std::size_t radiusBoxLength)
{
    const Decimal bound = heldDouble(largestRadiusTaken).shortest;
    const std::uint64_t boundDigits = std::stoull(bound.digits());
    // Each m · 10ᵏ at most the bound, in units of the bound's last digit: for each k the largest
    // m, and the largest of fewer digits, all nines.
    std::uint64_t best = 0;
    std::string bestText;
    int power = bound.exponent();
    for (std::uint64_t unit = 1; unit <= boundDigits; unit *= 10, ++power) {
        const std::uint64_t most = boundDigits / unit;
        for (std::uint64_t nines = 9;; nines = nines * 10 + 9) {
            const std::uint64_t digits = std::min(most, nines);
            const std::string text = shortestText(digits, power);
            if (text.size() <= radiusBoxLength && digits * unit > best) {
                best = digits * unit;
                bestText = text;
            }
            if (nines >= most) {
                break;
            }
        }
    }
    if (radiusBoxLength == 0 || best == boundDigits) {
        return std::nullopt;
    }
    return bestText;
}

RadiusBox radiusBoxOf(std::size_t length)
{
    RadiusBox box{.length = length,
                  .largestRadius = heldDouble(largestRadiusTaken),
                  .halfwaysRuledOut = length != 0 && length <= longestRadiusWithoutHalfway};
    if (const std::optional<std::string> typed = largestTypedRadius(length)) {
        box.largestTyped = TypedNumber{*typed, readNumberOf(runtime::readNumber(*typed).number)};
    }
    return box;
}

} // namespace zantovel::construction

#include "area_sum/area_sum.h"

#include "runtime/error.h"

#include <cstdint>

namespace zantovel {

ComputedAreaSum computedAreaSum(double radius) noexcept
{
    // The sum of the progression 2·R·R, R·R, R·R/2, … is 2·R·R / (1 − 1/2), computed as the
    // statement writes it, (4 × R) × R, in doubles. The table in area_sum_test.cpp holds the
    // results that this gives, the roundings at a half and at the overflow bound included.
    constexpr std::int16_t factor = 4;
    ComputedAreaSum sum{.fourTimesRadius = runtime::multiply(factor, radius)};
    sum.product = runtime::multiply(sum.fourTimesRadius, radius);
    sum.whole = wholeNumberOf(sum.product);
    return sum;
}

std::optional<runtime::RoundedWhole> wholeNumberOf(double sum) noexcept
{
    try {
        return runtime::toInt32(sum);
    } catch (const runtime::Error&) {
        // Beyond the largest whole number: the overflow, which areaSum() reports.
        return std::nullopt;
    }
}

std::string areaSum(std::string_view radiusText)
{
    const ComputedAreaSum sum = computedAreaSum(runtime::leadingNumber(radiusText));
    if (!sum.whole) {
        throw runtime::overflowError();
    }
    return runtime::toDecimalText(sum.whole->value);
}

} // namespace zantovel

#include "area_sum/area_sum.h"

#include "runtime/numbers.h"

#include <cstdint>

namespace zantovel {

std::string areaSum(std::string_view radiusText)
{
    // The sum of the progression 2·R·R, R·R, R·R/2, … is 2·R·R / (1 − 1/2), computed as the
    // statement writes it, (4 × R) × R, in doubles. The table in area_sum_test.cpp holds the
    // results that this gives, the roundings at a half and at the overflow bound included.
    constexpr std::int16_t factor = 4;
    const double radius = runtime::leadingNumber(radiusText);
    const double sum = runtime::multiply(runtime::multiply(factor, radius), radius);
    return runtime::toDecimalText(runtime::toInt32(sum));
}

} // namespace zantovel

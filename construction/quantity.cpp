/*
 * Keeps a magnitude as a fraction and a separate power of two, so that products may outgrow a
 * double's range until valueOf folds the two parts back together.
 */
#include "construction/quantity.h"

#include <cmath>

namespace zantovel::construction {

Quantity quantityOf(double value) noexcept
{
    Quantity quantity;
    quantity.fraction = std::frexp(std::fabs(value), &quantity.exponent);
    return quantity;
}

Quantity times(Quantity quantity, double factor) noexcept
{
    int exponent = 0;
    const double fraction = std::frexp(quantity.fraction * factor, &exponent);
    return {fraction, quantity.exponent + exponent};
}

Quantity timesPowerOfTwo(Quantity quantity, int power) noexcept
{
    // Zero keeps the exponent 0, as frexp gives it, whatever the power.
    return {quantity.fraction, quantity.fraction == 0.0 ? 0 : quantity.exponent + power};
}

double valueOf(Quantity quantity) noexcept
{
    return std::ldexp(quantity.fraction, quantity.exponent);
}

} // namespace zantovel::construction

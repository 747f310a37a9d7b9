#pragma once

#include "construction/decimal.h"

#include <ostream>

// A decimal as a failing test prints it: its digits and its power of ten, "625e-2".
namespace zantovel::construction {

inline void PrintTo(const Decimal& decimal, std::ostream* out)
{
    *out << (decimal.isZero() ? "0" : decimal.digits()) << "e" << decimal.exponent();
}

inline void PrintTo(const SignedDecimal& decimal, std::ostream* out)
{
    *out << (decimal.negative ? "-" : "");
    PrintTo(decimal.magnitude, out);
}

} // namespace zantovel::construction

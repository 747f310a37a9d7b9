#include "construction/notation.h"

#include <string>

namespace zantovel::construction {

MathText quoted(const MathText& text)
{
    return "\u201E" + text + "\u201C";
}

MathText indexed(std::string_view name, int index)
{
    return var(name, std::to_string(index));
}

MathText indexedByN(std::string_view name)
{
    return var(name, var("n"));
}

MathText multiplied(const MathText& left, const MathText& right)
{
    return left + notation::dot + right;
}

MathText radiusSquared()
{
    return var("R") + raised("2");
}

MathText fourRadiusSquared()
{
    return multiplied("4", radiusSquared());
}

MathText sumIsFourRadiusSquared()
{
    return var("S") + " = " + fourRadiusSquared();
}

MathText sumFormula()
{
    return var("S") + " = " + indexed("a", 1) + " / (1" + notation::minus + var("q") +
           ") = " + multiplied("2", radiusSquared()) + " / (1" + notation::minus + notation::half +
           ") = " + fourRadiusSquared();
}

MathText programProduct(const MathText& radius)
{
    return multiplied("(" + multiplied("4", radius) + ")", radius);
}

} // namespace zantovel::construction

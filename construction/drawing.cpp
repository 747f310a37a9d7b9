#include "construction/drawing.h"

#include <cmath>

namespace zantovel::construction {

std::vector<DrawnLevel> drawingOf(double viewSize, double margin, double smallestGap,
                                  int fewestLevels)
{
    const double centre = viewSize / 2;
    double radius = centre - margin;
    std::vector<DrawnLevel> levels;
    // The next circle is 1/√2 of this one: the gap between them shrinks by as much each level.
    for (int n = 1;
         radius > 0 && (n <= fewestLevels || radius * (1 - inverseRootOfTwo) >= smallestGap); ++n) {
        const double halfSide = radius * inverseRootOfTwo;
        levels.push_back(
            {{centre, centre, radius}, {centre - halfSide, centre - halfSide, 2 * halfSide}});
        radius = halfSide;
    }
    return levels;
}

} // namespace zantovel::construction

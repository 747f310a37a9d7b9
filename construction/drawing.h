#pragma once

#include <vector>

// The construction as a drawing in a square view: the outer circle fills the view but for a
// margin, its square is inscribed in it, the next circle in that square, and so on inward. The
// drawing is the same for every R: only its labels change.
namespace zantovel::construction {

// 1/√2: each circle's radius to the one around it, the square between them having its corners
// on the outer circle and its sides touching the inner one.
inline constexpr double inverseRootOfTwo = 0.70710678118654752440;

struct DrawnCircle {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
};

struct DrawnSquare { // its sides along the view's
    double left = 0.0;
    double top = 0.0;
    double side = 0.0;
};

struct DrawnLevel {
    DrawnCircle circle;
    DrawnSquare square; // its corners on the circle, its sides touching the next circle
};

// Every level whose circle stays at least `smallestGap` inside the one around it, and never
// fewer than `fewestLevels`.
[[nodiscard]] std::vector<DrawnLevel> drawingOf(double viewSize, double margin, double smallestGap,
                                                int fewestLevels);

} // namespace zantovel::construction

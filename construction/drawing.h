#pragma once

#include <optional>
#include <string>
#include <vector>

// The construction as a drawing in a square view, and its partial sums as a plot: where each
// circle, square, line and label stands, in CSS pixels. The drawing is the same for every R:
// only its labels change; the plot's points follow the sums.
namespace zantovel::construction {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct DrawnCircle {
    Point centre{};
    double radius = 0.0;
};

struct DrawnSquare { // its sides along the view's
    double left = 0.0;
    double top = 0.0;
    double side = 0.0;
    Point corner{}; // the top right one, to which the circle's radius is drawn
};

struct DrawnLevel {
    DrawnCircle circle{};
    DrawnSquare square{}; // its corners on the circle, its sides touching the next circle
};

struct Segment {
    Point from{};
    Point to{};
};

struct Drawing {
    double viewSize = 0.0;
    std::vector<DrawnLevel> levels{};
    // R to the first square's corner and r₂ down to its bottom side, where the second circle
    // touches it, and where the labels of R, b₁ and r₂ are centred: each where the widest
    // number still stays inside the outer circle.
    Segment radius{};
    Segment innerRadius{};
    Point radiusLabel{};
    Point sideLabel{};
    Point innerLabel{};
};

// The outer circle fills the view but for a margin, its square is inscribed in it, the next
// circle in that square, and so on inward: the construction's levels.
[[nodiscard]] Drawing drawing();

// The partial sums against n, closing in on the line of 4 · R², in a view of its own.
struct Plot {
    double width = 0.0;
    double height = 0.0;
    Segment nAxis{};
    Segment sumAxis{};
    std::optional<Segment> limit{};  // the line of 4 · R²: none where every sum is 0
    Point limitLabel{};              // its label, whose end stands here
    Point zeroLabel{};               // 0 on the sums' axis, ending here
    Point nLabel{};                  // n at the end of its axis, ending here
    std::vector<Point> points{};     // (n, Sₙ)
    std::vector<Point> stepLabels{}; // each n under its point, centred
};

// The plot of the sums, each given as its share of 4 · R²; where every sum is 0, all on the axis
// and no line of a limit above them.
[[nodiscard]] Plot plotOf(const std::vector<double>& sharesOfLimit, bool sumsAreZero = false);

// A coordinate as markup writes it: to a thousandth of a pixel, with no trailing zeros.
[[nodiscard]] std::string coordinateText(double value);

} // namespace zantovel::construction

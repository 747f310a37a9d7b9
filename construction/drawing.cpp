#include "construction/drawing.h"

#include "construction/decimal.h"
#include "construction/levels.h"

namespace zantovel::construction {

namespace {

constexpr double viewSize = 240;
// The outer circle's distance from the view's edge.
constexpr double margin = 4;

std::vector<DrawnLevel> levelsInView()
{
    const double centre = viewSize / 2;
    double radius = centre - margin;
    std::vector<DrawnLevel> levels;
    // The next circle is 1/√2 of this one: the gap between them shrinks by as much each level.
    for (int n = 1; n <= levelCount; ++n) {
        const double halfSide = radius * inverseRootOfTwo;
        levels.push_back({{{centre, centre}, radius},
                          {centre - halfSide,
                           centre - halfSide,
                           2 * halfSide,
                           {centre + halfSide, centre - halfSide}}});
        radius = halfSide;
    }
    return levels;
}

namespace plotView {
constexpr double width = 180;
constexpr double height = 200;
constexpr double left = 26;    // n = 1
constexpr double right = 170;  // the last n
constexpr double top = 34;     // 4 · R²
constexpr double bottom = 180; // 0
} // namespace plotView

} // namespace

Drawing drawing()
{
    Drawing drawn{.viewSize = viewSize, .levels = levelsInView()};
    const DrawnLevel& first = drawn.levels.front();
    const Point centre = first.circle.centre;
    const double half = first.square.side / 2;
    drawn.radius = {centre, first.square.corner};
    drawn.innerRadius = {centre, {centre.x, centre.y + half}};
    drawn.radiusLabel = {centre.x + half / 2 - 8, centre.y - half / 2 - 8};
    drawn.sideLabel = {centre.x, first.square.top - 6};
    drawn.innerLabel = {centre.x, first.square.top + first.square.side + 14};
    return drawn;
}

Plot plotOf(const std::vector<double>& sharesOfLimit, bool sumsAreZero)
{
    using namespace plotView;
    const auto levels = static_cast<double>(sharesOfLimit.size());
    const double axis = left - 10;
    Plot plot{.width = width,
              .height = height,
              .nAxis = {{axis, bottom}, {right + 6, bottom}},
              .sumAxis = {{axis, bottom}, {axis, top - 20}},
              .limit = sumsAreZero ? std::nullopt
                                   : std::optional(Segment{{axis, top}, {right + 6, top}}),
              .limitLabel = {right + 6, top - 6},
              .zeroLabel = {left - 13, bottom + 4},
              .nLabel = {width - 1, bottom - 5}};
    for (std::size_t i = 0; i < sharesOfLimit.size(); ++i) {
        const double x = left + (right - left) * static_cast<double>(i) / (levels - 1);
        const double share = sumsAreZero ? 0.0 : sharesOfLimit[i];
        plot.points.push_back({x, bottom - (bottom - top) * share});
        plot.stepLabels.push_back({x, bottom + 16});
    }
    return plot;
}

std::string coordinateText(double value)
{
    constexpr int thousandths = -3;
    const Decimal digits = roundedTo(decimalOf(value), thousandths, Halves::toEven);
    return (value < 0 && !digits.isZero() ? "-" : "") + pointedText(digits);
}

} // namespace zantovel::construction

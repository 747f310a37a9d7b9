#include "construction/construction.h"

#include "area_sum/area_sum.h"
#include "runtime/error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zantovel::construction {

namespace {

// rₙ = R / (√2)ⁿ⁻¹, of R's size.
Quantity circleRadius(Quantity radius, int n)
{
    // Of the n − 1 divisions by √2, each pair becomes one division by 2, and at most one
    // irrational factor is left, so rounding does not build up with n. For n = 4 there are three:
    // one halving and one factor 1/√2, which gives R / (2 · √2).
    const int halvings = n - 1;
    const Quantity halved = timesPowerOfTwo(radius, -(halvings / 2));
    return halvings % 2 == 0 ? halved : times(halved, inverseRootOfTwo);
}

// R·R without the overflow that a double would reach first.
Quantity squareOf(Quantity size)
{
    return times(Quantity{size.fraction, 2 * size.exponent}, size.fraction);
}

// |R| as a quantity: the double's, where it holds the typed R's digits; else from the typed
// decimal, which a double so near 0 holds with fewer digits, or as 0.
Quantity sizeOf(double radius, const std::optional<Decimal>& typed)
{
    if (std::isnormal(radius) || !typed || typed->isZero()) {
        return quantityOf(radius);
    }
    // Its leading digits and its power of ten, in powers of two: enough for the lengths' six.
    constexpr std::size_t leading = 17;
    const std::string& digits = typed->digits();
    const std::size_t kept = std::min(digits.size(), leading);
    double leadingValue = 0.0;
    for (std::size_t at = 0; at < kept; ++at) {
        leadingValue = leadingValue * 10 + (digits[at] - '0');
    }
    const double log2 =
        std::log2(leadingValue) +
        (typed->exponent() + static_cast<int>(digits.size() - kept)) * std::log2(10.0);
    const double exponent = std::floor(log2) + 1;
    return {std::exp2(log2 - exponent), static_cast<int>(exponent)};
}

// rₙ is R / 2ᵏ for odd n, bₙ for even n; the other has √2 in it, and is exact only for R = 0.
Level::Exact exactLevel(const std::optional<Decimal>& radius, int n)
{
    if (!radius) {
        return {};
    }
    const Decimal square = product(*radius, *radius);
    const bool zero = radius->isZero();
    return {.circleRadius = n % 2 == 1 || zero ? std::optional(overPowerOfTwo(*radius, (n - 1) / 2))
                                               : std::nullopt,
            .side = n % 2 == 0 || zero ? std::optional(overPowerOfTwo(*radius, (n - 2) / 2))
                                       : std::nullopt,
            .area = overPowerOfTwo(square, n - 2),
            .partialSum = overPowerOfTwo(
                product(square, static_cast<unsigned>((std::uint64_t{1} << n) - 1)), n - 2)};
}

std::vector<Level> levelsFor(double radius, const std::optional<Decimal>& exact)
{
    const Quantity size = sizeOf(radius, exact);
    const Quantity square = squareOf(size);
    std::vector<Level> levels;
    for (int n = 1; n <= levelCount; ++n) {
        const Quantity r = circleRadius(size, n);
        const Quantity sum = times(timesPowerOfTwo(square, 2), 1.0 - std::ldexp(1.0, -n));
        const double sumDouble = valueOf(sum);
        levels.push_back({.n = n,
                          .circleRadius = r,
                          .side = times(r, 1.0 / inverseRootOfTwo),
                          .area = timesPowerOfTwo(square, 2 - n),
                          .partialSum = sum,
                          .exact = exactLevel(exact, n),
                          .partialSumDouble = heldDouble(sumDouble),
                          .wholeSum = wholeNumberOf(sumDouble)});
    }
    return levels;
}

// What the conversion to a whole number did, or the overflow where it could not.
Outcome outcomeOf(const std::optional<runtime::RoundedWhole>& whole)
{
    if (!whole) {
        return Outcome::overflow;
    }
    // There is no default, so a compiler can warn when a new Rounding value is not handled;
    // halfToEven leaves the switch for the final return.
    switch (whole->rounding) {
    case runtime::Rounding::none:
        return Outcome::whole;
    case runtime::Rounding::toNearest:
        return Outcome::rounded;
    case runtime::Rounding::halfToEven:
        break;
    }
    return Outcome::tieToEven;
}

// Sₙ over 4 · R² is 1 − 1/2ⁿ for every R, however near 0 or far beyond a double its sums are;
// for R = 0 every sum is 0.
void setShares(Construction& construction)
{
    std::vector<double> shares;
    for (int n = 1; n <= levelCount; ++n) {
        shares.push_back(construction.stage == Stage::zero ? 0.0 : 1 - std::ldexp(1.0, -n));
    }
    construction.plot = plotOf(shares, construction.stage == Stage::zero);
    construction.sharesOfLimit = std::move(shares);
}

Construction pressed(const PressedWindow& window, Stage stage)
{
    return {.stage = stage,
            .captions = window.captions,
            .box = radiusBoxOf(window.radiusBoxLength),
            .radiusText = std::string(window.radiusText),
            .areaText = std::string(window.areaText)};
}

} // namespace

Measured measured(const Level& level, Measure measure)
{
    switch (measure) {
    case Measure::circleRadius:
        return {level.circleRadius, level.exact.circleRadius};
    case Measure::side:
        return {level.side, level.exact.side};
    case Measure::area:
        return {level.area, level.exact.area};
    case Measure::partialSum:
        break;
    }
    return {level.partialSum, level.exact.partialSum};
}

bool radiusReadAsZero(const Construction& construction)
{
    return construction.stage == Stage::zero && construction.reading.notZero;
}

bool productUnderflows(const Construction& construction)
{
    return construction.stage == Stage::numbers && construction.radius.value != 0.0 &&
           construction.product.value == 0.0;
}

bool doublesDigitsLost(const Construction& construction)
{
    return radiusReadAsZero(construction) || construction.radius.kind() == DoubleKind::subnormal ||
           construction.product.kind() == DoubleKind::subnormal || productUnderflows(construction);
}

// The pointer leads into construction.levels and is good only while that vector lives unchanged.
// At Stage::zero the levels do exist, filled with zeros, but null is returned all the same, so
// that the lengths stay in letters.
const Level* levelAt(const Construction& construction, int n)
{
    if (construction.stage != Stage::numbers || n < 1 ||
        static_cast<std::size_t>(n) > construction.levels.size()) {
        return nullptr;
    }
    return &construction.levels[static_cast<std::size_t>(n - 1)];
}

Construction constructionBeforePress(const WindowCaptions& captions, std::size_t radiusBoxLength)
{
    Construction construction =
        pressed({.radiusBoxLength = radiusBoxLength, .captions = captions}, Stage::beforePress);
    setShares(construction);
    return construction;
}

Construction constructionFor(const PressedWindow& window)
{
    const runtime::NumberReading read = runtime::readNumber(window.radiusText);
    double radius = 0.0;
    try {
        radius = runtime::valueOf(read.number);
    } catch (const runtime::Error&) {
        Construction beyond = pressed(window, Stage::beyondReading);
        beyond.reading = readingBeyond(window, read);
        beyond.outcome = Outcome::unreadable;
        setShares(beyond);
        return beyond;
    }
    Construction construction = pressed(window, radius == 0.0 ? Stage::zero : Stage::numbers);
    construction.reading = readingOf(window, read);
    construction.typedRadius = decimalOf(read.number);
    construction.radius = heldDouble(radius);
    if (construction.typedRadius) {
        const Decimal& typed = *construction.typedRadius;
        construction.typedBinaryDigits = significantBinaryDigits(typed);
        construction.conversion = binaryConversion(typed);
        // The typed R and its double have one sign: "-1e-400" is held as −0.
        const bool negative = construction.radius.fields.negative;
        if (construction.radius.exact != typed) {
            const SignedDecimal error = difference(construction.radius.exact, typed);
            construction.radiusError = SignedDecimal{error.negative != negative, error.magnitude};
            construction.radiusNeighbours = neighboursOf(negative, typed, construction.radius);
        }
    }
    construction.levels = levelsFor(radius, construction.typedRadius);
    if (construction.typedRadius) {
        construction.exactLimit =
            product(product(*construction.typedRadius, *construction.typedRadius), 4u);
    }

    const ComputedAreaSum computed = computedAreaSum(radius);
    construction.fourTimesRadius = heldDouble(computed.fourTimesRadius);
    construction.product = heldDouble(computed.product);
    if (std::isfinite(computed.fourTimesRadius)) {
        construction.exactProduct = exactProduct(computed.fourTimesRadius, radius);
        if (construction.product.kind() != DoubleKind::special) {
            construction.productError =
                difference(construction.product.exact, *construction.exactProduct);
        }
    }
    construction.ordersAgree = computed.product == 4 * (radius * radius);
    construction.limit = std::isfinite(computed.product)
                             ? quantityOf(computed.product)
                             : timesPowerOfTwo(squareOf(quantityOf(radius)), 2);
    construction.whole = computed.whole;
    construction.outcome = outcomeOf(computed.whole);
    setShares(construction);
    return construction;
}

} // namespace zantovel::construction

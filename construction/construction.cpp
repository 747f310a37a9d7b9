#include "construction/construction.h"

#include "area_sum/area_sum.h"
#include "construction/binary.h"
#include "construction/drawing.h"
#include "construction/notation.h"
#include "construction/reading.h"
#include "construction/sentences.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace zantovel::construction {

namespace {

using notation::dot;
using runtime::largestWholeNumber;

// R as a factor of a product: in brackets when it is negative or has a power of ten.
MathText factor(double radius)
{
    const MathText text = numberText(radius);
    const bool raisedPart =
        std::any_of(text.runs().begin(), text.runs().end(),
                    [](const auto& run) { return run.position != MathText::Position::inLine; });
    return radius < 0 || raisedPart ? "(" + text + ")" : text;
}

// An overflow is reported before the area box is touched.
MathText areaKept(const PressedWindow& window)
{
    const MathText box = "Полето " + quoted(window.captions.area) + " не се променя";
    if (window.areaText.empty()) {
        return box + " и остава празно.";
    }
    return box + ": в него остава " + quoted(window.areaText) + " от предишното натискане на " +
           quoted(window.captions.calculate) + ".";
}

// rₙ = R / (√2)ⁿ⁻¹, of R's size.
Quantity circleRadius(Quantity radius, int n)
{
    const int halvings = n - 1;
    const Quantity halved = timesPowerOfTwo(radius, -(halvings / 2));
    return halvings % 2 == 0 ? halved : times(halved, inverseRootOfTwo);
}

// R·R without the overflow that a double would reach first.
Quantity squareOf(double radius)
{
    const Quantity size = quantityOf(radius);
    return times(Quantity{size.fraction, 2 * size.exponent}, size.fraction);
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

std::vector<Level> levelsFor(double radius, const std::optional<Decimal>& exact, int count)
{
    const Quantity size = quantityOf(radius);
    const Quantity square = squareOf(radius);
    std::vector<Level> levels;
    for (int n = 1; n <= count; ++n) {
        const Quantity r = circleRadius(size, n);
        levels.push_back(
            {.n = n,
             .circleRadius = r,
             .side = times(r, 1.0 / inverseRootOfTwo),
             .area = timesPowerOfTwo(square, 2 - n),
             .partialSum = times(timesPowerOfTwo(square, 2), 1.0 - std::ldexp(1.0, -n)),
             .exact = exactLevel(exact, n)});
    }
    return levels;
}

// What the conversion to a whole number did, or the overflow where it could not.
Outcome outcomeOf(const std::optional<runtime::RoundedWhole>& whole)
{
    if (!whole) {
        return Outcome::overflow;
    }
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

// How 4·R² became the area box's number, or why it became none.
MathText explanationOf(const ComputedAreaSum& computed, const MathText& sum,
                       const WindowCaptions& captions)
{
    const MathText value = fourRadiusSquared() + " = " + sum;
    if (!computed.whole) {
        return value + " е по-голямо от " + numberText(largestWholeNumber) +
               ", най-голямото цяло число от 32 бита със знак, от което програмата прави текста на "
               "полето, затова тя съобщава за препълване.";
    }
    const double shown = computed.whole->value;
    switch (computed.whole->rounding) {
    case runtime::Rounding::none:
        return value + " е цяло число: в полето " + quoted(captions.area) + " стои " +
               numberText(shown) + ".";
    case runtime::Rounding::toNearest:
        return value + " не е цяло число: закръгля се до най-близкото цяло, " + numberText(shown) +
               ".";
    case runtime::Rounding::halfToEven:
        break;
    }
    return value + halfwayBetween(computed.product, shown) +
           ": закръгля се към четното от двете, " + numberText(shown) + ".";
}

// Where R or the product is read or rounded to 0 from what is not: the area box's 0 said so.
MathText underflowExplanation(const Construction& construction, const WindowCaptions& captions)
{
    const MathText small =
        radiusReadAsZero(construction) ? var("R") : "Произведението " + programProduct(var("R"));
    const MathText held = radiusReadAsZero(construction)
                              ? "програмата смята с " + var("R") + " = 0"
                              : MathText("програмата го закръглява до 0");
    return small + " е толкова близо до 0, че най-близкият до него double е 0: " + held +
           " и в полето " + quoted(captions.area) + " стои 0.";
}

// Where R or its product is held with fewer binary digits than a double's 53, or as 0, the typed
// number's digits are no longer the doubles': the working then puts the doubles in, and shows
// the product's rounding.
bool beyondDoublesDigits(const Construction& construction)
{
    const DoubleKind radius = kindOf(fieldsOf(construction.radius));
    const DoubleKind product = kindOf(fieldsOf(construction.computed.product));
    return radiusReadAsZero(construction) || radius == DoubleKind::subnormal ||
           product == DoubleKind::subnormal || productUnderflows(construction);
}

// (4 · R) · R with the doubles put in: their exact product, and the double it is rounded to
// where that is another.
MathText doublesWorking(const Construction& construction)
{
    const double radius = construction.radius;
    const double product = construction.computed.product;
    const Decimal exact = exactProduct(construction.computed.fourTimesRadius, radius);
    const Written value = written(timesPowerOfTwo(squareOf(radius), 2), exact);
    MathText working = programProduct(factor(radius)) + equalsSign(value) + value.text;
    if (decimalOf(product) != exact) {
        working += std::string(notation::arrow) + numberText(product);
    }
    return working;
}

MathText beyondReadingExplanation()
{
    return var("R") + " е по-голямо от всяко число, което програмата може да прочете, затова тя "
                      "съобщава за препълване.";
}

// c · R² / 2ᵏ in letters, a factor of 1 left out: "7 · R² / 2", "R²", "2 · R²" (k = −1).
MathText squareOfRadiusTimes(std::uint64_t factor, int powerOfTwo)
{
    if (powerOfTwo < 0) {
        factor <<= -powerOfTwo;
    }
    MathText text =
        factor == 1 ? radiusSquared() : multiplied(std::to_string(factor), radiusSquared());
    if (powerOfTwo > 0) {
        text += " / " + std::to_string(std::uint64_t{1} << powerOfTwo);
    }
    return text;
}

} // namespace

bool radiusReadAsZero(const Construction& construction)
{
    return construction.stage == Stage::zero && construction.exactRadius &&
           !construction.exactRadius->isZero();
}

bool productUnderflows(const Construction& construction)
{
    return construction.stage == Stage::numbers && construction.radius != 0.0 &&
           construction.computed.product == 0.0;
}

const Level* levelAt(const Construction& construction, int n)
{
    if (construction.stage != Stage::numbers || n < 1 ||
        static_cast<std::size_t>(n) > construction.levels.size()) {
        return nullptr;
    }
    return &construction.levels[static_cast<std::size_t>(n - 1)];
}

std::vector<LetteredLevel> letteredLevels(int levels, const MathText& length)
{
    // A length over a power of two: "R", "R / 2", "R · √2 / 4".
    const auto over = [](const MathText& text, int halvings) {
        return halvings == 0 ? text : text + " / " + std::to_string(1 << halvings);
    };
    const MathText rooted = multiplied(length, notation::rootOfTwo);
    std::vector<LetteredLevel> lettered;
    for (int n = 1; n <= levels; ++n) {
        // rₙ = R / (√2)ⁿ⁻¹: R, R · √2 / 2, R / 2, …; bₙ = rₙ · √2: R · √2, R, R · √2 / 2, …
        const bool odd = n % 2 == 1;
        // aₙ = 2 · R² / 2ⁿ⁻¹ and Sₙ = (2ⁿ − 1) · R² / 2ⁿ⁻², in lowest terms.
        lettered.push_back({.n = n,
                            .circleRadius = odd ? over(length, (n - 1) / 2) : over(rooted, n / 2),
                            .side = over(odd ? rooted : length, (n - 1) / 2),
                            .area = squareOfRadiusTimes(1, n - 2),
                            .partialSum = squareOfRadiusTimes((std::uint64_t{1} << n) - 1, n - 2)});
    }
    return lettered;
}

std::vector<LetteredLevel> letteredLevels(int levels)
{
    return letteredLevels(levels, var("R"));
}

namespace {

struct Measured {
    Quantity size;
    const std::optional<Decimal>& exact;
};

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

} // namespace

Written written(const Level& level, Measure measure, Notation notation)
{
    const Measured value = measured(level, measure);
    return written(value.size, value.exact, notation);
}

Notation columnNotation(const Construction& construction, Measure measure)
{
    if (construction.stage != Stage::numbers) {
        return Notation::chosen;
    }
    const bool powerOfTen = std::any_of(construction.levels.begin(), construction.levels.end(),
                                        [&](const Level& level) {
                                            const Measured value = measured(level, measure);
                                            return needsPowerOfTen(value.size, value.exact);
                                        }) ||
                            (measure == Measure::partialSum &&
                             needsPowerOfTen(construction.limit, construction.exactLimit));
    return powerOfTen ? Notation::powerOfTen : Notation::chosen;
}

Written writtenRadius(const Construction& construction)
{
    return writtenSigned(construction.radius, construction.exactRadius);
}

Written writtenLimit(const Construction& construction, Notation notation)
{
    return written(construction.limit, construction.exactLimit, notation);
}

MathText lengthOfRadius(const Construction& construction)
{
    return construction.stage == Stage::numbers && construction.radius < 0 ? "|" + var("R") + "|"
                                                                           : var("R");
}

MathText valued(const MathText& letters, const Level* level, Measure measure)
{
    if (level == nullptr) {
        return letters;
    }
    const Written value = written(*level, measure);
    return letters + equalsSign(value) + value.text;
}

std::vector<MathText> derivation(const Construction& construction)
{
    const Level* const first = levelAt(construction, 1);
    const Level* const second = levelAt(construction, 2);
    const bool numbers = second != nullptr;
    const MathText length = numbers ? lengthOfRadius(construction) : var("R");
    const std::vector<LetteredLevel> lettered = letteredLevels(2, length);
    const MathText b1 = indexed("b", 1);
    const MathText a1 = indexed("a", 1);
    return {
        "Диагоналът на квадрата е диаметърът на окръжността, " + multiplied("2", length) +
            ". По теоремата на Питагор " + multiplied("2", b1 + raised("2")) + " = " +
            fourRadiusSquared() + ", затова " +
            valued(b1 + " = " + lettered.at(0).side, numbers ? first : nullptr, Measure::side) +
            " и " +
            valued(a1 + " = " + b1 + raised("2") + " = " + multiplied("2", radiusSquared()),
                   numbers ? first : nullptr, Measure::area) +
            ".",
        "Вписаната в квадрата окръжност има за диаметър страната му: " +
            valued(indexed("r", 2) + " = " + b1 + " / 2 = " + lettered.at(1).circleRadius, second,
                   Measure::circleRadius) +
            ". Вписаният в нея квадрат има страна " +
            valued(indexed("b", 2) + " = " + multiplied(indexed("r", 2), notation::rootOfTwo) +
                       " = " + b1 + " / " + notation::rootOfTwo + " = " + lettered.at(1).side,
                   second, Measure::side) +
            ". Затова всеки следващ квадрат има половината от лицето на предишния: " + var("q") +
            " = " + notation::half + ".",
        "Лицата " + a1 + ", " + indexed("a", 2) + ", " + indexed("a", 3) + ", " +
            notation::ellipsis + " са безкрайно намаляваща геометрична прогресия, затова " +
            indexedByN("S") + " = " +
            multiplied(a1, MathText("(1") + notation::minus + var("q") + raised(var("n")) + ")") +
            " / (1" + notation::minus + var("q") + "), а сумата на всички лица е:",
    };
}

std::vector<MathText> stepLengths(const Construction& construction, int step)
{
    const Level* const counted = levelAt(construction, step);
    const LetteredLevel lettered =
        letteredLevels(step, counted != nullptr ? lengthOfRadius(construction) : var("R")).back();
    std::vector<MathText> lengths = {
        valued(indexed("r", step) + " = " + lettered.circleRadius, counted, Measure::circleRadius),
        valued(indexed("b", step) + " = " + lettered.side, counted, Measure::side),
        valued(indexed("a", step) + " = " + lettered.area, counted, Measure::area)};
    if (construction.stage == Stage::zero) {
        lengths.push_back(noSquares());
    }
    return lengths;
}

MathText noSquares()
{
    return "При " + var("R") + " = 0 няма квадрати: всяко лице и всяка сума са 0.";
}

MathText roundingRule()
{
    return "Програмата смята " + fourRadiusSquared() + " като " + programProduct(var("R")) +
           ", закръгля го до най-близкото цяло число, а ако то е по-голямо от " +
           numberText(largestWholeNumber) + ", съобщава за препълване.";
}

Construction constructionBeforePress(const WindowCaptions& captions, std::size_t radiusBoxLength)
{
    return {.stage = Stage::beforePress,
            .radiusBoxLength = radiusBoxLength,
            .reading = "Въведете радиуса и натиснете " + quoted(captions.calculate) + ".",
            .working = sumFormula(),
            .explanation = roundingRule()};
}

Construction constructionFor(const PressedWindow& window, int levels)
{
    const runtime::NumberReading read = runtime::readNumber(window.radiusText);
    Construction construction{.stage = Stage::numbers,
                              .radiusText = std::string(window.radiusText),
                              .radiusBoxLength = window.radiusBoxLength};
    try {
        construction.radius = runtime::valueOf(read.number);
    } catch (const runtime::Error&) {
        construction.stage = Stage::beyondReading;
        construction.reading = beyondReadingOf(window.radiusText);
        construction.notes = notesBeyondReading(window);
        construction.working = sumFormula();
        construction.outcome = Outcome::unreadable;
        construction.explanation = beyondReadingExplanation() + " " + areaKept(window);
        return construction;
    }
    const double radius = construction.radius;
    if (radius == 0.0) {
        construction.stage = Stage::zero;
    }
    construction.exactRadius = decimalOf(read.number);
    construction.reading = readingOf(window.radiusText, read, radius, construction.exactRadius);
    construction.notes = notesOf(window, read, radius, construction.exactRadius);
    construction.levels = levelsFor(radius, construction.exactRadius, levels);
    if (construction.exactRadius) {
        construction.exactLimit =
            product(product(*construction.exactRadius, *construction.exactRadius), 4u);
    }

    const ComputedAreaSum computed = computedAreaSum(radius);
    construction.computed = computed;
    construction.limit = std::isfinite(computed.product) ? quantityOf(computed.product)
                                                         : timesPowerOfTwo(squareOf(radius), 2);
    const Written limit = writtenLimit(construction);
    construction.working = sumFormula() + " = " +
                           (beyondDoublesDigits(construction)
                                ? doublesWorking(construction)
                                : programProduct(factor(radius)) + equalsSign(limit) + limit.text);
    construction.areaBoxNumber =
        computed.whole ? std::optional(computed.whole->value) : std::nullopt;
    construction.outcome = outcomeOf(computed.whole);
    construction.explanation =
        radiusReadAsZero(construction) || productUnderflows(construction)
            ? underflowExplanation(construction, window.captions)
            : explanationOf(computed, numberText(construction.limit), window.captions);
    if (computed.whole) {
        construction.announcement = construction.explanation;
    } else {
        construction.explanation += " " + areaKept(window);
    }
    return construction;
}

} // namespace zantovel::construction

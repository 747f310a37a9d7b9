#include "construction/sentences/working.h"

#include "construction/notation.h"
#include "construction/sentences/reading.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zantovel::construction {

namespace {

using notation::dot;
using runtime::largestWholeNumber;

// A number as a factor of a product: in brackets when it is negative or has a power of ten.
MathText factor(const MathText& text, bool negative)
{
    const bool raisedPart =
        std::any_of(text.runs().begin(), text.runs().end(),
                    [](const auto& run) { return run.position != MathText::Position::inLine; });
    return negative || raisedPart ? "(" + text + ")" : text;
}

// What the program makes whole: 4 · R² where its product is exactly that, as for most radii a
// pupil types; else its product, exactly as the double holds it or rounded where that is long;
// beyond every double, 4 · R² itself.
MathText productMadeWhole(const Construction& construction)
{
    if (construction.product.kind() == DoubleKind::special ||
        construction.exactLimit == construction.product.exact) {
        const Written limit = writtenLimit(construction);
        return fourRadiusSquared() + equalsSign(limit) + limit.text;
    }
    const Decimal& exact = construction.product.exact;
    const Written value = construction.product.isWhole() ? written(construction.limit, exact)
                                                         : writtenWithFraction(exact);
    return programProduct(var("R")) + equalsSign(value) + value.text;
}

// An overflow is reported before the area box is touched.
MathText areaKept(const Construction& construction)
{
    const WindowCaptions& captions = construction.captions;
    const MathText box = "Полето " + quoted(captions.area) + " не се променя";
    if (construction.areaText.empty()) {
        return box + " и остава празно.";
    }
    return box + ": в него остава " + quoted(construction.areaText) +
           " от предишното натискане на " + quoted(captions.calculate) + ".";
}

// How 4·R² became the area box's number, or why it became none.
MathText conversionExplained(const Construction& construction)
{
    const MathText value = productMadeWhole(construction);
    if (!construction.whole) {
        return beyondLargestWhole(value);
    }
    const double shown = construction.whole->value;
    switch (construction.whole->rounding) {
    case runtime::Rounding::none:
        return value + " е цяло число: в полето " + quoted(construction.captions.area) + " стои " +
               numberText(shown) + ".";
    case runtime::Rounding::toNearest:
        return value + " не е цяло число: закръгля се " + toNearestWhole() + ", " +
               numberText(shown) + ".";
    case runtime::Rounding::halfToEven:
        break;
    }
    return value + halfwayBetween(construction.product.value, shown) + ": закръгля се " +
           toEvenOfTheTwo() + ", " + numberText(shown) + ".";
}

// Where R or the product is read or rounded to 0 from what is not: the area box's 0 said so.
MathText underflowExplained(const Construction& construction)
{
    const bool radius = radiusReadAsZero(construction);
    const MathText small = radius ? var("R") : "Произведението " + programProduct(var("R"));
    const MathText held = radius ? "програмата смята с " + var("R") + " = 0"
                                 : MathText("програмата го закръглява до 0");
    return small + " е толкова близо до 0, че най-близкият до него double е 0: " + held +
           " и в полето " + quoted(construction.captions.area) + " стои 0.";
}

// (4 · R) · R with the doubles put in: their exact product, and the double it is rounded to
// where that is another.
MathText doublesWorking(const Construction& construction)
{
    const Decimal& exact = construction.exactProduct.value();
    const Written value = written(construction.limit, exact);
    const HeldDouble& radius = construction.radius;
    MathText text = programProduct(factor(numberText(radius), radius.value < 0)) +
                    equalsSign(value) + value.text;
    if (construction.product.exact != exact) {
        text += std::string(notation::arrow) + numberText(construction.product);
    }
    return text;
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

// a₁ + a₂ + … + aₙ
MathText termsOfSum(int step)
{
    MathText terms = indexed("a", 1);
    if (step > 3) {
        return terms + " + " + indexed("a", 2) + " + " + notation::ellipsis + " + " +
               indexed("a", step);
    }
    for (int n = 2; n <= step; ++n) {
        terms += " + " + indexed("a", n);
    }
    return terms;
}

} // namespace

Written written(const Level& level, Measure measure)
{
    const Measured value = measured(level, measure);
    return written(value.size, value.exact);
}

Written writtenRadius(const Construction& construction)
{
    return writtenSigned({construction.radius.value, construction.typedRadius});
}

Written writtenLimit(const Construction& construction)
{
    return written(construction.limit, construction.exactLimit);
}

MathText lengthOfRadius(const Construction& construction)
{
    return construction.stage == Stage::numbers && construction.radius.value < 0
               ? "|" + var("R") + "|"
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

MathText stepSum(const Construction& construction, int step)
{
    const Level* const counted = levelAt(construction, step);
    const Written sum = counted != nullptr ? written(*counted, Measure::partialSum)
                                           : Written{letteredLevels(step).back().partialSum};
    return var("n") + " = " + numberText(step) + ": " + indexed("S", step) + " = " +
           termsOfSum(step) + equalsSign(sum) + sum.text;
}

MathText noSquares()
{
    return "При " + var("R") + " = 0 няма квадрати: всяко лице и всяка сума са 0.";
}

MathText working(const Construction& construction)
{
    if (construction.stage == Stage::beforePress || construction.stage == Stage::beyondReading) {
        return sumFormula();
    }
    const Written limit = writtenLimit(construction);
    if (doublesDigitsLost(construction)) {
        // 4 · R² of the typed R, and apart from it what the program multiplies instead.
        const MathText typed =
            construction.exactLimit ? sumFormula() + equalsSign(limit) + limit.text : sumFormula();
        return typed + "; програмата смята " + doublesWorking(construction);
    }
    const Written radius = writtenRadius(construction);
    const MathText text =
        sumFormula() + " = " +
        programProduct(factor(radius.text,
                              isNegative({construction.radius.value, construction.typedRadius}))) +
        equalsSign(limit) + limit.text;
    // Beyond every double the program's product is infinity.
    return construction.product.kind() == DoubleKind::special
               ? text + notation::arrow + notation::infinity
               : text;
}

MathText explanation(const Construction& construction)
{
    switch (construction.stage) {
    case Stage::beforePress:
        return "Програмата смята " + fourRadiusSquared() + " като " + programProduct(var("R")) +
               ", закръгля го " + toNearestWhole() + ", а ако то е по-голямо от " +
               numberText(largestWholeNumber) + ", съобщава за препълване.";
    case Stage::beyondReading:
        return (construction.reading.negative ? "|" + var("R") + "|" : var("R")) +
               " е по-голямо от всяко число, което програмата може да прочете, затова тя "
               "съобщава за препълване. " +
               areaKept(construction);
    case Stage::zero:
    case Stage::numbers:
        break;
    }
    const MathText explained = radiusReadAsZero(construction) || productUnderflows(construction)
                                   ? underflowExplained(construction)
                                   : conversionExplained(construction);
    return construction.whole ? explained : explained + " " + areaKept(construction);
}

MathText announcement(const Construction& construction)
{
    const bool read = construction.stage == Stage::zero || construction.stage == Stage::numbers;
    return read && construction.whole ? explanation(construction) : MathText{};
}

MathText toNearestWhole()
{
    return "до най-близкото цяло число";
}

MathText toEvenOfTheTwo()
{
    return "към четното от двете";
}

MathText halfwayBetween(double product, double shown)
{
    // The other neighbour lies on the product's far side of the even one.
    const double below = product < shown ? shown - 1 : shown;
    return " е точно по средата между " + numberText(below) + " и " + numberText(below + 1);
}

MathText beyondLargestWhole(const MathText& value)
{
    return value + " е по-голямо от " + numberText(largestWholeNumber) +
           ", най-голямото цяло число от 32 бита със знак, от което програмата прави текста на "
           "полето, затова тя съобщава за препълване.";
}

} // namespace zantovel::construction

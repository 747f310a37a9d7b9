#include "construction/construction.h"

#include "construction/drawing.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <cmath>

namespace zantovel::construction {

namespace {

constexpr std::string_view openQuote = "\u201E";
constexpr std::string_view closeQuote = "\u201C";
constexpr std::string_view formula =
    "S = a\u2081 / (1 \u2212 q) = 2\u00B7R\u00B7R / (1 \u2212 \u00BD) = 4\u00B7R\u00B7R";

std::string quoted(std::string_view text)
{
    return std::string(openQuote) + std::string(text) + std::string(closeQuote);
}

// R as a factor of a product: in brackets when it is negative.
std::string factor(double radius)
{
    const std::string text = bulgarianNumber(radius);
    return radius < 0 ? "(" + text + ")" : text;
}

std::string readingOf(std::string_view text, double radius)
{
    const std::size_t length = runtime::leadingNumberLength(text);
    const std::string read = "R = " + bulgarianNumber(radius);
    if (text.empty()) {
        return "Полето за радиуса е празно: програмата чете " + read + ".";
    }
    if (length == 0) {
        return quoted(text) + " не започва с число: програмата чете " + read + ".";
    }
    if (length < text.size()) {
        return "От " + quoted(text) + " програмата чете само числото в началото: " + read + ".";
    }
    return read;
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

std::vector<Level> levelsFor(double radius, int count)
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
             .partialSum = times(timesPowerOfTwo(square, 2), 1.0 - std::ldexp(1.0, -n))});
    }
    return levels;
}

std::string explanationOf(Outcome outcome, const std::string& sum,
                          std::optional<std::int32_t> shown, double exact)
{
    const std::string value = "4\u00B7R\u00B7R = " + sum;
    switch (outcome) {
    case Outcome::whole:
        return value + " е цяло число: в полето " + quoted("Лице") + " стои " +
               bulgarianNumber(*shown) + ".";
    case Outcome::rounded:
        return value + " не е цяло число: закръгля се до най-близкото цяло, " +
               bulgarianNumber(*shown) + ".";
    case Outcome::tieToEven: {
        const double below = std::floor(exact);
        return value + " е точно по средата между " + bulgarianNumber(below) + " и " +
               bulgarianNumber(below + 1) + ": закръгля се към четното от двете, " +
               bulgarianNumber(*shown) + ".";
    }
    case Outcome::overflow:
        return value + " е по-голямо от " + bulgarianNumber(largestWholeNumber) +
               ", най-голямото цяло число, което програмата пази, затова тя съобщава за "
               "препълване.";
    case Outcome::unreadable:
        break;
    }
    return "R е по-голямо от всяко число, което програмата може да прочете, затова тя съобщава "
           "за препълване.";
}

// c · R·R / 2ᵏ in letters, a factor of 1 left out: "7·R·R / 2", "R·R", "2·R·R" (k = −1).
std::string squareOfRadiusTimes(std::uint64_t factor, int powerOfTwo)
{
    if (powerOfTwo < 0) {
        factor <<= -powerOfTwo;
    }
    std::string text = factor == 1 ? "R\u00B7R" : std::to_string(factor) + "\u00B7R\u00B7R";
    if (powerOfTwo > 0) {
        text += " / " + std::to_string(std::uint64_t{1} << powerOfTwo);
    }
    return text;
}

std::string squaresCounted(int step)
{
    return step == 1 ? "първият квадрат" : "първите " + std::to_string(step) + " квадрата";
}

} // namespace

std::vector<LetteredLevel> letteredLevels(int levels)
{
    std::vector<LetteredLevel> lettered;
    for (int n = 1; n <= levels; ++n) {
        // bₙ = R·√2 / (√2)ⁿ⁻¹: R·√2, R, R·√2 / 2, R / 2, …
        const int halvings = (n - 1) / 2;
        const std::string side = n % 2 == 1 ? "R\u00B7\u221A2" : "R";
        // aₙ = 2·R·R / 2ⁿ⁻¹ and Sₙ = (2ⁿ − 1)·R·R / 2ⁿ⁻², in lowest terms.
        lettered.push_back(
            {.n = n,
             .side = halvings == 0 ? side : side + " / " + std::to_string(1 << halvings),
             .area = squareOfRadiusTimes(1, n - 2),
             .partialSum = squareOfRadiusTimes((std::uint64_t{1} << n) - 1, n - 2)});
    }
    return lettered;
}

std::string_view sumFormula() noexcept
{
    return formula;
}

std::string_view roundingRule() noexcept
{
    return "Програмата закръгля 4\u00B7R\u00B7R до най-близкото цяло число, а ако то е "
           "по-голямо от 2\u2009147\u2009483\u2009647, съобщава за препълване.";
}

std::string subscript(int number)
{
    constexpr std::string_view digits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                           "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    std::string text;
    for (const char digit : std::to_string(number)) {
        text += digits[digit - '0'];
    }
    return text;
}

std::string drawingDescription(const Construction* construction, int levels, int step)
{
    const std::string count = std::to_string(levels) + " квадрата и " + std::to_string(levels) +
                              " окръжности; " + (step == 1 ? "отбелязан е " : "отбелязани са ") +
                              squaresCounted(step);
    if (construction == nullptr || construction->levels.size() < static_cast<std::size_t>(step)) {
        return "Окръжност с радиус R, вписан в нея квадрат със страна b, вписана в квадрата "
               "окръжност с радиус r и така нататък: " +
               count + ".";
    }
    const Level& counted = construction->levels.at(static_cast<std::size_t>(step - 1));
    return "Окръжност с радиус R = " + bulgarianNumber(construction->radius) +
           " и вписани в нея един в друг " + count + ", сумата на лицата е S" + subscript(step) +
           " = " + bulgarianNumber(counted.partialSum) + ".";
}

Construction constructionFor(std::string_view radiusText, int levels)
{
    Construction construction{.radiusText = std::string(radiusText)};
    try {
        construction.radius = runtime::leadingNumber(radiusText);
    } catch (const runtime::Error&) {
        construction.reading = quoted(radiusText) + " започва с число, по-голямо от всяко, "
                                                    "което програмата може да прочете.";
        construction.working = std::string(formula);
        construction.outcome = Outcome::unreadable;
        construction.explanation = explanationOf(Outcome::unreadable, {}, std::nullopt, 0.0);
        return construction;
    }
    const double radius = construction.radius;
    construction.reading = readingOf(radiusText, radius);
    construction.levels = levelsFor(radius, levels);

    // As the area sum computes it: (4 × R) × R.
    const double exact = runtime::multiply(runtime::multiply(4, radius), radius);
    construction.limit =
        std::isfinite(exact) ? quantityOf(exact) : timesPowerOfTwo(squareOf(radius), 2);
    const std::string sum = bulgarianNumber(construction.limit);
    construction.working = std::string(formula) + " = 4 \u00B7 " + factor(radius) + " \u00B7 " +
                           factor(radius) + " = " + sum;
    try {
        construction.shown = runtime::toInt32(exact);
        construction.outcome = exact == std::floor(exact)                    ? Outcome::whole
                               : std::fabs(exact - std::floor(exact)) == 0.5 ? Outcome::tieToEven
                                                                             : Outcome::rounded;
    } catch (const runtime::Error&) {
        construction.outcome = Outcome::overflow;
    }
    construction.explanation = explanationOf(construction.outcome, sum, construction.shown, exact);
    return construction;
}

} // namespace zantovel::construction

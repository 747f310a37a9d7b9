#include "construction/construction.h"

#include "area_sum/area_sum.h"
#include "construction/drawing.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zantovel::construction {

namespace {

using runtime::largestWholeNumber;

constexpr char dot[] = " \u00B7 "; // one spacing for every product
constexpr char minusSign[] = "\u2212";

MathText quoted(const MathText& text)
{
    return "\u201E" + text + "\u201C";
}

MathText radiusSquared()
{
    return var("R") + raised("2");
}

MathText half()
{
    return "\u00BD";
}

// S = a₁ / (1 − q) = 2 · R² / (1 − ½) = 4 · R²
MathText formula()
{
    return var("S") + " = " + indexed("a", 1) + " / (1 " + minusSign + " " + var("q") + ") = 2" +
           dot + radiusSquared() + " / (1 " + minusSign + " " + half() + ") = 4" + dot +
           radiusSquared();
}

// A number read from the text: exactly where the text gives its decimal, as it mostly does.
Written writtenSigned(double value, const std::optional<Decimal>& exact)
{
    Written shown = written(quantityOf(value), exact);
    if (value < 0) {
        shown.text = MathText(minusSign) + shown.text;
    }
    return shown;
}

MathText isRead(double radius, const std::optional<Decimal>& exact)
{
    const Written value = writtenSigned(radius, exact);
    return var("R") + equalsSign(value) + value.text;
}

// R as a factor of a product: in brackets when it is negative or has a power of ten.
MathText factor(double radius)
{
    const MathText text = numberText(radius);
    const bool raisedPart =
        std::any_of(text.runs().begin(), text.runs().end(),
                    [](const auto& run) { return run.position != MathText::Position::inLine; });
    return radius < 0 || raisedPart ? "(" + text + ")" : text;
}

bool allBlanks(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), runtime::isBlank);
}

// "интервала" for one blank, "3 интервала" for more.
std::string blanksCounted(std::string_view blanks)
{
    return blanks.size() == 1 ? "интервала" : std::to_string(blanks.size()) + " интервала";
}

// Which R the program reads from the text and what of the text it leaves out, as it is.
MathText readingOf(std::string_view text, const runtime::LeadingNumberText& read, double radius,
                   const std::optional<Decimal>& exact)
{
    const MathText value = isRead(radius, exact);
    if (text.empty()) {
        return "Полето за радиуса е празно: програмата чете " + value + ".";
    }
    if (read.number.empty()) {
        return quoted(text) + " не започва с число: програмата чете " + value + ".";
    }
    if (read.blanks.empty() && read.rest.empty()) {
        return value;
    }
    MathText leftOut;
    if (!read.blanks.empty()) {
        leftOut = "прескача " + blanksCounted(read.blanks) + " пред числото";
    }
    if (!read.rest.empty()) {
        leftOut += leftOut.empty() ? "" : " и ";
        leftOut += "пропуска " +
                   (allBlanks(read.rest) ? MathText(blanksCounted(read.rest)) : quoted(read.rest)) +
                   (read.blanks.empty() ? " след числото" : " след него");
    }
    return "От " + quoted(text) + " програмата чете " + value + ": " + leftOut + ".";
}

// A decimal comma ends the number: "0,5" reads 0. What to type instead.
std::optional<MathText> commaNote(const runtime::LeadingNumberText& read)
{
    const std::string_view rest = read.rest;
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    if (read.number.find_first_of(".eE") != std::string_view::npos || rest.size() < 2 ||
        rest[0] != ',' || !isDigit(rest[1])) {
        return std::nullopt;
    }
    const std::size_t digits =
        std::find_if_not(rest.begin() + 1, rest.end(), isDigit) - (rest.begin() + 1);
    const std::string pointed =
        std::string(read.number) + "." + std::string(rest.substr(1, digits));
    try {
        return "Програмата чете десетична точка, а не запетая: за " +
               isRead(runtime::leadingNumber(pointed), decimalOf(pointed)) + " въведете " +
               quoted(pointed) + ".";
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// "3E4" means 3 · 10⁴.
std::optional<MathText> exponentNote(const runtime::LeadingNumberText& read, double radius)
{
    if (read.exponentAt == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view power = read.number.substr(read.exponentAt + 1);
    if (!power.empty() && power.front() == '+') {
        power.remove_prefix(1);
    }
    int exponent = 0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (error != std::errc{} || end != power.data() + power.size()) {
        return std::nullopt;
    }
    try {
        const std::string_view mantissa = read.number.substr(0, read.exponentAt);
        const Written value = writtenSigned(radius, decimalOf(read.number));
        return quoted(read.number) + " означава " +
               writtenSigned(runtime::leadingNumber(mantissa), decimalOf(mantissa)).text + dot +
               "10" + raised(exponentText(exponent)) + equalsSign(value) + value.text + ".";
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// Characters, not bytes: the box counts what the user typed.
std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::optional<MathText> fullBoxNote(const PressedWindow& window)
{
    if (window.radiusBoxLength == 0 || characterCount(window.radiusText) < window.radiusBoxLength) {
        return std::nullopt;
    }
    return MathText("Полето за радиуса побира най-много " + std::to_string(window.radiusBoxLength) +
                    " знака.");
}

std::vector<MathText> notesOf(const PressedWindow& window, const runtime::LeadingNumberText& read,
                              double radius)
{
    std::vector<MathText> notes;
    for (std::optional<MathText> note :
         {commaNote(read), exponentNote(read, radius), fullBoxNote(window)}) {
        if (note) {
            notes.push_back(std::move(*note));
        }
    }
    return notes;
}

// An overflow is reported before the area box is touched.
MathText areaKept(const PressedWindow& window)
{
    const MathText box = "Полето " + quoted(window.captions.area) + " не се променя";
    if (window.areaText.empty()) {
        return box + " и остава празно.";
    }
    return box + ": в него остава " + quoted(window.areaText) + ", от предишното натискане на " +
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
    const bool zero = radius->digits.empty();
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

MathText explanationOf(Outcome outcome, const MathText& sum, std::optional<std::int32_t> shown,
                       double exact, const WindowCaptions& captions)
{
    const MathText value = "4" + MathText(dot) + radiusSquared() + " = " + sum;
    switch (outcome) {
    case Outcome::whole:
        return value + " е цяло число: в полето " + quoted(captions.area) + " стои " +
               numberText(*shown) + ".";
    case Outcome::rounded:
        return value + " не е цяло число: закръгля се до най-близкото цяло, " + numberText(*shown) +
               ".";
    case Outcome::tieToEven: {
        const double below = std::floor(exact);
        return value + " е точно по средата между " + numberText(below) + " и " +
               numberText(below + 1) + ": закръгля се към четното от двете, " + numberText(*shown) +
               ".";
    }
    case Outcome::overflow:
        return value + " е по-голямо от " + numberText(largestWholeNumber) +
               ", най-голямото цяло число, което програмата пази, затова тя съобщава за "
               "препълване.";
    case Outcome::unreadable:
        break;
    }
    return var("R") + " е по-голямо от всяко число, което програмата може да прочете, затова тя "
                      "съобщава за препълване.";
}

// c · R² / 2ᵏ in letters, a factor of 1 left out: "7 · R² / 2", "R²", "2 · R²" (k = −1).
MathText squareOfRadiusTimes(std::uint64_t factor, int powerOfTwo)
{
    if (powerOfTwo < 0) {
        factor <<= -powerOfTwo;
    }
    MathText text = factor == 1 ? radiusSquared() : std::to_string(factor) + dot + radiusSquared();
    if (powerOfTwo > 0) {
        text += " / " + std::to_string(std::uint64_t{1} << powerOfTwo);
    }
    return text;
}

std::string squaresCounted(int step)
{
    return step == 1 ? "първият квадрат" : "първите " + std::to_string(step) + " квадрата";
}

bool hasLevels(const Construction* construction, int step)
{
    return construction != nullptr && construction->levels.size() >= 2 &&
           construction->levels.size() >= static_cast<std::size_t>(step);
}

// "b₁ = R · √2", and its value where there is one: "b₁ = R · √2 ≈ 3,53553".
MathText valued(const MathText& letters, const Level* level, Measure measure)
{
    if (level == nullptr) {
        return letters;
    }
    const Written value = written(*level, measure);
    return letters + equalsSign(value) + value.text;
}

} // namespace

std::vector<LetteredLevel> letteredLevels(int levels, const MathText& length)
{
    // A length over a power of two: "R", "R / 2", "R · √2 / 4".
    const auto over = [](const MathText& text, int halvings) {
        return halvings == 0 ? text : text + " / " + std::to_string(1 << halvings);
    };
    const MathText rooted = length + dot + "\u221A2";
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

Written written(const Level& level, Measure measure)
{
    switch (measure) {
    case Measure::circleRadius:
        return written(level.circleRadius, level.exact.circleRadius);
    case Measure::side:
        return written(level.side, level.exact.side);
    case Measure::area:
        return written(level.area, level.exact.area);
    case Measure::partialSum:
        break;
    }
    return written(level.partialSum, level.exact.partialSum);
}

Written writtenRadius(const Construction& construction)
{
    return writtenSigned(construction.radius, construction.exactRadius);
}

Written writtenLimit(const Construction& construction)
{
    return written(construction.limit, construction.exactLimit);
}

MathText lengthOfRadius(const Construction* construction)
{
    return construction != nullptr && construction->radius < 0 ? "|" + var("R") + "|" : var("R");
}

MathText indexed(std::string_view name, int index)
{
    return var(name, std::to_string(index));
}

MathText indexedByN(std::string_view name)
{
    return var(name, var("n"));
}

std::vector<MathText> derivation(const Construction* construction)
{
    const bool numbers = hasLevels(construction, 2);
    const std::vector<LetteredLevel> lettered =
        letteredLevels(2, lengthOfRadius(numbers ? construction : nullptr));
    const Level* const first = numbers ? &construction->levels.at(0) : nullptr;
    const Level* const second = numbers ? &construction->levels.at(1) : nullptr;
    const MathText b1 = indexed("b", 1);
    const MathText a1 = indexed("a", 1);
    return {
        "Диагоналът на квадрата е диаметърът на окръжността, 2" + MathText(dot) + var("R") +
            ". По теоремата на Питагор 2" + dot + b1 + raised("2") + " = 4" + dot +
            radiusSquared() + ", затова " +
            valued(b1 + " = " + lettered.at(0).side, first, Measure::side) + " и " +
            valued(a1 + " = " + b1 + raised("2") + " = 2" + dot + radiusSquared(), first,
                   Measure::area) +
            ".",
        "Вписаната в квадрата окръжност има за диаметър страната му: " +
            valued(indexed("r", 2) + " = " + b1 + " / 2 = " + lettered.at(1).circleRadius, second,
                   Measure::circleRadius) +
            ". Затова всеки следващ квадрат има половината от лицето на предишния: " + var("q") +
            " = " + half() + ".",
        "Лицата " + a1 + ", " + indexed("a", 2) + ", " + indexed("a", 3) +
            ", \u2026 са безкрайна намаляваща геометрична прогресия, затова " + indexedByN("S") +
            " = " + a1 + dot + "(1 " + minusSign + " " + var("q") + raised(var("n")) + ") / (1 " +
            minusSign + " " + var("q") + "), а сумата на всички лица е:",
    };
}

std::vector<MathText> stepLengths(const Construction* construction, int step)
{
    const bool numbers = hasLevels(construction, step);
    const Level* const counted = numbers ? &construction->levels.at(step - 1) : nullptr;
    const LetteredLevel lettered =
        letteredLevels(step, lengthOfRadius(numbers ? construction : nullptr)).back();
    return {
        valued(indexed("r", step) + " = " + lettered.circleRadius, counted, Measure::circleRadius),
        valued(indexed("b", step) + " = " + lettered.side, counted, Measure::side),
        valued(indexed("a", step) + " = " + lettered.area, counted, Measure::area)};
}

MathText sumFormula()
{
    return formula();
}

MathText roundingRule()
{
    return "Програмата смята 4" + MathText(dot) + radiusSquared() + " като (4" + dot + var("R") +
           ")" + dot + var("R") +
           ", закръгля го до най-близкото цяло число, а ако то е "
           "по-голямо от " +
           numberText(largestWholeNumber) + ", съобщава за препълване.";
}

std::string drawingDescription(const Construction* construction, int levels, int step)
{
    // Each level is a circle and its square; the outer circle is the first level's.
    const auto count = [&](int circles) {
        return std::to_string(levels) + " квадрата и " + std::to_string(circles) + " окръжности; " +
               (step == 1 ? "отбелязан е " : "отбелязани са ") + squaresCounted(step);
    };
    if (construction == nullptr || construction->levels.size() < static_cast<std::size_t>(step)) {
        return "Окръжност с радиус R, вписан в нея квадрат със страна b\u2081, вписана в квадрата "
               "окръжност с радиус r\u2082 и така нататък: " +
               count(levels) + ".";
    }
    const Level& counted = construction->levels.at(static_cast<std::size_t>(step - 1));
    const Written radius = writtenRadius(*construction);
    const Written sum = written(counted, Measure::partialSum);
    return plainText("Окръжност с радиус " + var("R") + equalsSign(radius) + radius.text +
                     " и вписани в нея един в друг " + count(levels - 1) + ", сумата на лицата е " +
                     indexed("S", step) + equalsSign(sum) + sum.text + ".");
}

Construction constructionFor(const PressedWindow& window, int levels)
{
    const std::string_view radiusText = window.radiusText;
    Construction construction{.radiusText = std::string(radiusText)};
    const runtime::LeadingNumberText read = runtime::leadingNumberText(radiusText);
    try {
        construction.radius = runtime::leadingNumber(radiusText);
    } catch (const runtime::Error&) {
        construction.reading = quoted(radiusText) + " започва с число, по-голямо от всяко, "
                                                    "което програмата може да прочете.";
        if (std::optional<MathText> note = fullBoxNote(window)) {
            construction.notes.push_back(std::move(*note));
        }
        construction.working = formula();
        construction.outcome = Outcome::unreadable;
        construction.explanation =
            explanationOf(Outcome::unreadable, {}, std::nullopt, 0.0, window.captions) + " " +
            areaKept(window);
        return construction;
    }
    const double radius = construction.radius;
    // A text that begins with no number reads 0, exactly.
    construction.exactRadius = read.number.empty() ? Decimal{} : decimalOf(read.number);
    construction.reading = readingOf(radiusText, read, radius, construction.exactRadius);
    construction.notes = notesOf(window, read, radius);
    construction.levels = levelsFor(radius, construction.exactRadius, levels);
    if (construction.exactRadius) {
        construction.exactLimit =
            product(product(*construction.exactRadius, *construction.exactRadius), 4u);
    }

    const ComputedAreaSum computed = computedAreaSum(radius);
    const double exact = computed.product;
    construction.limit =
        std::isfinite(exact) ? quantityOf(exact) : timesPowerOfTwo(squareOf(radius), 2);
    const MathText sum = numberText(construction.limit);
    const Written limit = writtenLimit(construction);
    construction.working = formula() + " = (4" + dot + factor(radius) + ")" + dot + factor(radius) +
                           equalsSign(limit) + limit.text;
    construction.areaBoxNumber = computed.whole;
    construction.outcome = !computed.whole                               ? Outcome::overflow
                           : exact == std::floor(exact)                  ? Outcome::whole
                           : std::fabs(exact - std::floor(exact)) == 0.5 ? Outcome::tieToEven
                                                                         : Outcome::rounded;
    construction.explanation = explanationOf(construction.outcome, sum, construction.areaBoxNumber,
                                             exact, window.captions);
    if (construction.outcome == Outcome::overflow) {
        construction.explanation += " " + areaKept(window);
    }
    return construction;
}

} // namespace zantovel::construction

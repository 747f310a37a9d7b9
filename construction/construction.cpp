#include "construction/construction.h"

#include "construction/drawing.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <charconv>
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
std::string readingOf(std::string_view text, const runtime::LeadingNumberText& read, double radius)
{
    const std::string value = "R = " + bulgarianNumber(radius);
    if (text.empty()) {
        return "Полето за радиуса е празно: програмата чете " + value + ".";
    }
    if (read.number.empty()) {
        return quoted(text) + " не започва с число: програмата чете " + value + ".";
    }
    if (read.blanks.empty() && read.rest.empty()) {
        return value;
    }
    std::string leftOut;
    if (!read.blanks.empty()) {
        leftOut = "прескача " + blanksCounted(read.blanks) + " пред числото";
    }
    if (!read.rest.empty()) {
        leftOut += leftOut.empty() ? "" : " и ";
        leftOut += "пропуска " +
                   (allBlanks(read.rest) ? blanksCounted(read.rest) : quoted(read.rest)) +
                   (read.blanks.empty() ? " след числото" : " след него");
    }
    return "От " + quoted(text) + " програмата чете " + value + ": " + leftOut + ".";
}

// A decimal comma ends the number: "0,5" reads 0. What to type instead.
std::optional<std::string> commaNote(const runtime::LeadingNumberText& read)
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
        return "Програмата чете десетична точка, а не запетая: за R = " +
               bulgarianNumber(runtime::leadingNumber(pointed)) + " въведете " + quoted(pointed) +
               ".";
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// "3E4" means 3 · 10⁴.
std::optional<std::string> exponentNote(const runtime::LeadingNumberText& read, double radius)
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
        const double mantissa = runtime::leadingNumber(read.number.substr(0, read.exponentAt));
        return quoted(read.number) + " означава " + bulgarianNumber(mantissa) + " \u00B7 10" +
               superscript(exponent) + " = " + bulgarianNumber(radius) + ".";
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

std::optional<std::string> fullBoxNote(const PressedWindow& window)
{
    if (window.radiusBoxLength == 0 || characterCount(window.radiusText) < window.radiusBoxLength) {
        return std::nullopt;
    }
    return "Полето за радиуса побира най-много " + std::to_string(window.radiusBoxLength) +
           " знака.";
}

std::vector<std::string> notesOf(const PressedWindow& window,
                                 const runtime::LeadingNumberText& read, double radius)
{
    std::vector<std::string> notes;
    for (std::optional<std::string> note :
         {commaNote(read), exponentNote(read, radius), fullBoxNote(window)}) {
        if (note) {
            notes.push_back(std::move(*note));
        }
    }
    return notes;
}

// An overflow is reported before the area box is touched.
std::string areaKept(std::string_view areaText)
{
    if (areaText.empty()) {
        return "Полето " + quoted("Лице") + " не се променя и остава празно.";
    }
    return "Полето " + quoted("Лице") + " не се променя: в него остава " + quoted(areaText) +
           ", от предишното натискане на " + quoted("Изчисли") + ".";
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

std::vector<LetteredLevel> letteredLevels(int levels, std::string_view length)
{
    // A length over a power of two: "R", "R / 2", "R·√2 / 4".
    const auto over = [](const std::string& text, int halvings) {
        return halvings == 0 ? text : text + " / " + std::to_string(1 << halvings);
    };
    const std::string rooted = std::string(length) + "\u00B7\u221A2";
    std::vector<LetteredLevel> lettered;
    for (int n = 1; n <= levels; ++n) {
        // rₙ = R / (√2)ⁿ⁻¹: R, R·√2 / 2, R / 2, …; bₙ = rₙ·√2: R·√2, R, R·√2 / 2, R / 2, …
        const bool odd = n % 2 == 1;
        // aₙ = 2·R·R / 2ⁿ⁻¹ and Sₙ = (2ⁿ − 1)·R·R / 2ⁿ⁻², in lowest terms.
        lettered.push_back(
            {.n = n,
             .circleRadius = odd ? over(std::string(length), (n - 1) / 2) : over(rooted, n / 2),
             .side = over(odd ? rooted : std::string(length), (n - 1) / 2),
             .area = squareOfRadiusTimes(1, n - 2),
             .partialSum = squareOfRadiusTimes((std::uint64_t{1} << n) - 1, n - 2)});
    }
    return lettered;
}

namespace {

bool hasLevels(const Construction* construction, int step)
{
    return construction != nullptr && construction->levels.size() >= 2 &&
           construction->levels.size() >= static_cast<std::size_t>(step);
}

// Lengths are of a negative R's size.
std::string_view lengthName(const Construction* construction, int step)
{
    return hasLevels(construction, step) && construction->radius < 0 ? "|R|" : "R";
}

// "b₁ = R·√2", and its value where there is one.
std::string valued(const std::string& letters, const Level* level, Quantity Level::*member)
{
    return level != nullptr ? letters + " = " + bulgarianNumber(level->*member) : letters;
}

} // namespace

std::vector<std::string> derivation(const Construction* construction)
{
    const bool numbers = hasLevels(construction, 2);
    const std::vector<LetteredLevel> lettered = letteredLevels(2, lengthName(construction, 2));
    const Level* const first = numbers ? &construction->levels.at(0) : nullptr;
    const Level* const second = numbers ? &construction->levels.at(1) : nullptr;
    return {
        "Диагоналът на квадрата е диаметърът на окръжността, 2\u00B7R. По теоремата на Питагор "
        "2\u00B7b\u2081\u00B7b\u2081 = 4\u00B7R\u00B7R, затова " +
            valued("b\u2081 = " + lettered.at(0).side, first, &Level::side) + " и " +
            valued("a\u2081 = b\u2081\u00B7b\u2081 = 2\u00B7R\u00B7R", first, &Level::area) + ".",
        "Вписаната в квадрата окръжност има за диаметър страната му: " +
            valued("r\u2082 = b\u2081 / 2 = " + lettered.at(1).circleRadius, second,
                   &Level::circleRadius) +
            ". Затова всеки следващ квадрат има половината от лицето на предишния: q = \u00BD.",
        "Лицата a\u2081, a\u2082, a\u2083, \u2026 са безкрайна намаляваща геометрична прогресия, "
        "затова S\u2099 = a\u2081\u00B7(1 \u2212 q\u207F) / (1 \u2212 q), а сумата на всички "
        "лица е:",
    };
}

std::vector<std::string> stepLengths(const Construction* construction, int step)
{
    const Level* const counted =
        hasLevels(construction, step) ? &construction->levels.at(step - 1) : nullptr;
    const LetteredLevel lettered = letteredLevels(step, lengthName(construction, step)).back();
    const std::string n = subscript(step);
    return {valued("r" + n + " = " + lettered.circleRadius, counted, &Level::circleRadius),
            valued("b" + n + " = " + lettered.side, counted, &Level::side),
            valued("a" + n + " = " + lettered.area, counted, &Level::area)};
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
    return "Окръжност с радиус R = " + bulgarianNumber(construction->radius) +
           " и вписани в нея един в друг " + count(levels - 1) + ", сумата на лицата е S" +
           subscript(step) + " = " + bulgarianNumber(counted.partialSum) + ".";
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
        if (std::optional<std::string> note = fullBoxNote(window)) {
            construction.notes.push_back(std::move(*note));
        }
        construction.working = std::string(formula);
        construction.outcome = Outcome::unreadable;
        construction.explanation = explanationOf(Outcome::unreadable, {}, std::nullopt, 0.0) + " " +
                                   areaKept(window.areaText);
        return construction;
    }
    const double radius = construction.radius;
    construction.reading = readingOf(radiusText, read, radius);
    construction.notes = notesOf(window, read, radius);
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
    if (construction.outcome == Outcome::overflow) {
        construction.explanation += " " + areaKept(window.areaText);
    }
    return construction;
}

} // namespace zantovel::construction

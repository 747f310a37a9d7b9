#include "construction/informatics.h"

#include "area_sum/area_sum.h"
#include "construction/binary.h"
#include "construction/bulgarian_numbers.h"
#include "construction/notation.h"
#include "construction/quantity.h"
#include "construction/reading.h"
#include "construction/sentences.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace zantovel::construction {

namespace {

using runtime::largestWholeNumber;

constexpr int wholeNumberBitCount = 32;
constexpr int fractionGroup = 4;
constexpr int byteBits = 8;

MathText twoToThe(const MathText& exponent)
{
    return power("2", exponent);
}

MathText signMeaning(bool negative)
{
    return negative ? "1: отрицателно" : "0: положително";
}

// Every digit of the value's magnitude with its sign.
MathText exactly(double value)
{
    // decimalOf gives only the magnitude, so the sign is read from the bits and passed beside it.
    return everyDigitText(std::signbit(value), decimalOf(value));
}

MathText shortest(double value)
{
    // A zero gets no minus here, even with its sign bit set.
    return exactText(std::signbit(value) && value != 0.0, shortestDecimal(value));
}

// R as a binary number: 1,0011…₂ · 2⁻²; the fraction's trailing zeros left out.
MathText binaryForm(const DoubleFields& fields)
{
    // The groups are joined again because the zeros to drop may run across several of them. For
    // 2.5 the fraction is 01 followed by zeros, and the result is 1,01₂ · 2¹.
    std::string fraction;
    for (const std::string& group : bitGroups(fields.fraction, fractionFieldBits, fractionGroup)) {
        fraction += group;
    }
    const std::size_t last = fraction.find_last_not_of('0');
    // A fraction of zeros alone keeps one of them, so that a power of two reads 1,0 and not a bare
    // comma.
    fraction.erase(last == std::string::npos ? 1 : last + 1);
    // A line may break after each eighth digit.
    constexpr std::size_t breakEvery = 8;
    // From the back, so that a break already inserted does not shift the places still to come.
    // Sixteen digits get one break, after the eighth: the place at the very end is skipped.
    for (std::size_t at = fraction.size() - fraction.size() % breakEvery; at > 0;
         at -= breakEvery) {
        if (at < fraction.size()) {
            fraction.insert(at, notation::breakHere);
        }
    }
    // Only a normal double has the leading one that its bits do not store.
    const std::string leading = kindOf(fields) == DoubleKind::normal ? "1," : "0,";
    const MathText digits = leading + fraction + std::string(notation::binary);
    return withSign(fields.negative,
                    digits + notation::dot + twoToThe(exponentText(powerOfTwo(fields))));
}

MathText exponentMeaning(const DoubleFields& fields)
{
    switch (kindOf(fields)) {
    case DoubleKind::zero:
        return "0, и дробната част 0: нулата";
    case DoubleKind::subnormal:
        return "0: множител " + twoToThe(exponentText(powerOfTwo(fields))) + ", без водеща единица";
    case DoubleKind::normal:
        break;
    case DoubleKind::special:
        return "само единици: безкрайност";
    }
    return MathText(std::to_string(fields.exponent)) + notation::minus +
           std::to_string(exponentBias) + " = " + exponentText(powerOfTwo(fields)) + ": множител " +
           twoToThe(exponentText(powerOfTwo(fields)));
}

// held() keeps the first sentence, which names the three fields, and sets the bit table after it.
// Another sentence put in front would end up above the table instead.
InformaticsStep heldBeforePress()
{
    return {.heading = "Как програмата пази R",
            .sentences = {
                "Програмата пази " + var("R") +
                    " като число с плаваща запетая от 64 бита (double): 1 бит за знака, 11 за "
                    "порядъка и 52 за дробната част.",
                "Такова число е 1,дробна част" + MathText(notation::binary) + notation::dot +
                    twoToThe(var("e")) + ", където " + var("e") + " е порядъкът минус " +
                    std::to_string(exponentBias) +
                    ". Повечето десетични дроби, като 0,3, нямат точен двоичен запис: програмата "
                    "пази най-близкия до тях double.",
            }};
}

// 4 · (R · R) и R · R · 4: the product's other orders.
MathText otherOrders()
{
    const MathText square = multiplied(var("R"), var("R"));
    return multiplied("4", "(" + square + ")") + " и " + multiplied(square, "4");
}

// The factor 4 rounds nothing, so the order of the products does not matter.
MathText everyOrderTheSame()
{
    return programProduct(var("R")) + ", " + otherOrders() + " дават един и същ double.";
}

// multiplied() reuses only the heading and writes its own sentences for the R at hand.
InformaticsStep productBeforePress()
{
    return {.heading = "Как програмата умножава",
            .sentences = {
                "Умножението по 4 мести двоичната запетая с две места: дробната част остава, "
                "порядъкът расте с 2. Затова " +
                    everyOrderTheSame(),
                "Точното произведение на два double обикновено не е double: програмата го "
                "закръглява до най-близкия, с 53 двоични цифри.",
            }};
}

// Said both before the press and after it, by wholeBeforePress and madeWhole, so the rule is
// worded in one place.
MathText roundingRuleInWords()
{
    return "Правилото: до най-близкото цяло число; точно по средата — към четното от двете.";
}

InformaticsStep wholeBeforePress()
{
    return {.heading = "Как програмата прави цялото число", .sentences = {roundingRuleInWords()}};
}

MathText largestInBits()
{
    return "Най-голямото цяло число от 32 бита със знак е " + twoToThe("31") + notation::minus +
           "1 = " + numberText(largestWholeNumber) + ": 0 и 31 единици.";
}

MathText largestRadiusSentence(std::size_t radiusBoxLength)
{
    MathText sentence = "Най-големият double " + var("R") + ", чиято сума полето още приема, е " +
                        exactText(false, shortestDecimal(largestRadiusTaken)) +
                        " (при следващия double произведението се закръглява до " + twoToThe("31") +
                        " и препълва)";
    if (const std::optional<std::string> typed = largestTypedRadius(radiusBoxLength)) {
        const runtime::NumberReading read = runtime::readNumber(*typed);
        const Written value = writtenSigned(runtime::valueOf(read.number), decimalOf(read.number));
        sentence += "; най-голямото, което " + charactersText(radiusBoxLength) +
                    (radiusBoxLength == 1 ? " побира" : " побират") + ", е " + quoted(*typed) +
                    equalsSign(value) + value.text;
    }
    return sentence + ".";
}

InformaticsStep bitsBeforePress(std::size_t radiusBoxLength)
{
    return {.heading = "Цялото число в 32 бита",
            .sentences = {"Полето показва цяло число от 32 бита със знак, в допълнителен код: "
                          "водещият бит е знакът и отрицателните числа започват с 1.",
                          largestInBits(), largestRadiusSentence(radiusBoxLength)}};
}

// Whether a product may fall halfway, as far as the radius box lets one tell.
MathText halfwaysOfBox(std::size_t radiusBoxLength)
{
    if (radiusBoxLength == 0 || radiusBoxLength > longestRadiusWithoutHalfway) {
        return "Произведение точно по средата се пада рядко.";
    }
    return "Произведение точно по средата не дава никой радиус от " +
           charactersText(radiusBoxLength) + ".";
}

// 1. How R is held.
InformaticsStep held(const Construction& construction)
{
    const double radius = construction.radius;
    const DoubleFields fields = fieldsOf(radius);
    const bool negativeZero = radius == 0.0 && fields.negative;
    // "-0" is read as the zero with the sign bit set, which only the bits show.
    MathText written = writtenSigned(radius, construction.exactRadius).text;
    if (negativeZero) {
        written = withSign(true, written);
    }
    InformaticsStep step = heldBeforePress();
    step.sentences.resize(1);
    step.bits = doubleTable(var("R") + " = " + written + " в 64 бита", radius);
    if (negativeZero) {
        step.sentences.push_back(
            "Порядъкът и дробната част са само нули, а знакът е 1: този модел е отрицателната "
            "нула, " +
            withSign(true, "0") + ". Произведението й е 0.");
    } else if (radius == 0.0) {
        step.sentences.push_back(
            "Порядъкът и дробната част са само нули: този модел означава нула.");
    }
    if (radius == 0.0) {
        if (radiusReadAsZero(construction)) {
            step.sentences.push_back("Въведеното число е толкова близо до 0, че най-близкият до "
                                     "него double е нулата: програмата пази нея.");
        }
        return step;
    }
    step.sentences.push_back("Значи " + var("R") + " = " + binaryForm(fields) + ".");
    const Decimal held = decimalOf(radius);
    step.sentences.push_back("Този double е точно " + exactly(radius) + ".");
    if (construction.exactRadius && *construction.exactRadius == held) {
        step.sentences.push_back("Това е точно въведеното число.");
    } else {
        step.sentences.push_back(
            "Това не е въведеното число: то няма точен двоичен запис и програмата пази "
            "най-близкия до него double.");
    }
    step.sentences.push_back(
        "Най-краткият десетичен запис, който се чете обратно като същия double, е " +
        shortest(radius) + ".");
    return step;
}

// N binary digits, in words for one.
MathText binaryDigits(int count)
{
    return count == 1 ? MathText("една двоична цифра")
                      : MathText(std::to_string(count)) + " двоични цифри";
}

// Times 4: the point moves, or for an R so small that its exponent is already the least, the
// fraction's digits do.
MathText timesFour(double radius, const DoubleFields& scaled)
{
    const MathText product = multiplied("4", var("R"));
    const MathText why =
        kindOf(fieldsOf(radius)) == DoubleKind::subnormal
            ? var("R") +
                  " е толкова близо до 0, че порядъкът му е най-малкият и няма водеща единица, "
                  "затова умножението по 4 мести цифрите на дробната част с две места наляво"
            : MathText("умножението по 4 мести двоичната запетая с две места, затова дробната "
                       "част остава същата, а порядъкът расте с 2");
    return "Първо " + product + ": " + why + ": " + product + " = " + binaryForm(scaled) + ".";
}

// Whether the orders give one double: not where R · R is so near 0 that it loses digits that
// (4 · R) · R keeps.
MathText orderOfProducts(const Construction& construction)
{
    const double radius = construction.radius;
    if (construction.computed.product == 4 * (radius * radius)) {
        return "Затова тук " + everyOrderTheSame();
    }
    return "Тук обаче " + multiplied(var("R"), var("R")) +
           " е толкова близо до 0, че губи цифри, които " + programProduct(var("R")) +
           " пази: " + otherOrders() + " дават друг double.";
}

// The exact product rounded to the double: to 0, or to the fewer digits that a double so
// near 0 holds.
MathText roundedProduct(double product)
{
    const DoubleFields fields = fieldsOf(product);
    if (kindOf(fields) == DoubleKind::zero) {
        return "То е толкова близо до 0, че най-близкият до него double е 0: произведението става "
               "0.";
    }
    const MathText held = "double-ът " + exactly(product);
    if (kindOf(fields) == DoubleKind::subnormal) {
        return "Толкова близо до 0 double няма водеща единица и пази по-малко от " +
               binaryDigits(std::numeric_limits<double>::digits) +
               ". Закръглено до най-близкия double, то е " + held + ", който пази само " +
               binaryDigits(static_cast<int>(std::bit_width(fields.fraction))) + ".";
    }
    return "Закръглено до " + binaryDigits(std::numeric_limits<double>::digits) + ", то е " + held +
           ".";
}

// 2. How the product is made.
InformaticsStep multiplied(const Construction& construction)
{
    const double radius = construction.radius;
    const ComputedAreaSum& computed = construction.computed;
    InformaticsStep step = productBeforePress();
    step.sentences.clear();
    if (radius == 0.0) {
        step.sentences.push_back("При " + var("R") + " = 0 всяко произведение е 0.");
        return step;
    }
    step.sentences.push_back(timesFour(radius, fieldsOf(computed.fourTimesRadius)) + " " +
                             orderOfProducts(construction));
    const Decimal exact = exactProduct(computed.fourTimesRadius, radius);
    const Decimal held = decimalOf(computed.product);
    if (exact == held) {
        step.sentences.push_back("Точното произведение " + programProduct(var("R")) + " е " +
                                 exactly(computed.product) +
                                 " и е double: програмата не го закръглява.");
    } else {
        step.sentences.push_back("Точното произведение на двата double е " +
                                 everyDigitText(false, exact) + "; то не е double. " +
                                 roundedProduct(computed.product));
    }
    step.sentences.push_back(
        "Най-краткият запис, който се чете като този double: " + shortest(computed.product) + ".");
    if (construction.exactLimit) {
        step.sentences.push_back("За въведеното число точно " + fourRadiusSquared() + " = " +
                                 exactText(false, *construction.exactLimit) + ".");
    }
    if (std::signbit(radius)) {
        step.sentences.push_back("Знаковият бит е 1 в " + var("R") + " и 0 в произведението: " +
                                 multiplied(var("R"), var("R")) + " премахва знака.");
    }
    return step;
}

// 3. How the whole number is made.
InformaticsStep madeWhole(const Construction& construction)
{
    const ComputedAreaSum& computed = construction.computed;
    InformaticsStep step = wholeBeforePress();
    step.sentences.clear();
    const MathText product =
        "Произведението, в най-краткия си запис " + shortest(computed.product) + ",";
    // Every double from 2⁵³ on is whole.
    constexpr int wholeFromPower = std::numeric_limits<double>::digits;
    const double wholeFrom = std::ldexp(1.0, wholeFromPower);
    if (!computed.whole) {
        step.sentences.push_back(product +
                                 " е цяло число, но полето не може да го побере (вж. т. 4).");
    } else if (computed.whole->rounding == runtime::Rounding::none) {
        step.sentences.push_back(
            product + " е цяло число: полето го показва, без да закръглява." +
            (computed.product >= wholeFrom
                 ? " Всеки double от " + twoToThe(std::to_string(wholeFromPower)) + " нагоре е цял."
                 : MathText{}));
    } else if (computed.whole->rounding == runtime::Rounding::toNearest) {
        const double below = std::floor(computed.product);
        const double shown = computed.whole->value;
        step.sentences.push_back(product + " е между целите " + numberText(below) + " и " +
                                 numberText(below + 1) + " и е по-близо до " + numberText(shown) +
                                 ": полето показва " + numberText(shown) + ".");
    } else {
        const double shown = computed.whole->value;
        step.sentences.push_back(product + halfwayBetween(computed.product, shown) +
                                 ": полето показва четното от двете, " + numberText(shown) + ".");
    }
    step.sentences.push_back(roundingRuleInWords());
    step.sentences.push_back(
        halfwaysOfBox(construction.radiusBoxLength) + " Затова колоната " +
        quoted(tableHeadings().wholeSum) +
        " в таблицата горе показва правилото върху частичните суми, както програмата би "
        "ги закръглила. Това е само илюстрация: програмата закръглява само самата сума.");
    return step;
}

// 4. The 32 bits.
InformaticsStep inBits(const Construction& construction)
{
    InformaticsStep step = bitsBeforePress(construction.radiusBoxLength);
    if (construction.areaBoxNumber) {
        step.sentences.resize(1);
        step.bits = wholeNumberTable(*construction.areaBoxNumber);
    } else {
        step.sentences.clear();
        step.sentences.push_back(
            "Double-ът пази " + exactly(construction.computed.product) +
            " точно, но цялото число от 32 бита със знак, от което се прави текстът на полето, не "
            "може да го побере: най-голямото му е " +
            numberText(largestWholeNumber) + ". Затова програмата съобщава за препълване.");
    }
    step.sentences.push_back(largestInBits());
    step.sentences.push_back(largestRadiusSentence(construction.radiusBoxLength));
    return step;
}

} // namespace

BitTable doubleTable(const MathText& caption, double value)
{
    const DoubleFields fields = fieldsOf(value);
    return {.caption = caption,
            .fields = {{.name = "знак",
                        .groups = {fields.negative ? "1" : "0"},
                        .meaning = signMeaning(fields.negative)},
                       {.name = "порядък, 11 бита",
                        .groups = bitGroups(fields.exponent, exponentFieldBits, exponentFieldBits),
                        .meaning = exponentMeaning(fields)},
                       {.name = "дробна част, 52 бита",
                        .groups = bitGroups(fields.fraction, fractionFieldBits, fractionGroup),
                        .meaning = "цифрите след " +
                                   quoted(kindOf(fields) == DoubleKind::normal ? "1," : "0,")}}};
}

BitTable wholeNumberTable(std::int32_t value)
{
    const std::uint32_t bits = wholeNumberBits(value);
    // Also the distance by which the sign bit is shifted down to be read alone.
    constexpr int valueBits = wholeNumberBitCount - 1;
    // The 31 bits in the bytes of all 32: the first of them less its sign bit.
    std::vector<std::string> groups = bitGroups(bits, wholeNumberBitCount, byteBits);
    // The sign has its own field, so the groups left have 7, 8, 8 and 8 bits. For 25 the last one
    // is 00011001.
    groups.front().erase(0, 1);
    MathText meaning = "двоичният запис на " + numberText(value);
    // Two's complement stores a negative value as itself plus 2³²: -1 as 4 294 967 295, which is
    // 32 ones.
    if (value < 0) {
        meaning = "допълнителен код: " + numberText(value) + " + " + twoToThe("32");
    }
    return {.caption = "Полето: " + numberText(value) + " в 32 бита",
            .fields = {{.name = "знак",
                        .groups = {(bits >> valueBits) != 0 ? "1" : "0"},
                        .meaning = signMeaning(value < 0)},
                       {.name = "стойност, 31 бита", .groups = groups, .meaning = meaning}}};
}

namespace {

// m · 10ᵏ in as few characters as the program reads it: "23170", "23E3", "23170.4".
std::string shortestText(std::uint64_t digits, int power)
{
    while (digits % 10 == 0 && digits != 0) {
        digits /= 10;
        ++power;
    }
    const std::string significant = std::to_string(digits);
    const std::string scientific = significant + "E" + std::to_string(power);
    std::string plain = significant;
    if (power >= 0) {
        plain.append(static_cast<std::size_t>(power), '0');
    } else if (const auto places = static_cast<std::size_t>(-power); places < plain.size()) {
        plain.insert(plain.size() - places, ".");
    } else {
        plain = "." + std::string(places - plain.size(), '0') + plain;
    }
    return scientific.size() < plain.size() ? scientific : plain;
}

} // namespace

std::optional<std::string> largestTypedRadius(std::size_t radiusBoxLength)
{
    const Decimal bound = shortestDecimal(largestRadiusTaken);
    const std::uint64_t boundDigits = std::stoull(bound.digits());
    // Each m · 10ᵏ at most the bound, in units of the bound's last digit: for each k the largest
    // m, and the largest of fewer digits, all nines.
    std::uint64_t best = 0;
    std::string bestText;
    int power = bound.exponent();
    for (std::uint64_t unit = 1; unit <= boundDigits; unit *= 10, ++power) {
        const std::uint64_t most = boundDigits / unit;
        for (std::uint64_t nines = 9;; nines = nines * 10 + 9) {
            const std::uint64_t digits = std::min(most, nines);
            const std::string text = shortestText(digits, power);
            if (text.size() <= radiusBoxLength && digits * unit > best) {
                best = digits * unit;
                bestText = text;
            }
            if (nines >= most) {
                break;
            }
        }
    }
    if (radiusBoxLength == 0 || best == boundDigits) {
        return std::nullopt;
    }
    return bestText;
}

MathText wholeOfSumText(const Level& level)
{
    // The partial sum's double, made whole as the area box makes its sum.
    const std::optional<runtime::RoundedWhole> whole = wholeNumberOf(valueOf(level.partialSum));
    if (!whole) {
        return "препълване";
    }
    const MathText value = numberText(whole->value);
    if (whole->rounding == runtime::Rounding::halfToEven) {
        return value + " (" + notation::half + notation::arrow + "четно)";
    }
    return value;
}

namespace {

std::vector<InformaticsStep> unnumberedSteps(const Construction& construction)
{
    switch (construction.stage) {
    case Stage::beforePress:
        return {heldBeforePress(), productBeforePress(), wholeBeforePress(),
                bitsBeforePress(construction.radiusBoxLength)};
    case Stage::beyondReading:
        return {{.heading = "Как програмата пази R",
                 .sentences = {"Текстът започва с число извън обхвата на double (най-големият "
                               "е " +
                               MathText(notation::approximately) + " " +
                               numberText(std::numeric_limits<double>::max()) +
                               "): програмата не може да го пази и съобщава за препълване още "
                               "при четенето."}},
                bitsBeforePress(construction.radiusBoxLength)};
    case Stage::zero:
    case Stage::numbers:
        break;
    }
    return {held(construction), multiplied(construction), madeWhole(construction),
            inBits(construction)};
}

} // namespace

std::vector<InformaticsStep> informaticsOf(const Construction& construction)
{
    std::vector<InformaticsStep> steps = unnumberedSteps(construction);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        // Numbered only after the choice, so the list for a failed reading runs 1, 2 and the full
        // one 1 to 4.
        steps[n].heading.insert(0, std::to_string(n + 1) + ". ");
    }
    return steps;
}

} // namespace zantovel::construction

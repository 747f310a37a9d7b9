#include "construction/sentences/informatics.h"

#include "construction/binary.h"
#include "construction/bulgarian_numbers.h"
#include "construction/notation.h"
#include "construction/sentences/labels.h"
#include "construction/sentences/reading.h"
#include "construction/sentences/working.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zantovel::construction {

namespace {

using runtime::largestWholeNumber;

constexpr int wholeNumberBitCount = 32;
constexpr int fractionGroup = 4;
constexpr int byteBits = 8;
// A double's significant binary digits, and so the power of two from which every double is
// whole.
constexpr int doubleDigits = std::numeric_limits<double>::digits;

namespace headings {
constexpr std::string_view held = "Как програмата пази R";
constexpr std::string_view multiplied = "Как програмата умножава";
constexpr std::string_view madeWhole = "Как програмата прави цялото число";
constexpr std::string_view inBits = "Цялото число в 32 бита";
} // namespace headings

MathText twoToThe(const MathText& exponent)
{
    return power("2", exponent);
}

// A double's sign bit is the sign alone: −0 has it too, and is no negative number.
MathText signMeaning(bool minus)
{
    return minus ? "1: знак минус" : "0: знак плюс";
}

// A whole number's leading bit: 1 for the negative ones.
MathText wholeSignMeaning(bool negative)
{
    return negative ? "1: отрицателно" : "0: неотрицателно";
}

// Every digit of the double's magnitude with its sign.
MathText exactly(const HeldDouble& held)
{
    return everyDigitText(held.fields.negative, held.exact);
}

MathText shortest(const HeldDouble& held)
{
    return exactText(held.fields.negative && held.value != 0.0, held.shortest);
}

// "най-големия double, ≈ 1,79769 · 10³⁰⁸"
MathText largestDouble()
{
    return "най-големия double, " + MathText(notation::approximately) + " " +
           numberText(std::numeric_limits<double>::max());
}

// R as a binary number: 1,0011…₂ · 2⁻²; the fraction's trailing zeros left out.
MathText binaryForm(const DoubleFields& fields)
{
    std::string fraction;
    for (const std::string& group : bitGroups(fields.fraction, fractionFieldBits, fractionGroup)) {
        fraction += group;
    }
    const std::size_t last = fraction.find_last_not_of('0');
    fraction.erase(last == std::string::npos ? 1 : last + 1);
    // In fours from the comma, as the bit table groups them, a line free to break between two.
    std::string grouped;
    constexpr auto group = static_cast<std::size_t>(fractionGroup);
    for (std::size_t at = 0; at < fraction.size(); at += group) {
        if (at > 0) {
            grouped += std::string(notation::thinSpace) + std::string(notation::breakHere);
        }
        grouped += fraction.substr(at, group);
    }
    const std::string leading = kindOf(fields) == DoubleKind::normal ? "1," : "0,";
    const MathText digits = leading + grouped + std::string(notation::binary);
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

// N binary digits, in words for one.
MathText binaryDigits(int count)
{
    return count == 1 ? MathText("една двоична цифра")
                      : MathText(std::to_string(count)) + " двоични цифри";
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

MathText pointMovesByTwo()
{
    return "умножението по 4 мести двоичната запетая с две места, затова дробната част остава "
           "същата, а порядъкът расте с 2";
}

MathText roundingRuleInWords()
{
    return "Правилото: " + toNearestWhole() + "; точно по средата — " + toEvenOfTheTwo() + ".";
}

MathText largestInBits()
{
    return "Най-голямото цяло число от 32 бита със знак е " + twoToThe("31") + notation::minus +
           "1 = " + numberText(largestWholeNumber) + ": 0 и 31 единици.";
}

MathText largestRadiusSentence(const RadiusBox& box)
{
    MathText sentence = "Най-големият double " + var("R") + ", чиято сума полето още приема, е " +
                        shortest(box.largestRadius) +
                        " (при следващия double произведението се закръглява до " + twoToThe("31") +
                        " и препълва)";
    if (box.largestTyped) {
        const Written value = writtenSigned(box.largestTyped->number);
        sentence += "; най-голямото, което " + charactersText(box.length) +
                    (box.length == 1 ? " побира" : " побират") + ", е " +
                    quoted(box.largestTyped->text) + equalsSign(value) + value.text;
    }
    return sentence + ".";
}

// Whether a product may fall halfway, as far as the radius box lets one tell.
MathText halfwaysOfBox(const RadiusBox& box)
{
    if (!box.halfwaysRuledOut) {
        return "Произведение точно по средата се пада рядко.";
    }
    return "Произведение точно по средата не дава никой радиус от " + charactersText(box.length) +
           ".";
}

// Whether the double is the typed number, and if not, why not: no finite binary form, or more
// significant binary digits than a double's 53.
MathText heldAsTyped(const Construction& construction)
{
    if (construction.typedRadius == construction.radius.exact) {
        return "Това е точно въведеното число.";
    }
    const MathText nearest = "програмата пази най-близкия до него double.";
    const std::optional<int> digits = construction.typedBinaryDigits;
    if (!construction.typedRadius) {
        return "Това не е въведеното число: " + nearest;
    }
    if (!digits) {
        return "Това не е въведеното число: то няма точен двоичен запис и " + nearest;
    }
    if (*digits > doubleDigits) {
        return "Това не е въведеното число: двоичният му запис има " + std::to_string(*digits) +
               " значещи цифри, а double пази " + std::to_string(doubleDigits) + ", затова " +
               nearest;
    }
    // Held exactly in binary, but too near 0 for a double's exponent.
    return "Това не е въведеното число: то е толкова близо до 0, че double не го побира, и " +
           nearest;
}

bool hasNumbers(const Construction& construction)
{
    return construction.stage == Stage::zero || construction.stage == Stage::numbers;
}

// 1. How R is held.
InformaticsStep held(const Construction& construction)
{
    InformaticsStep step{.heading = std::string(headings::held)};
    if (construction.stage == Stage::beyondReading) {
        step.sentences.push_back("Текстът започва с число извън обхвата на double (най-големият "
                                 "е " +
                                 MathText(notation::approximately) + " " +
                                 numberText(std::numeric_limits<double>::max()) +
                                 "): програмата не може да го пази и съобщава за препълване още "
                                 "при четенето.");
        return step;
    }
    step.sentences.push_back("Програмата пази " + var("R") +
                             " като число с плаваща запетая от 64 бита (double): 1 бит за знака, "
                             "11 за порядъка и 52 за дробната част.");
    if (construction.stage == Stage::beforePress) {
        step.sentences.push_back(
            "Такова число е 1,дробна част" + MathText(notation::binary) + notation::dot +
            twoToThe(var("e")) + ", където " + var("e") + " е порядъкът минус " +
            std::to_string(exponentBias) +
            ". Повечето десетични дроби, като 0,3, нямат точен двоичен запис: програмата пази "
            "най-близкия до тях double.");
        return step;
    }
    const HeldDouble& radius = construction.radius;
    const bool negativeZero = radius.value == 0.0 && radius.fields.negative;
    // "-0" is read as the zero with the sign bit set, which only the bits show; "-1e-400" is
    // written with its minus already.
    MathText written = writtenRadius(construction).text;
    if (negativeZero && !isNegative({radius.value, construction.typedRadius})) {
        written = withSign(true, written);
    }
    step.bits = doubleTable(
        var("R") + equalsSign(writtenRadius(construction)) + written + " в 64 бита", radius);
    if (negativeZero) {
        step.sentences.push_back(
            "Порядъкът и дробната част са само нули, а знакът е 1: този модел е отрицателната "
            "нула, " +
            withSign(true, "0") + ". Произведението ѝ е 0.");
    } else if (radius.value == 0.0) {
        step.sentences.push_back(
            "Порядъкът и дробната част са само нули: този модел означава нула.");
    }
    if (radius.value == 0.0) {
        if (radiusReadAsZero(construction)) {
            step.sentences.push_back("Въведеното число е толкова близо до 0, че най-близкият до "
                                     "него double е нулата: програмата пази нея.");
        }
        return step;
    }
    step.sentences.push_back("Значи " + var("R") + " = " + binaryForm(radius.fields) + ".");
    step.sentences.push_back("Този double е точно " + exactly(radius) + ".");
    step.sentences.push_back(heldAsTyped(construction));
    step.sentences.push_back(
        "Най-краткият десетичен запис, който се чете обратно като същия double, е " +
        shortest(radius) + ".");
    return step;
}

// Times 4: the point moves, or for an R so small that its exponent is already the least, the
// fraction's digits do; for an R so large, 4 · R is beyond every double.
MathText timesFour(const Construction& construction)
{
    const MathText product = multiplied("4", var("R"));
    const HeldDouble& scaled = construction.fourTimesRadius;
    if (scaled.kind() == DoubleKind::special) {
        return "Първо " + product + ": то е по-голямо от " + largestDouble() +
               ", затова програмата го закръглява до безкрайност, чийто порядък е само единици. "
               "Безкрайност по " +
               var("R") + " е безкрайност.";
    }
    const MathText why =
        construction.radius.kind() == DoubleKind::subnormal
            ? var("R") +
                  " е толкова близо до 0, че порядъкът му е най-малкият и няма водеща единица, "
                  "затова умножението по 4 мести цифрите на дробната част с две места наляво"
            : pointMovesByTwo();
    return "Първо " + product + ": " + why + ": " + product + " = " + binaryForm(scaled.fields) +
           ".";
}

// Whether the orders give one double: not where R · R is so near 0 that it loses digits that
// (4 · R) · R keeps.
MathText orderOfProducts(const Construction& construction)
{
    if (construction.ordersAgree) {
        return "Затова тук " + everyOrderTheSame();
    }
    return "Тук обаче " + multiplied(var("R"), var("R")) +
           " е толкова близо до 0, че губи цифри, които " + programProduct(var("R")) +
           " пази: " + otherOrders() + " дават друг double.";
}

// The exact product rounded to the double: to 0, to the fewer digits that a double so near 0
// holds, or beyond every double to infinity.
MathText roundedProduct(const HeldDouble& product)
{
    switch (product.kind()) {
    case DoubleKind::zero:
        return "То е толкова близо до 0, че най-близкият до него double е 0: произведението става "
               "0.";
    case DoubleKind::subnormal:
        return "Толкова близо до 0 double няма водеща единица и пази по-малко от " +
               binaryDigits(doubleDigits) + ". Закръглено до най-близкия double, то е double-ът " +
               exactly(product) + ", който пази само " +
               binaryDigits(static_cast<int>(std::bit_width(product.fields.fraction))) + ".";
    case DoubleKind::special:
        return "То е по-голямо от " + largestDouble() + ": произведението става безкрайност.";
    case DoubleKind::normal:
        break;
    }
    return "Закръглено до " + binaryDigits(doubleDigits) + ", то е double-ът " + exactly(product) +
           ".";
}

// 2. How the product is made.
InformaticsStep multiplied(const Construction& construction)
{
    InformaticsStep step{.heading = std::string(headings::multiplied)};
    if (construction.stage == Stage::beforePress) {
        step.sentences = {
            "Първо " + multiplied("4", var("R")) + ": " + pointMovesByTwo() + ". Затова " +
                everyOrderTheSame(),
            "Точното произведение на два double обикновено не е double: програмата го "
            "закръглява до най-близкия, с 53 двоични цифри.",
        };
        return step;
    }
    if (construction.radius.value == 0.0) {
        step.sentences.push_back("При " + var("R") + " = 0 всяко произведение е 0.");
        return step;
    }
    const HeldDouble& product = construction.product;
    if (construction.fourTimesRadius.kind() == DoubleKind::special) {
        step.sentences.push_back(timesFour(construction));
    } else {
        step.sentences.push_back(timesFour(construction) + " " + orderOfProducts(construction));
        const Decimal& exact = construction.exactProduct.value();
        if (exact == product.exact) {
            step.sentences.push_back("Точното произведение " + programProduct(var("R")) + " е " +
                                     exactly(product) +
                                     " и е double: програмата не го закръглява.");
        } else {
            step.sentences.push_back("Точното произведение на двата double е " +
                                     everyDigitText(false, exact) + "; то не е double. " +
                                     roundedProduct(product));
        }
    }
    if (product.kind() != DoubleKind::special) {
        step.sentences.push_back(
            "Най-краткият запис, който се чете като този double: " + shortest(product) + ".");
    }
    if (construction.exactLimit) {
        step.sentences.push_back("За въведеното число точно " + fourRadiusSquared() + " = " +
                                 exactText(false, *construction.exactLimit) + ".");
    }
    if (construction.radius.fields.negative) {
        step.sentences.push_back("Знаковият бит е 1 в " + var("R") + " и 0 в произведението: " +
                                 multiplied(var("R"), var("R")) + " премахва знака.");
    }
    return step;
}

// The product and what the area box makes of it.
MathText productMadeWhole(const Construction& construction)
{
    const HeldDouble& held = construction.product;
    if (held.kind() == DoubleKind::special) {
        return "Произведението е безкрайност, а не число: полето не може да го побере (вж. т. 4).";
    }
    const MathText product = "Произведението, в най-краткия си запис " + shortest(held) + ",";
    if (!construction.whole) {
        return product + (held.isWhole() ? " е цяло число, но" : "") +
               " е извън целите числа, които полето побира (вж. т. 4).";
    }
    const double shown = construction.whole->value;
    switch (construction.whole->rounding) {
    case runtime::Rounding::none:
        return product + " е цяло число: полето го показва, без да закръглява." +
               (held.value >= std::ldexp(1.0, doubleDigits)
                    ? " Всеки double от " + twoToThe(std::to_string(doubleDigits)) +
                          " нагоре е цял."
                    : MathText{});
    case runtime::Rounding::toNearest: {
        const double below = std::floor(held.value);
        return product + " е между целите " + numberText(below) + " и " + numberText(below + 1) +
               " и е по-близо до " + numberText(shown) + ": полето показва " + numberText(shown) +
               ".";
    }
    case runtime::Rounding::halfToEven:
        break;
    }
    return product + halfwayBetween(held.value, shown) + ": полето показва четното от двете, " +
           numberText(shown) + ".";
}

// 3. How the whole number is made.
InformaticsStep madeWhole(const Construction& construction)
{
    InformaticsStep step{.heading = std::string(headings::madeWhole)};
    if (construction.stage == Stage::beforePress) {
        step.sentences.push_back(roundingRuleInWords());
        return step;
    }
    step.sentences = {productMadeWhole(construction), roundingRuleInWords()};
    // For R = 0 there are no squares, and the table's column of them stands empty.
    if (construction.stage == Stage::zero) {
        step.sentences.push_back(halfwaysOfBox(construction.box));
    } else {
        step.sentences.push_back(
            halfwaysOfBox(construction.box) + " Затова колоната " +
            quoted(tableHeadings().wholeSum) +
            " в таблицата горе показва правилото върху частичните суми, както програмата би "
            "ги закръглила. Това е само илюстрация: програмата закръглява само самата сума.");
    }
    return step;
}

// 4. The 32 bits.
InformaticsStep inBits(const Construction& construction)
{
    InformaticsStep step{.heading = std::string(headings::inBits)};
    const MathText intro = "Полето показва цяло число от 32 бита със знак, в допълнителен код: "
                           "водещият бит е знакът и отрицателните числа започват с 1.";
    if (!hasNumbers(construction)) {
        step.sentences.push_back(intro);
    } else if (construction.whole) {
        step.sentences.push_back(intro);
        step.bits = wholeNumberTable(construction.whole->value);
    } else if (construction.product.kind() == DoubleKind::special) {
        step.sentences.push_back("Безкрайност не е цяло число: програмата съобщава за препълване.");
    } else {
        step.sentences.push_back(
            beyondLargestWhole("Произведението " + exactly(construction.product)));
    }
    step.sentences.push_back(largestInBits());
    step.sentences.push_back(largestRadiusSentence(construction.box));
    return step;
}

} // namespace

BitTable doubleTable(const MathText& caption, const HeldDouble& value)
{
    const DoubleFields& fields = value.fields;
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
    constexpr int valueBits = wholeNumberBitCount - 1;
    // The 31 bits in the bytes of all 32: the first of them less its sign bit.
    std::vector<std::string> groups = bitGroups(bits, wholeNumberBitCount, byteBits);
    groups.front().erase(0, 1);
    MathText meaning = "двоичният запис на " + numberText(value);
    if (value < 0) {
        meaning = "допълнителен код: " + numberText(value) + " + " + twoToThe("32");
    }
    return {.caption = "Полето: " + numberText(value) + " в 32 бита",
            .fields = {{.name = "знак",
                        .groups = {(bits >> valueBits) != 0 ? "1" : "0"},
                        .meaning = wholeSignMeaning(value < 0)},
                       {.name = "стойност, 31 бита", .groups = groups, .meaning = meaning}}};
}

MathText wholeOfSumText(const Level& level)
{
    if (!level.wholeSum) {
        return "препълване";
    }
    const MathText value = numberText(level.wholeSum->value);
    if (level.wholeSum->rounding == runtime::Rounding::halfToEven) {
        return value + " (" + notation::half + notation::arrow + "четно)";
    }
    return value;
}

std::vector<InformaticsStep> informaticsOf(const Construction& construction)
{
    std::vector<InformaticsStep> steps;
    if (construction.stage == Stage::beyondReading) {
        steps = {held(construction), inBits(construction)};
    } else {
        steps = {held(construction), multiplied(construction), madeWhole(construction),
                 inBits(construction)};
    }
    for (std::size_t n = 0; n < steps.size(); ++n) {
        steps[n].heading.insert(0, std::to_string(n + 1) + ". ");
    }
    return steps;
}

} // namespace zantovel::construction

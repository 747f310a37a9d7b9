#include "construction/sentences/informatics.h"

#include "construction/binary.h"
#include "construction/bulgarian_numbers.h"
#include "construction/notation.h"
#include "construction/sentences/labels.h"
#include "construction/sentences/reading.h"
#include "construction/sentences/working.h"

#include <algorithm>
#include <array>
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
constexpr std::string_view inBinary = "Как се пише R в двоична бройна система";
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

// Binary digits in fours from the first, as the bit table groups a fraction, a line free to
// break between two.
std::string inFours(std::string_view digits)
{
    std::string grouped;
    constexpr auto group = static_cast<std::size_t>(fractionGroup);
    for (std::size_t at = 0; at < digits.size(); at += group) {
        if (at > 0) {
            grouped += std::string(notation::thinSpace) + std::string(notation::breakHere);
        }
        grouped += digits.substr(at, group);
    }
    return grouped;
}

// R as a binary number: 1,0011…₂ · 2⁻²; the fraction's trailing zeros left out. Marked, its sign,
// fraction and power of two as the bit table marks their fields.
MathText binaryForm(const DoubleFields& fields, bool marked = false)
{
    const auto inField = [marked](const MathText& text, MathText::Field field) {
        return marked ? text.in(field) : text;
    };
    std::string fraction;
    for (const std::string& group : bitGroups(fields.fraction, fractionFieldBits, fractionGroup)) {
        fraction += group;
    }
    const std::size_t last = fraction.find_last_not_of('0');
    fraction.erase(last == std::string::npos ? 1 : last + 1);
    const MathText leading = kindOf(fields) == DoubleKind::normal ? "1," : "0,";
    const MathText sign =
        fields.negative ? inField(notation::minusSign, MathText::Field::sign) : MathText{};
    return sign + leading + inField(inFours(fraction), MathText::Field::fraction) +
           notation::binary + notation::dot +
           inField(twoToThe(exponentText(powerOfTwo(fields))), MathText::Field::exponent);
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
    return MathText("отместване ") + std::to_string(exponentBias) + ": " +
           std::to_string(fields.exponent) + notation::minus + std::to_string(exponentBias) +
           " = " + exponentText(powerOfTwo(fields)) + ", множител " +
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

// A count of ones in words, as few as the sum of powers is written for.
constexpr std::size_t fewOnes = 6;

MathText onesCounted(std::size_t count)
{
    constexpr std::array<std::string_view, fewOnes + 1> words = {"",       "една", "две", "три",
                                                                 "четири", "пет",  "шест"};
    return std::string(words.at(count)) + (count == 1 ? " единица" : " единици");
}

// Whether every digit of the decimal is short enough to stand in a sentence: as a textbook
// writes it exactly.
bool isShort(const Decimal& decimal)
{
    return written({}, decimal).exact;
}

// The typed number as a sentence names it: its digits where they are written exactly.
MathText typedNumber(const Construction& construction)
{
    const Written typed = writtenRadius(construction);
    return typed.exact ? typed.text : MathText("въведеното число");
}

// A value after the minus of a difference: in brackets where it is negative.
MathText subtrahend(const Construction& construction)
{
    const MathText typed = typedNumber(construction);
    return isNegative({construction.radius.value, construction.typedRadius}) &&
                   writtenRadius(construction).exact
               ? "(" + typed + ")"
               : typed;
}

// "0x4004 0000 0000 0000": the 64 bits in hexadecimal, and the bits of its first four digits.
MathText hexadecimalSentence(const HeldDouble& held)
{
    const std::string digits = hexadecimalDigits(held.fields);
    std::string grouped = "0x";
    for (std::size_t at = 0; at < digits.size(); at += fractionGroup) {
        grouped += (at > 0 ? std::string(notation::thinSpace) : std::string()) +
                   digits.substr(at, fractionGroup);
    }
    const std::string first = digits.substr(0, fractionGroup);
    std::string bits;
    for (const char digit : first) {
        const auto value =
            static_cast<std::uint64_t>(std::stoul(std::string(1, digit), nullptr, 16));
        bits += (bits.empty() ? "" : std::string(notation::thinSpace)) +
                bitGroups(value, fractionGroup, fractionGroup).front();
    }
    return "В шестнайсетична бройна система 64-те бита на " + var("R") + " се пишат " + grouped +
           " (0x пред числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за "
           "четири бита, например " +
           first + " стои за " + bits + ".";
}

// Where R has few ones: R as their sum of powers of two, 2,5 = 2¹ + 2⁻¹.
std::optional<MathText> powersSentence(const HeldDouble& held)
{
    const std::vector<int> powers = powersOfOnes(held.fields);
    if (powers.empty() || powers.size() > fewOnes) {
        return std::nullopt;
    }
    MathText sum;
    for (const int power : powers) {
        sum += (sum.empty() ? "" : " + ") + twoToThe(exponentText(power));
    }
    if (held.fields.negative) {
        sum = powers.size() == 1 ? withSign(true, sum) : withSign(true, "(" + sum + ")");
    }
    const MathText value = isShort(held.exact) ? exactly(held) : var("R");
    const MathText what = powers.size() == 1 ? "степен на 2" : "сбор от степени на 2";
    return "Двоичният запис на " + var("R") + " има само " + onesCounted(powers.size()) + ": " +
           value + " = " + sum + ", " + what + ".";
}

// Whether the double is below or above the typed number, and by how much: "по-малък … с".
MathText errorSentence(const Construction& construction, const SignedDecimal& error)
{
    const Written size = written({}, error.magnitude);
    const Written signedSize{withSign(error.negative, size.text), size.exact};
    return "Double-ът е " + MathText(error.negative ? "по-малък" : "по-голям") +
           " от въведеното число с " +
           (size.exact ? MathText{} : MathText(notation::approximately) + " ") + size.text +
           ": double" + notation::minus + subtrahend(construction) + equalsSign(signedSize) +
           signedSize.text + ".";
}

// Between which two doubles the typed number falls, how far apart they are, and which is held.
MathText neighboursSentence(const Construction& construction, const Neighbours& neighbours)
{
    const Decimal& typed = construction.typedRadius.value();
    const auto apart = [&](const HeldDouble& neighbour) {
        const Written value = writtenApart(neighbour.fields.negative, neighbour.exact, typed);
        return value.exact ? value.text : MathText(notation::approximately) + " " + value.text;
    };
    const Written spacing = written({}, neighbours.spacing);
    const bool first = neighbours.below.value == construction.radius.value;
    const MathText which = first ? "първия" : "втория";
    const MathText held =
        neighbours.halfway
            ? "Въведеното число е точно по средата между тях: програмата пази този, чиято последна "
              "двоична цифра е 0, " +
                  which + "."
            : "Програмата пази по-близкия, " + which + ".";
    return MathText(construction.typedRadius->isZero() ? "То" : "Въведеното число") +
           " е между два съседни double: " + apart(neighbours.below) + " и " +
           apart(neighbours.above) + ". Те са на " +
           twoToThe(exponentText(neighbours.spacingPower)) + equalsSign(spacing) + spacing.text +
           " един от друг. " + held;
}

// The typed number's distance from its double, and its neighbours: every digit of each, where
// the sentences rounded them.
void addHowFar(const Construction& construction, InformaticsStep& step)
{
    if (!construction.radiusError) {
        return;
    }
    const SignedDecimal& error = *construction.radiusError;
    step.sentences.push_back(errorSentence(construction, error));
    if (!isShort(error.magnitude)) {
        step.everyDigit->sentences.push_back(
            MathText("Разликата точно: double") + notation::minus + subtrahend(construction) +
            " = " + everyDigitWritten(error.negative, error.magnitude) + ".");
    }
    if (const std::optional<Neighbours>& neighbours = construction.radiusNeighbours) {
        step.sentences.push_back(neighboursSentence(construction, *neighbours));
        step.everyDigit->sentences.push_back("Двата съседни double са точно " +
                                             exactly(neighbours->below) + " и " +
                                             exactly(neighbours->above) + ".");
        if (!isShort(neighbours->spacing)) {
            step.everyDigit->sentences.push_back(
                "Разстоянието между тях е точно " +
                twoToThe(exponentText(neighbours->spacingPower)) + " = " +
                everyDigitWritten(false, neighbours->spacing) + ".");
        }
    }
}

// The disclosure's, and none where it has nothing.
void dropEmptyDisclosure(InformaticsStep& step)
{
    if (step.everyDigit && step.everyDigit->sentences.empty()) {
        step.everyDigit.reset();
    }
}

// A number of halvings, doublings or digits: "1 стъпка", "12 стъпки".
MathText stepsCounted(const MathText& count, bool one)
{
    return count + (one ? " стъпка" : " стъпки");
}

// 5 : 2 = 2, остатък 1
MathText halvingLine(const Halving& halving)
{
    return exactText(false, halving.dividend) + " : 2 = " + exactText(false, halving.quotient) +
           ", остатък " + std::to_string(halving.remainder);
}

// 0,3 · 2 = 0,6 → 0; the last of one that ends as 0,5 · 2 = 1,0 → 1, край.
MathText doublingLine(const Doubling& doubling, bool last)
{
    const MathText doubled = exactText(false, doubling.doubled);
    return multiplied(exactText(false, doubling.fraction), "2") + " = " +
           (last ? doubled + ",0" : doubled) + notation::arrow + std::to_string(doubling.digit) +
           (last ? ", край" : "");
}

// A whole number's binary digits in fours from the right, as the bit tables group bits, where
// they are five or more.
std::string groupedBits(const std::string& digits)
{
    constexpr std::size_t group = 4;
    if (digits.size() <= group) {
        return digits;
    }
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % group == 0) {
            grouped += notation::thinSpace;
        }
        grouped += digits[at];
    }
    return grouped;
}

// The whole part's working: its halvings and its binary digits, read from the last remainder;
// none to show where it is 0 or too long.
WorkedLines halvingsOf(const BinaryConversion& conversion, std::string& wholeDigits)
{
    const MathText whole = exactText(false, conversion.whole);
    if (conversion.whole.isZero()) {
        wholeDigits = "0";
        return {.lead = "Цялата част е 0, а 0 и в двоична бройна система е 0."};
    }
    if (conversion.halvings.empty()) {
        const std::string count = std::to_string(conversion.wholeBinaryDigits);
        return {.lead = "Делението на " + whole + " на 2 отнема цели " +
                        stepsCounted(count, false) +
                        " — твърде много, за да се покажат тук: толкова цифри има то в двоична "
                        "бройна система."};
    }
    WorkedLines working{.lead = "Делим " + whole + " на 2, докато частното стане 0:"};
    for (const Halving& halving : conversion.halvings) {
        working.lines.push_back(halvingLine(halving));
        wholeDigits.insert(wholeDigits.begin(), halving.remainder != 0 ? '1' : '0');
    }
    wholeDigits = groupedBits(wholeDigits);
    working.after.push_back("Остатъците, прочетени от последния към първия, са " + wholeDigits +
                            ".");
    return working;
}

// The fraction's digits as far as they are shown: 0(1001) with its period in brackets where it
// comes back within them, all of them where it ends, else the first and an ellipsis.
std::string fractionDigitsText(const BinaryConversion& conversion, std::size_t shown)
{
    const std::string& digits = conversion.fractionDigits;
    const auto twos = static_cast<std::size_t>(conversion.denominator.twos);
    if (!conversion.period) {
        return twos <= digits.size() ? digits : inFours(digits.substr(0, shown)) + "…";
    }
    const Decimal& period = *conversion.period;
    if (compared(period,
                 Decimal{std::to_string(digits.size() - std::min(twos, digits.size())), 0}) <= 0) {
        const std::size_t length = std::stoul(pointedText(period));
        return digits.substr(0, twos) + "(" + digits.substr(twos, length) + ")";
    }
    return inFours(digits.substr(0, shown)) + "…";
}

// The fraction's working: its doublings, until it ends or comes back, or the first of them and
// how it goes on.
WorkedLines doublingsOf(const BinaryConversion& conversion)
{
    const MathText fraction = exactText(false, conversion.fraction);
    WorkedLines working{.lead = "Умножаваме " + fraction +
                                " по 2: цялата част на произведението е следващата двоична "
                                "цифра, а с дробната му част продължаваме:"};
    const int twos = conversion.denominator.twos;
    const std::size_t worked = conversion.doublings.size();
    // The doublings until it ends, or until a fraction comes back, where they are all worked out.
    std::size_t total = worked + 1;
    if (!conversion.period) {
        total = static_cast<std::size_t>(twos);
    } else if (compared(*conversion.period, Decimal{std::to_string(worked), 0}) <= 0) {
        total = static_cast<std::size_t>(twos) + std::stoul(pointedText(*conversion.period));
    }
    const std::size_t shown = std::min(total, worked);
    for (std::size_t n = 0; n < shown; ++n) {
        working.lines.push_back(
            doublingLine(conversion.doublings[n], !conversion.period && n + 1 == total));
    }
    if (!conversion.period && total <= worked) {
        working.after.push_back("Дробната част стана 0: записът свършва.");
    } else if (total <= worked) {
        const auto from = static_cast<std::size_t>(twos);
        const MathText again = exactText(false, conversion.doublings[from].fraction);
        const std::string period = conversion.fractionDigits.substr(from, total - from);
        working.after.push_back(
            "След стъпка " + std::to_string(total) + " дробната част пак е " + again +
            (from == 0 ? MathText(", от която започнахме")
                       : ", както след стъпка " + std::to_string(from)) +
            ": оттук стъпки " + std::to_string(from + 1) + "–" + std::to_string(total) +
            " се повтарят без край, а с тях и цифрите " + period + ".");
    } else if (!conversion.period) {
        working.after.push_back("И така нататък: дробната част става 0 чак след стъпка " +
                                std::to_string(twos) + ", затова след запетаята има " +
                                std::to_string(twos) + " двоични цифри.");
    } else {
        const Decimal& period = *conversion.period;
        const Written length = written({}, period);
        const MathText every =
            isShort(period)
                ? length.text
                : multiplied("4", power("5", std::to_string(conversion.denominator.fives - 1))) +
                      equalsSign(length) + length.text;
        working.after.push_back("И така нататък: от стъпка " + std::to_string(twos + 1) +
                                " нататък дробните части се повтарят на всеки " + every +
                                " стъпки, а с тях и цифрите.");
    }
    if (static_cast<std::size_t>(conversion.firstOne) > shown) {
        working.after.push_back("Първата единица е чак " + std::to_string(conversion.firstOne) +
                                "-ата цифра след запетаята.");
    }
    return working;
}

// 1. How the typed number is written in binary, by hand.
InformaticsStep inBinary(const Construction& construction)
{
    InformaticsStep step{.heading = std::string(headings::inBinary)};
    if (construction.stage == Stage::beforePress) {
        step.sentences.push_back(
            "Както в учебника, цялата част на числото се дели на 2, докато стане 0: остатъците, "
            "прочетени от последния към първия, са двоичните ѝ цифри (5 = 101" +
            MathText(notation::binary) +
            "). Дробната част се умножава по 2: цялата част на всяко произведение е следващата "
            "цифра след запетаята (0,5 = 0,1" +
            MathText(notation::binary) + ").");
        return step;
    }
    if (!construction.conversion) {
        step.sentences.push_back(
            "Въведеното число има твърде много цифри, за да се обърне тук стъпка по стъпка.");
        return step;
    }
    const BinaryConversion& conversion = *construction.conversion;
    const Decimal& typed = construction.typedRadius.value();
    const MathText number = exactText(false, typed);
    if (typed.isZero()) {
        step.sentences.push_back("0 и в двоична бройна система е 0" + MathText(notation::binary) +
                                 ".");
        return step;
    }
    const bool negative = isNegative({construction.radius.value, construction.typedRadius});
    const bool whole = !conversion.whole.isZero();
    const bool fraction = !conversion.fraction.isZero();
    const MathText how = whole && fraction ? "цялата част на " + number +
                                                 " се дели на 2, а дробната ѝ част се умножава "
                                                 "по 2."
                         : whole ? MathText("цяло число се пише в двоична бройна система с "
                                            "деление на 2.")
                                 : MathText("дробна част се пише в двоична бройна система с "
                                            "умножение по 2.");
    step.sentences.push_back(MathText(negative
                                          ? "Знакът се пази отделно (т. 2), затова тук се пише |" +
                                                var("R") + "| = " + number + ". "
                                          : MathText{}) +
                             "Както в учебника, " + how);
    std::string wholeDigits;
    step.workings.push_back(halvingsOf(conversion, wholeDigits));
    std::string fractionDigits;
    if (fraction) {
        step.workings.push_back(doublingsOf(conversion));
        fractionDigits = fractionDigitsText(conversion, std::min(step.workings.back().lines.size(),
                                                                 conversion.fractionDigits.size()));
    }
    MathText result;
    if (!wholeDigits.empty()) {
        result = "Значи " + number + " = " + wholeDigits +
                 (fractionDigits.empty() ? "" : "," + fractionDigits) + notation::binary + ".";
    } else if (!fractionDigits.empty()) {
        result = "Значи дробната част " + exactText(false, conversion.fraction) + " = 0," +
                 fractionDigits + notation::binary + ".";
    }
    if (!result.empty()) {
        step.workings.back().after.push_back(result);
    }
    return step;
}

// 2. How R is held.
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
                             "11 за порядъка и 52 за дробната част (мантисата).");
    if (construction.stage == Stage::beforePress) {
        step.sentences.push_back(
            "Такова число е 1,дробна част" + MathText(notation::binary) + notation::dot +
            twoToThe(var("e")) + ", където " + var("e") + " е порядъкът минус отместването " +
            std::to_string(exponentBias) +
            ": така 11-те бита на порядъка пазят и отрицателни степени. Повечето десетични дроби, "
            "като 0,3, нямат точен двоичен запис: програмата пази най-близкия до тях double.");
        return step;
    }
    step.everyDigit = Disclosure{.summary = "Всички цифри на R"};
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
        step.sentences.push_back(hexadecimalSentence(radius));
        if (radiusReadAsZero(construction)) {
            step.sentences.push_back("Въведеното число е толкова близо до 0, че най-близкият до "
                                     "него double е нулата: програмата пази нея.");
            addHowFar(construction, step);
        }
        dropEmptyDisclosure(step);
        return step;
    }
    step.sentences.push_back("Значи " + var("R") + " = " + binaryForm(radius.fields, true) + ".");
    const MathText exact = "Този double е точно " + exactly(radius) + ".";
    (isShort(radius.exact) ? step.sentences : step.everyDigit->sentences).push_back(exact);
    step.sentences.push_back(heldAsTyped(construction));
    addHowFar(construction, step);
    step.sentences.push_back(hexadecimalSentence(radius));
    if (const std::optional<MathText> powers = powersSentence(radius)) {
        step.sentences.push_back(*powers);
    }
    step.sentences.push_back(
        "Най-краткият десетичен запис, който се чете обратно като същия double, е " +
        shortest(radius) + ".");
    dropEmptyDisclosure(step);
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
// holds, or beyond every double to infinity; its every digit for the disclosure.
MathText roundedProduct(const HeldDouble& product)
{
    switch (product.kind()) {
    case DoubleKind::zero:
        return "То е толкова близо до 0, че най-близкият до него double е 0: произведението става "
               "0.";
    case DoubleKind::subnormal:
        return "Толкова близо до 0 double няма водеща единица и пази по-малко от " +
               binaryDigits(doubleDigits) +
               ": закръглено до най-близкия double, произведението "
               "пази само " +
               binaryDigits(static_cast<int>(std::bit_width(product.fields.fraction))) + ".";
    case DoubleKind::special:
        return "То е по-голямо от " + largestDouble() + ": произведението става безкрайност.";
    case DoubleKind::normal:
        break;
    }
    return "Програмата го закръглява до най-близкия double, с " + binaryDigits(doubleDigits) + ".";
}

MathText roundedProductDigits(const HeldDouble& product)
{
    const MathText rounding = product.kind() == DoubleKind::subnormal
                                  ? MathText("до най-близкия double")
                                  : "до " + binaryDigits(doubleDigits);
    return "Закръглено " + rounding + ", то е double-ът " + exactly(product) + ".";
}

// How far the rounding moved the product: exactly where that is short, rounded and then every
// digit in the disclosure where it is not.
void addProductError(const Construction& construction, InformaticsStep& step)
{
    const std::optional<SignedDecimal>& error = construction.productError;
    if (!error || error->magnitude.isZero()) {
        return;
    }
    const Written size = written({}, error->magnitude);
    const MathText difference = "double" + MathText(notation::minus) + "точното";
    step.sentences.push_back("Закръгляването го променя с " +
                             (size.exact ? MathText{} : MathText(notation::approximately) + " ") +
                             size.text + ": " + difference +
                             equalsSign({withSign(error->negative, size.text), size.exact}) +
                             withSign(error->negative, size.text) + ".");
    if (!size.exact) {
        step.everyDigit->sentences.push_back("Разликата точно: " + difference + " = " +
                                             everyDigitWritten(error->negative, error->magnitude) +
                                             ".");
    }
}

// 3. How the product is made.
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
    step.everyDigit = Disclosure{.summary = "Всички цифри на произведението"};
    const HeldDouble& product = construction.product;
    if (construction.fourTimesRadius.kind() == DoubleKind::special) {
        step.sentences.push_back(timesFour(construction));
    } else {
        step.sentences.push_back(timesFour(construction) + " " + orderOfProducts(construction));
        const Decimal& exact = construction.exactProduct.value();
        const MathText exactDigits = everyDigitText(false, exact);
        if (exact == product.exact && isShort(exact)) {
            step.sentences.push_back("Точното произведение " + programProduct(var("R")) + " е " +
                                     exactDigits + " и е double: програмата не го закръглява.");
        } else if (exact == product.exact) {
            step.sentences.push_back("Точното произведение " + programProduct(var("R")) +
                                     " е double: програмата не го закръглява.");
            step.everyDigit->sentences.push_back("То е точно " + exactDigits + ".");
        } else {
            step.sentences.push_back("Точното произведение на двата double не е double. " +
                                     roundedProduct(product));
            step.everyDigit->sentences.push_back("Точното произведение на двата double е " +
                                                 exactDigits + ".");
            if (product.kind() == DoubleKind::normal || product.kind() == DoubleKind::subnormal) {
                step.everyDigit->sentences.push_back(roundedProductDigits(product));
            }
            addProductError(construction, step);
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
    dropEmptyDisclosure(step);
    return step;
}

// The product and what the area box makes of it.
MathText productMadeWhole(const Construction& construction, std::size_t bitsStep)
{
    const HeldDouble& held = construction.product;
    const MathText seeBits = " (вж. т. " + std::to_string(bitsStep) + ").";
    if (held.kind() == DoubleKind::special) {
        return "Произведението е безкрайност, а не число: полето не може да го побере" + seeBits;
    }
    const MathText product = "Произведението, в най-краткия си запис " + shortest(held) + ",";
    if (!construction.whole) {
        return product + (held.isWhole() ? " е цяло число, но" : "") +
               " е извън целите числа, които полето побира" + seeBits;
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

// 4. How the whole number is made, before the step of its bits.
InformaticsStep madeWhole(const Construction& construction, std::size_t bitsStep)
{
    InformaticsStep step{.heading = std::string(headings::madeWhole)};
    if (construction.stage == Stage::beforePress) {
        step.sentences.push_back(roundingRuleInWords());
        return step;
    }
    step.sentences = {productMadeWhole(construction, bitsStep), roundingRuleInWords()};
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

// 5. The 32 bits.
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
        // Its every digit in the step that made it: here its size.
        const HeldDouble& product = construction.product;
        const Written value = written(quantityOf(product.value), product.exact);
        step.sentences.push_back(beyondLargestWhole(
            "Произведението " +
            (value.exact ? MathText{} : MathText(notation::approximately) + " ") + value.text));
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
                        .meaning = signMeaning(fields.negative),
                        .field = MathText::Field::sign},
                       {.name = "порядък, 11 бита",
                        .groups = bitGroups(fields.exponent, exponentFieldBits, exponentFieldBits),
                        .meaning = exponentMeaning(fields),
                        .field = MathText::Field::exponent},
                       {.name = "дробна част (мантиса), 52 бита",
                        .groups = bitGroups(fields.fraction, fractionFieldBits, fractionGroup),
                        .meaning = "цифрите след " +
                                   quoted(kindOf(fields) == DoubleKind::normal ? "1," : "0,"),
                        .field = MathText::Field::fraction}}};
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
        steps = {inBinary(construction), held(construction), multiplied(construction)};
        steps.push_back(madeWhole(construction, steps.size() + 2));
        steps.push_back(inBits(construction));
    }
    for (std::size_t n = 0; n < steps.size(); ++n) {
        steps[n].heading.insert(0, std::to_string(n + 1) + ". ");
    }
    return steps;
}

} // namespace zantovel::construction

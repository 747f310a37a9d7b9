#include "construction/sentences/reading.h"

#include "construction/notation.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace zantovel::construction {

namespace {

MathText isRead(const ReadNumber& number)
{
    const Written value = writtenSigned(number);
    return var("R") + equalsSign(value) + value.text;
}

ReadNumber radiusRead(const Construction& construction)
{
    return {construction.radius.value, construction.typedRadius};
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

std::optional<MathText> commaNote(const Reading& reading)
{
    if (!reading.comma) {
        return std::nullopt;
    }
    return "Програмата чете десетична точка, а не запетая: за " + isRead(reading.comma->number) +
           " въведете " + quoted(reading.comma->text) + ".";
}

std::optional<MathText> exponentNote(const Construction& construction)
{
    const std::optional<Reading::Exponent>& exponent = construction.reading.exponent;
    if (!exponent) {
        return std::nullopt;
    }
    const Written value = writtenSigned(radiusRead(construction));
    // The number before the exponent as it was typed, every digit where it is long.
    const Written mantissa = writtenSigned(exponent->mantissa);
    const MathText digits =
        mantissa.exact || !exponent->mantissa.exact
            ? mantissa.text
            : exactText(isNegative(exponent->mantissa), *exponent->mantissa.exact);
    const MathText meaning = multiplied(digits, power("10", exponentText(exponent->power)));
    // Where the value is written as that power of ten already, once is enough; where the typed
    // number has more digits or a larger power than a worked example holds, the double's value
    // is not its own.
    const MathText valueAfter = (value.exact && value.text == meaning) || !construction.typedRadius
                                    ? MathText()
                                    : equalsSign(value) + value.text;
    return quoted(construction.reading.number) + " означава " + meaning + valueAfter + ".";
}

// A radius is a length: what a negative R means to the construction.
std::optional<MathText> negativeNote(const Construction& construction)
{
    if (!isNegative(radiusRead(construction))) {
        return std::nullopt;
    }
    const Written length = written(quantityOf(construction.radius.value), construction.typedRadius);
    return "Програмата чете " + isRead(radiusRead(construction)) + ", а " +
           multiplied(var("R"), var("R")) + " премахва знака: радиусът е |" + var("R") + "|" +
           equalsSign(length) + length.text + ".";
}

std::optional<MathText> fullBoxNote(const Construction& construction)
{
    if (!construction.reading.fillsBox) {
        return std::nullopt;
    }
    return "Полето за радиуса побира най-много " + charactersText(construction.box.length) + ".";
}

std::vector<MathText> present(std::initializer_list<std::optional<MathText>> notes)
{
    std::vector<MathText> shown;
    for (const std::optional<MathText>& note : notes) {
        if (note) {
            shown.push_back(*note);
        }
    }
    return shown;
}

} // namespace

Written writtenSigned(const ReadNumber& number)
{
    Written shown = written(quantityOf(number.value), number.exact);
    shown.text = withSign(isNegative(number), shown.text);
    return shown;
}

MathText readingSentence(const Construction& construction)
{
    const std::string_view text = construction.radiusText;
    switch (construction.stage) {
    case Stage::beforePress:
        return "Въведете радиуса и натиснете " + quoted(construction.captions.calculate) + ".";
    case Stage::beyondReading:
        return quoted(text) + " започва с число, по-голямо" +
               (construction.reading.negative ? " по абсолютна стойност" : "") +
               " от всяко, което програмата може да прочете.";
    case Stage::zero:
    case Stage::numbers:
        break;
    }
    const Reading& read = construction.reading;
    const MathText value = isRead(radiusRead(construction));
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

std::vector<MathText> readingNotes(const Construction& construction)
{
    switch (construction.stage) {
    case Stage::beforePress:
        return {};
    case Stage::beyondReading:
        return present({fullBoxNote(construction)});
    case Stage::zero:
    case Stage::numbers:
        break;
    }
    return present({commaNote(construction.reading), exponentNote(construction),
                    negativeNote(construction), fullBoxNote(construction)});
}

MathText editedNote(const Construction& construction, std::string_view boxText)
{
    if (construction.stage == Stage::beforePress || boxText == construction.radiusText) {
        return {};
    }
    const WindowCaptions& captions = construction.captions;
    const MathText box = "Полето " + quoted(captions.radius);
    const MathText rest = ", а тук всичко е за прочетения текст, докато " +
                          quoted(captions.calculate) + " не прочете ";
    if (boxText.empty()) {
        return box + " вече е празно" + rest + "полето.";
    }
    return box + " вече съдържа " + quoted(std::string(boxText)) + rest + "новия.";
}

} // namespace zantovel::construction

#include "construction/reading.h"

#include "construction/notation.h"
#include "runtime/error.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>

namespace zantovel::construction {

namespace {

MathText isRead(double radius, const std::optional<Decimal>& exact)
{
    const Written value = writtenSigned(radius, exact);
    return var("R") + equalsSign(value) + value.text;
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

// A decimal comma ends the number: "0,5" reads 0. What to type instead.
std::optional<MathText> commaNote(const runtime::NumberReading& read)
{
    const std::string_view rest = read.rest;
    if (read.point || read.exponentWritten || rest.empty() || rest.front() != ',') {
        return std::nullopt;
    }
    runtime::DecimalNumber pointed = read.number;
    pointed.fractionDigits = runtime::leadingDigits(rest.substr(1));
    if (pointed.fractionDigits.empty()) {
        return std::nullopt;
    }
    const std::string typed = std::string(read.written) + "." + std::string(pointed.fractionDigits);
    try {
        return "Програмата чете десетична точка, а не запетая: за " +
               isRead(runtime::valueOf(pointed), decimalOf(pointed)) + " въведете " +
               quoted(typed) + ".";
    } catch (const runtime::Error&) {
        return std::nullopt;
    }
}

// "3E4" means 3 · 10⁴.
std::optional<MathText> exponentNote(const runtime::NumberReading& read, double radius,
                                     const std::optional<Decimal>& exact)
{
    const long long exponent = read.number.exponent;
    if (!read.exponentWritten || exponent > INT_MAX || exponent < INT_MIN) {
        return std::nullopt;
    }
    runtime::DecimalNumber mantissa = read.number;
    mantissa.exponent = 0;
    try {
        const Written value = writtenSigned(radius, exact);
        const MathText meaning =
            multiplied(writtenSigned(runtime::valueOf(mantissa), decimalOf(mantissa)).text,
                       power("10", exponentText(static_cast<int>(exponent))));
        // Where the value is written as that power of ten already, once is enough.
        const MathText valueAfter =
            value.exact && value.text == meaning ? MathText() : equalsSign(value) + value.text;
        return quoted(read.written) + " означава " + meaning + valueAfter + ".";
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

Written writtenSigned(double value, const std::optional<Decimal>& exact)
{
    Written shown = written(quantityOf(value), exact);
    shown.text = withSign(value < 0, shown.text);
    return shown;
}

MathText readingOf(std::string_view text, const runtime::NumberReading& read, double radius,
                   const std::optional<Decimal>& exact)
{
    const MathText value = isRead(radius, exact);
    if (text.empty()) {
        return "Полето за радиуса е празно: програмата чете " + value + ".";
    }
    if (read.written.empty()) {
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

// A radius is a length: what a negative R means to the construction.
std::optional<MathText> negativeNote(double radius, const std::optional<Decimal>& exact)
{
    if (!(radius < 0)) {
        return std::nullopt;
    }
    const Written length = written(quantityOf(radius), exact);
    return "Програмата чете " + isRead(radius, exact) + ", а " + multiplied(var("R"), var("R")) +
           " премахва знака: радиусът е |" + var("R") + "|" + equalsSign(length) + length.text +
           ".";
}

std::vector<MathText> notesOf(const PressedWindow& window, const runtime::NumberReading& read,
                              double radius, const std::optional<Decimal>& exact)
{
    return present({commaNote(read), exponentNote(read, radius, exact), negativeNote(radius, exact),
                    fullBoxNote(window)});
}

MathText beyondReadingOf(std::string_view text)
{
    return quoted(text) + " започва с число, по-голямо от всяко, което програмата може да прочете.";
}

std::vector<MathText> notesBeyondReading(const PressedWindow& window)
{
    return present({fullBoxNote(window)});
}

} // namespace zantovel::construction

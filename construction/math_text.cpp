#include "construction/math_text.h"

#include "construction/glyphs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zantovel::construction {

namespace {

// A character with its raised and lowered forms in UTF-8, which are two or three bytes long and
// therefore held as text.
struct Shifted {
    char character;
    std::string_view raised;
    std::string_view lowered;
};

constexpr std::array<Shifted, 13> shifted = {{
    {'0', "\u2070", "\u2080"},
    {'1', "\u00B9", "\u2081"},
    {'2', "\u00B2", "\u2082"},
    {'3', "\u00B3", "\u2083"},
    {'4', "\u2074", "\u2084"},
    {'5', "\u2075", "\u2085"},
    {'6', "\u2076", "\u2086"},
    {'7', "\u2077", "\u2087"},
    {'8', "\u2078", "\u2088"},
    {'9', "\u2079", "\u2089"},
    {'+', "\u207A", "\u208A"},
    {'n', "\u207F", "\u2099"},
    {'-', "\u207B", "\u208B"},
}};

// A raised or lowered run in Unicode's own characters, where it has them.
std::string shiftedText(std::string_view text, MathText::Position position)
{
    std::string out;
    // The loop has no step of its own: both branches move at forward, by one byte or by the three
    // of the minus sign.
    for (std::size_t at = 0; at < text.size();) {
        // The minus sign is three bytes, which the table knows as '-'.
        const bool minus = text.substr(at, notation::minusSign.size()) == notation::minusSign;
        const char character = minus ? '-' : text[at];
        const auto* const found =
            std::find_if(shifted.begin(), shifted.end(),
                         [&](const Shifted& s) { return s.character == character; });
        if (found == shifted.end()) {
            // What the table lacks is copied byte by byte, so a longer UTF-8 character still comes
            // out whole. A raised "n/2" becomes "ⁿ/²", with the slash unchanged.
            out += text[at++];
            continue;
        }
        out += position == MathText::Position::raised ? found->raised : found->lowered;
        at += minus ? notation::minusSign.size() : 1;
    }
    return out;
}

} // namespace

MathText::MathText(std::string_view text)
{
    // An empty text adds no run, so it equals a default MathText and empty() holds for it.
    if (!text.empty()) {
        runs_.push_back({std::string(text)});
    }
}

// This overload and the next let strings and literals convert to MathText in one step; by way of
// string_view alone it would take two conversions, which C++ does not do implicitly.
MathText::MathText(const std::string& text) : MathText(std::string_view(text)) {}

MathText::MathText(const char* text) : MathText(std::string_view(text)) {}

MathText& MathText::operator+=(const MathText& more)
{
    for (const Run& run : more.runs_) {
        // Plain text runs join, so that equal texts compare equal however they were made.
        const auto joins = [](const Run& r) {
            return !r.variable && !r.base;
        };
        if (!runs_.empty() && joins(runs_.back()) && joins(run) &&
            runs_.back().position == run.position && runs_.back().field == run.field) {
            runs_.back().text += run.text;
        } else {
            runs_.push_back(run);
        }
    }
    return *this;
}

// Replaces the position of the whole copy, so raising a text with a lowered index leaves both
// parts raised: positions do not nest.
MathText MathText::at(Position position) const
{
    MathText text = *this;
    for (Run& run : text.runs_) {
        run.position = position;
    }
    return text;
}

MathText MathText::in(Field field) const
{
    MathText text = *this;
    for (Run& run : text.runs_) {
        run.field = field;
    }
    return text;
}

MathText MathText::variable(std::string_view name)
{
    MathText text;
    text.runs_.push_back({std::string(name), true});
    return text;
}

MathText var(std::string_view name)
{
    return MathText::variable(name);
}

// The index keeps its own marks, so in "Sₙ" the n is both lowered and a variable, while in "b₁"
// the 1 is plain.
MathText var(std::string_view name, const MathText& index)
{
    return MathText::variable(name) + index.at(MathText::Position::lowered);
}

MathText raised(const MathText& text)
{
    return text.at(MathText::Position::raised);
}

MathText power(std::string_view base, const MathText& exponent)
{
    MathText text;
    text.runs_.push_back({.text = std::string(base), .base = true});
    return text + raised(exponent);
}

// The mark for variables is lost here, so texts that differ just in italics give the same line.
std::string plainText(const MathText& text)
{
    std::string out;
    for (const MathText::Run& run : text.runs()) {
        out += run.position == MathText::Position::inLine ? run.text
                                                          : shiftedText(run.text, run.position);
    }
    return out;
}

} // namespace zantovel::construction

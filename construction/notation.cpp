#include "construction/notation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zantovel::construction {

MathText quoted(const MathText& text)
{
    return "\u201E" + text + "\u201C";
}

MathText indexed(std::string_view name, int index)
{
    return var(name, std::to_string(index));
}

MathText indexedByN(std::string_view name)
{
    return var(name, var("n"));
}

MathText multiplied(const MathText& left, const MathText& right)
{
    return left + notation::dot + right;
}

MathText radiusSquared()
{
    return var("R") + raised("2");
}

MathText fourRadiusSquared()
{
    return multiplied("4", radiusSquared());
}

MathText sumIsFourRadiusSquared()
{
    return var("S") + " = " + fourRadiusSquared();
}

MathText sumFormula()
{
    return var("S") + " = " + indexed("a", 1) + " / (1" + notation::minus + var("q") +
           ") = " + multiplied("2", radiusSquared()) + " / (1" + notation::minus + notation::half +
           ") = " + fourRadiusSquared();
}

MathText programProduct(const MathText& radius)
{
    // The brackets state the order of multiplication, which matters for rounding. With "2,5" it
    // reads "(4 · 2,5) · 2,5".
    return multiplied("(" + multiplied("4", radius) + ")", radius);
}

namespace {

// A script's signs in words: "−6" as "минус 6".
std::string spokenScript(std::string_view text)
{
    std::string spoken;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, notation::minusSign.size()) == notation::minusSign) {
            spoken += "минус ";
            at += notation::minusSign.size();
        } else {
            spoken += text[at++];
        }
    }
    return spoken;
}

} // namespace

std::string spokenText(const MathText& text)
{
    std::string spoken;
    const std::vector<MathText::Run>& runs = text.runs();
    for (std::size_t at = 0; at < runs.size(); ++at) {
        const MathText::Run& run = runs[at];
        // A script of several runs, as 2 with the exponent −n, is said once, in full.
        std::string script =
            run.position == MathText::Position::inLine ? run.text : spokenScript(run.text);
        while (run.position != MathText::Position::inLine && at + 1 < runs.size() &&
               runs[at + 1].position == run.position) {
            script += spokenScript(runs[++at].text);
        }
        switch (run.position) {
        case MathText::Position::inLine:
            spoken += script;
            break;
        case MathText::Position::lowered:
            spoken += " индекс " + script;
            break;
        case MathText::Position::raised:
            spoken += script == "2" ? std::string(" на квадрат") : " на степен " + script;
            break;
        }
    }
    return spoken;
}

bool hasScripts(const MathText& text)
{
    return std::any_of(text.runs().begin(), text.runs().end(), [](const MathText::Run& run) {
        return run.position != MathText::Position::inLine;
    });
}

} // namespace zantovel::construction

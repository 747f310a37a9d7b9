#include "construction/page/math_markup.h"

#include "construction/glyphs.h"
#include "runtime/html.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace zantovel::construction::page {

namespace {

using Run = MathText::Run;
using Position = MathText::Position;

// Compares with ASCII digits alone, so the bytes of a longer UTF-8 character are never taken for
// digits.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Puts the content in as it stands: the caller must have escaped it already, or it may be markup
// itself.
std::string element(std::string_view tag, const std::string& content)
{
    return "<" + std::string(tag) + ">" + content + "</" + std::string(tag) + ">";
}

// A variable keeps the text's own italic: MathML's would take another face's letters.
std::string identifier(std::string_view name)
{
    return "<mi mathvariant=\"normal\">" + runtime::html::escapedText(name) + "</mi>";
}

// An index's or exponent's text as MathML tokens: numbers, signs and letters.
void addScriptTokens(const Run& run, std::vector<std::string>& tokens)
{
    if (run.variable) {
        tokens.push_back(identifier(run.text));
        return;
    }
    const std::string_view text = run.text;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
        } else if (isDigit(text[at])) {
            // Takes the whole run of digits, so 10 becomes one number and not two.
            std::size_t end = at;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            tokens.push_back(element("mn", std::string(text.substr(at, end - at))));
            at = end;
        } else if (text.substr(at, notation::minusSign.size()) == notation::minusSign) {
            tokens.push_back(element("mo", std::string(notation::minusSign)));
            // The sign can be several bytes long, so the index moves by its size.
            at += notation::minusSign.size();
        } else if (text[at] == '+' || text[at] == '/') {
            tokens.push_back(element("mo", runtime::html::escapedText(text.substr(at, 1))));
            ++at;
        } else {
            tokens.push_back(identifier(text.substr(at, 1)));
            ++at;
        }
    }
}

// The runs from `at` on at the position given, as one script: a token alone, or a row.
std::string script(const std::vector<Run>& runs, std::size_t& at, Position position)
{
    // Moves the caller's index past the runs it takes and stops at the first in another position.
    // The exponent −7 gives two tokens and so needs a row, while 2 stands alone.
    std::vector<std::string> tokens;
    for (; at < runs.size() && runs[at].position == position; ++at) {
        addScriptTokens(runs[at], tokens);
    }
    if (tokens.size() == 1) {
        return tokens.front();
    }
    std::string row;
    for (const std::string& token : tokens) {
        row += token;
    }
    // An empty result tells htmlText() that there is no script in this position; an empty row
    // would look like one.
    if (tokens.empty()) {
        return row;
    }
    return element("mrow", row);
}

// A formula in running text takes no more of its line than a lowercase letter does, as TeX's
// smash: its scripts stay within the lines' spacing, where an engine would count the whole box
// of a script's face (Firefox's lines would stand apart by a quarter of a line). Not nothing:
// WebKit paints nothing of a box with no height.
std::string formula(const std::string& scripted)
{
    return element("math", "<mpadded height=\"1ex\" depth=\"0\">" + scripted + "</mpadded>");
}

bool isScript(const std::vector<Run>& runs, std::size_t at)
{
    // Accepts an index past the end, which htmlText() passes when it looks beyond the last run.
    return at < runs.size() && runs[at].position != Position::inLine;
}

} // namespace

std::string joinedText(std::string_view text)
{
    using notation::thinSpace;
    constexpr std::string_view wordJoiner = "\u2060";
    std::string joined;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = text.find(thinSpace, at);
        // When no thin space is left, the length runs past the end and substr() cuts it to the
        // rest of the text.
        joined += text.substr(at, space - at);
        if (space == std::string_view::npos) {
            break;
        }
        joined += std::string(thinSpace) + std::string(wordJoiner);
        at = space + thinSpace.size();
    }
    return runtime::html::escapedText(joined);
}

std::string formulaText(std::string_view text)
{
    using notation::thinSpace;
    constexpr std::string_view wordJoiner = "\u2060";
    constexpr std::string_view noBreakSpace = "\u00A0";
    // An operation's sides stay on one line; a line may break after an equals sign alone.
    struct Joint {
        std::string_view spaced;
        std::string joined;
    };
    const std::string spacedEquals = " = ";
    const std::string spacedApproximately = " " + std::string(notation::approximately) + " ";
    const std::array<Joint, 8> joints = {{
        {notation::dot, std::string(noBreakSpace) + "\u00B7" + std::string(noBreakSpace)},
        {notation::minus,
         std::string(noBreakSpace) + std::string(notation::minusSign) + std::string(noBreakSpace)},
        {" / ", std::string(noBreakSpace) + "/" + std::string(noBreakSpace)},
        {" + ", std::string(noBreakSpace) + "+" + std::string(noBreakSpace)},
        {spacedEquals, std::string(noBreakSpace) + "= "},
        {spacedApproximately,
         std::string(noBreakSpace) + std::string(notation::approximately) + " "},
        {thinSpace, std::string(thinSpace) + std::string(wordJoiner)},
        // An absolute value's bars, which a line may otherwise break after.
        {"|", "|" + std::string(wordJoiner)},
    }};
    std::string joined;
    for (std::size_t at = 0; at < text.size();) {
        const auto joint = std::find_if(joints.begin(), joints.end(), [&](const Joint& j) {
            return text.substr(at, j.spaced.size()) == j.spaced;
        });
        if (joint == joints.end()) {
            joined += text[at++];
            continue;
        }
        joined += joint->joined;
        at += joint->spaced.size();
    }
    return runtime::html::escapedText(joined);
}

namespace {

// A text's markup, piece by piece: a line may break between a formula and a character that
// touches it ("(1 − qⁿ" | ")"), where it would not between two characters, so each formula is
// kept on one line with the characters on either side of it, unless they are spaces.
class Breaks {
public:
    using Field = MathText::Field;

    void addText(const std::string& html, Field field)
    {
        for (std::size_t at = 0; at < html.size();) {
            const std::size_t length = pieceLength(std::string_view(html).substr(at));
            pieces_.push_back({html.substr(at, length), Piece::Kind::character, field});
            at += length;
        }
    }

    void addElement(const std::string& html, Field field)
    {
        pieces_.push_back({html, Piece::Kind::character, field});
    }

    void addFormula(const std::string& html, Field field)
    {
        pieces_.push_back({html, Piece::Kind::formula, field});
    }

    // Each run of pieces kept together in a span of its own, and within each run the pieces of
    // a double's field in theirs, so that the two kinds of span nest.
    [[nodiscard]] std::string markup() const
    {
        std::string markup;
        for (std::size_t at = 0; at < pieces_.size();) {
            const bool kept = joined(at);
            std::size_t end = at;
            while (end < pieces_.size() && joined(end) == kept) {
                ++end;
            }
            const std::string html = withFields(at, end);
            markup += kept ? "<span class=\"construction-formula\">" + html + "</span>" : html;
            at = end;
        }
        return markup;
    }

private:
    struct Piece {
        enum class Kind { character, formula };
        std::string html;
        Kind kind;
        Field field;
    };

    [[nodiscard]] std::string withFields(std::size_t from, std::size_t to) const
    {
        std::string html;
        Field open = Field::none;
        for (std::size_t at = from; at < to; ++at) {
            const Field field = pieces_[at].field;
            if (field != open) {
                html += open != Field::none ? "</span>" : "";
                html += field != Field::none ? "<span class=\"" + fieldClass(field) + "\">" : "";
                open = field;
            }
            html += pieces_[at].html;
        }
        return open != Field::none ? html + "</span>" : html;
    }

    // A character as markup: UTF-8's continuation bytes and an escaped one's entity with it.
    static std::size_t pieceLength(std::string_view html)
    {
        if (html.front() == '&') {
            return html.find(';') + 1;
        }
        std::size_t length = 1;
        while (length < html.size() &&
               (static_cast<unsigned char>(html[length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        return length;
    }

    [[nodiscard]] bool isFree(std::size_t at) const
    {
        const std::string& html = pieces_[at].html;
        return html == " " || html == notation::breakHere;
    }

    [[nodiscard]] bool isFormula(std::size_t at) const
    {
        return at < pieces_.size() && pieces_[at].kind == Piece::Kind::formula;
    }

    // A formula, and a character beside one that is not a space.
    [[nodiscard]] bool joined(std::size_t at) const
    {
        if (isFormula(at)) {
            return (at > 0 && !isFree(at - 1)) || (at + 1 < pieces_.size() && !isFree(at + 1));
        }
        return !isFree(at) && ((at > 0 && isFormula(at - 1)) || isFormula(at + 1));
    }

    std::vector<Piece> pieces_;
};

} // namespace

std::string fieldClass(MathText::Field field)
{
    switch (field) {
    case MathText::Field::sign:
        return "construction-field-sign";
    case MathText::Field::exponent:
        return "construction-field-exponent";
    case MathText::Field::fraction:
        return "construction-field-fraction";
    case MathText::Field::none:
        break;
    }
    return {};
}

std::string htmlText(const MathText& text)
{
    const std::vector<Run>& runs = text.runs();
    Breaks html;
    for (std::size_t at = 0; at < runs.size();) {
        const Run& run = runs[at];
        const bool inLine = run.position == Position::inLine;
        if (inLine && !isScript(runs, at + 1)) {
            const std::string shown = formulaText(run.text);
            if (run.variable) {
                html.addElement(element("var", shown), run.field);
            } else {
                html.addText(shown, run.field);
            }
            ++at;
            continue;
        }
        // A script with nothing before it to stand on stands on an empty base.
        std::string base = "<mrow></mrow>";
        if (inLine && (run.variable || run.base)) {
            base = run.variable ? identifier(run.text)
                                : element("mn", runtime::html::escapedText(run.text));
            ++at;
        } else if (inLine) {
            html.addText(formulaText(run.text), run.field);
            ++at;
        }
        // A formula stands in the field of what it stands on, or else of its script.
        const MathText::Field field = base.starts_with("<mrow>") ? runs[at].field : run.field;
        const std::string lowered = script(runs, at, Position::lowered);
        const std::string raised = script(runs, at, Position::raised);
        if (lowered.empty()) {
            html.addFormula(formula(element("msup", base + raised)), field);
        } else if (raised.empty()) {
            html.addFormula(formula(element("msub", base + lowered)), field);
        } else {
            html.addFormula(formula(element("msubsup", base + lowered + raised)), field);
        }
    }
    return html.markup();
}

std::string svgText(const MathText& text)
{
    std::string svg;
    for (const Run& run : text.runs()) {
        std::string part = joinedText(run.text);
        // A plain run in line needs no tspan. A variable used as a script gets both the italic and
        // the shift.
        if (run.variable || run.position != Position::inLine) {
            std::string attributes = run.variable ? " font-style=\"italic\"" : "";
            if (run.position != Position::inLine) {
                attributes += std::string(" baseline-shift=\"") +
                              (run.position == Position::raised ? "super" : "sub") +
                              "\" font-size=\"75%\"";
            }
            part = "<tspan" + attributes + ">" + part + "</tspan>";
        }
        svg += part;
    }
    return svg;
}

} // namespace zantovel::construction::page

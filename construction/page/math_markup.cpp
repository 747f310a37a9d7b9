#include "construction/page/math_markup.h"

#include "construction/glyphs.h"
#include "runtime/html.h"

#include <cstddef>
#include <vector>

namespace zantovel::construction::page {

namespace {

using Run = MathText::Run;
using Position = MathText::Position;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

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
            std::size_t end = at;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            tokens.push_back(element("mn", std::string(text.substr(at, end - at))));
            at = end;
        } else if (text.substr(at, notation::minusSign.size()) == notation::minusSign) {
            tokens.push_back(element("mo", std::string(notation::minusSign)));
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
    if (tokens.empty()) {
        return row;
    }
    return element("mrow", row);
}

bool isScript(const std::vector<Run>& runs, std::size_t at)
{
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
        joined += text.substr(at, space - at);
        if (space == std::string_view::npos) {
            break;
        }
        joined += std::string(thinSpace) + std::string(wordJoiner);
        at = space + thinSpace.size();
    }
    return runtime::html::escapedText(joined);
}

std::string htmlText(const MathText& text)
{
    const std::vector<Run>& runs = text.runs();
    std::string html;
    for (std::size_t at = 0; at < runs.size();) {
        const Run& run = runs[at];
        const bool inLine = run.position == Position::inLine;
        if (inLine && !isScript(runs, at + 1)) {
            const std::string shown = joinedText(run.text);
            html += run.variable ? element("var", shown) : shown;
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
            html += joinedText(run.text);
            ++at;
        }
        const std::string lowered = script(runs, at, Position::lowered);
        const std::string raised = script(runs, at, Position::raised);
        if (lowered.empty()) {
            html += element("math", element("msup", base + raised));
        } else if (raised.empty()) {
            html += element("math", element("msub", base + lowered));
        } else {
            html += element("math", element("msubsup", base + lowered + raised));
        }
    }
    return html;
}

std::string svgText(const MathText& text)
{
    std::string svg;
    for (const Run& run : text.runs()) {
        std::string part = joinedText(run.text);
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

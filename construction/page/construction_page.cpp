#include "construction/page/construction_page.h"

#include "runtime/html.h"

#include <cmath>
#include <cstdio>

namespace zantovel::construction::page {

namespace {

using runtime::html::escapedAttribute;
using Part = runtime::FormCompanion::Part;

// The outer circle's distance from the view's edge, and the least gap between two circles
// that the eye still tells apart, in CSS pixels.
constexpr double margin = 4;
constexpr double smallestGap = 2.5;
constexpr int fewestLevels = 8;

constexpr std::string_view ellipsis = "\u2026";

// A text as the page shows it: a number's thin spaces joined to the digits after them, so that
// no line breaks inside a number ("2 147 483 647" stays on one line).
std::string joinedText(std::string_view text)
{
    constexpr std::string_view thinSpace = "\u2009";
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

// Variables in italic, exponents and indices raised and lowered, as HTML marks them up, for
// screen readers too; or as SVG's text does.
enum class Markup { html, svg };

std::string shownText(const MathText& text, Markup markup = Markup::html)
{
    std::string shown;
    for (const MathText::Run& run : text.runs()) {
        std::string part = joinedText(run.text);
        if (markup == Markup::html) {
            if (run.variable) {
                part = "<var>" + part + "</var>";
            }
            if (run.position == MathText::Position::raised) {
                part = "<sup>" + part + "</sup>";
            } else if (run.position == MathText::Position::lowered) {
                part = "<sub>" + part + "</sub>";
            }
        } else if (run.variable || run.position != MathText::Position::inLine) {
            const std::string shift = run.position == MathText::Position::raised    ? "super"
                                      : run.position == MathText::Position::lowered ? "sub"
                                                                                    : "";
            part = "<tspan" + std::string(run.variable ? " font-style=\"italic\"" : "") +
                   (shift.empty() ? "" : " baseline-shift=\"" + shift + "\" font-size=\"75%\"") +
                   ">" + part + "</tspan>";
        }
        shown += part;
    }
    return shown;
}

// A coordinate to a thousandth of a pixel, with no trailing zeros.
std::string coordinate(double value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3f", value);
    std::string text = digits;
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escapedAttribute(value) + "\"";
}

std::string attribute(std::string_view name, double value)
{
    return attribute(name, coordinate(value));
}

bool hasNumbers(const Construction* construction)
{
    return construction != nullptr && !construction->levels.empty();
}

// The first n squares counted, the nth marked, the rest faint; every other one a shade darker,
// so that nested squares of the same kind are told apart.
std::string squareClass(int n, int step)
{
    std::string classes = "construction-square";
    classes += n < step ? " counted" : n == step ? " counted current" : " rest";
    if (n % 2 == 0) {
        classes += " alternate";
    }
    return classes;
}

std::string label(double x, double y, std::string_view anchor, const MathText& text)
{
    return "<text class=\"construction-label\"" + attribute("x", x) + attribute("y", y) +
           attribute("text-anchor", anchor) + ">" + shownText(text, Markup::svg) + "</text>";
}

std::string line(double x1, double y1, double x2, double y2)
{
    return "<line class=\"construction-measure\"" + attribute("x1", x1) + attribute("y1", y1) +
           attribute("x2", x2) + attribute("y2", y2) + "/>";
}

// "b₁ ≈ 3,53553"
MathText withValue(const MathText& name, const Written& value)
{
    return name + equalsSign(value) + value.text;
}

// R to the first square's corner, b₁ over its top side, r₂ down to its bottom side, where the
// second circle touches it, as the derivation names them: letters, or the lengths for the R
// read.
std::string measures(const Construction* construction)
{
    MathText radius = var("R");
    MathText side = indexed("b", 1);
    MathText inner = indexed("r", 2);
    if (hasNumbers(construction)) {
        const std::vector<Level>& levels = construction->levels;
        radius =
            withValue(lengthOfRadius(construction), written(levels.front(), Measure::circleRadius));
        side = withValue(side, written(levels.front(), Measure::side));
        inner = withValue(inner, written(levels.at(1), Measure::circleRadius));
    }
    const DrawnLevel first = drawnLevels().front();
    const double centre = first.circle.centreX;
    const double half = first.square.side / 2;
    // Each label centred where the widest number still stays inside the outer circle: R above
    // its line's middle, b₁ over the top side, r₂ under the bottom side, where r₂ ends.
    return line(centre, centre, centre + half, centre - half) +
           line(centre, centre, centre, centre + half) +
           label(centre + half / 2 - 8, centre - half / 2 - 8, "middle", radius) +
           label(centre, first.square.top - 6, "middle", side) +
           label(centre, first.square.top + first.square.side + 14, "middle", inner);
}

// rₙ, the nth circle's radius to its square's corner, which the step's lengths beside the
// drawing give; the first is R, which the drawing names already.
std::string stepRadius(int step)
{
    if (step < 2) {
        return {};
    }
    const DrawnLevel level = drawnLevels().at(static_cast<std::size_t>(step - 1));
    return "<line class=\"construction-measure current\"" + attribute("x1", level.circle.centreX) +
           attribute("y1", level.circle.centreY) +
           attribute("x2", level.square.left + level.square.side) +
           attribute("y2", level.square.top) + "/>";
}

std::string drawingSvg(const Construction* construction, int step)
{
    const std::string size = coordinate(viewSize);
    std::string svg =
        "<svg viewBox=\"0 0 " + size + " " + size + "\"" + attribute("width", size) +
        attribute("height", size) + " role=\"img\"" +
        attribute("aria-label",
                  drawingDescription(hasNumbers(construction) ? construction : nullptr,
                                     levelCount(), step)) +
        ">";
    int n = 0;
    for (const DrawnLevel& level : drawnLevels()) {
        ++n;
        svg += "<circle class=\"construction-circle\"" + attribute("cx", level.circle.centreX) +
               attribute("cy", level.circle.centreY) + attribute("r", level.circle.radius) + "/>";
        svg += "<rect" + attribute("class", squareClass(n, step)) +
               attribute("x", level.square.left) + attribute("y", level.square.top) +
               attribute("width", level.square.side) + attribute("height", level.square.side) +
               "/>";
    }
    return svg + measures(construction) + stepRadius(step) + "</svg>";
}

// a₁ + a₂ + … + aₙ
MathText termsOfSum(int step)
{
    MathText terms = indexed("a", 1);
    if (step > 3) {
        return terms + " + " + indexed("a", 2) + " + " + std::string(ellipsis) + " + " +
               indexed("a", step);
    }
    for (int n = 2; n <= step; ++n) {
        terms += " + " + indexed("a", n);
    }
    return terms;
}

std::string stepSum(const Construction* construction, int step)
{
    const Written sum = hasNumbers(construction)
                            ? written(construction->levels.at(step - 1), Measure::partialSum)
                            : Written{letteredLevels(step).back().partialSum};
    return shownText(var("n") + " = " + std::to_string(step) + ": " + indexed("S", step) + " = " +
                     termsOfSum(step) + equalsSign(sum) + sum.text);
}

std::string stepControl(int step)
{
    return "<label" + attribute("for", ids::step) +
           ">Брой квадрати <var>n</var></label><input type=\"range\"" + attribute("id", ids::step) +
           " min=\"1\"" + attribute("max", std::to_string(levelCount())) + " step=\"1\"" +
           attribute("value", std::to_string(step)) + ">";
}

std::string cell(const MathText& text)
{
    return "<td>" + shownText(text) + "</td>";
}

// A rounded value stands after "≈", in its column as anywhere else.
std::string cell(const Written& value)
{
    return cell(value.exact ? value.text : "\u2248 " + value.text);
}

std::string table(const Construction* construction, int step)
{
    const bool numbers = hasNumbers(construction);
    std::string html = "<table><caption>";
    html += numbers
                ? shownText("Квадратите при " + withValue(var("R"), writtenRadius(*construction)))
                : "Квадратите: страна, лице и сума на лицата";
    html += "</caption><thead><tr><th scope=\"col\">" + shownText(var("n")) +
            "</th><th scope=\"col\">" + shownText("страна " + indexedByN("b")) +
            "</th><th scope=\"col\">" + shownText("лице " + indexedByN("a")) +
            "</th><th scope=\"col\">" + shownText("сума " + indexedByN("S")) +
            "</th></tr></thead><tbody>";
    const int levels = levelCount();
    const std::vector<LetteredLevel> lettered = letteredLevels(levels);
    for (int n = 1; n <= levels; ++n) {
        html += n == step ? "<tr class=\"current\" aria-current=\"true\">" : "<tr>";
        html += "<th scope=\"row\">" + std::to_string(n) + "</th>";
        if (numbers) {
            const Level& level = construction->levels.at(n - 1);
            html += cell(written(level, Measure::side)) + cell(written(level, Measure::area)) +
                    cell(written(level, Measure::partialSum));
        } else {
            const LetteredLevel& level = lettered.at(n - 1);
            html += cell(level.side) + cell(level.area) + cell(level.partialSum);
        }
        html += "</tr>";
    }
    html += "</tbody><tfoot><tr><th scope=\"row\">\u221E</th><td colspan=\"2\">" +
            shownText(var("S") + " = 4 \u00B7 " + var("R") + raised("2")) + "</td>";
    html += numbers ? cell(writtenLimit(*construction)) : "<td></td>";
    return html + "</tr></tfoot></table>";
}

// The partial sums against n, closing in on the line of 4 · R², in a view of its own. The
// shape is the same for every R, Sₙ being 4 · R² · (1 − 1/2ⁿ): the numbers are the table's.
namespace plotView {
constexpr double width = 180;
constexpr double height = 210;
constexpr double left = 26;    // n = 1
constexpr double right = 170;  // the last n
constexpr double top = 34;     // 4 · R²
constexpr double bottom = 180; // 0
} // namespace plotView

// Sₙ over 4 · R², from the quantities, which hold even what a double cannot.
double shareOfLimit(const Quantity& sum, const Quantity& limit)
{
    if (limit.fraction == 0.0) {
        return 0.0;
    }
    return std::ldexp(sum.fraction / limit.fraction, sum.exponent - limit.exponent);
}

std::string plotDescription(const Construction* construction, int step)
{
    const int levels = levelCount();
    MathText text = "Сумите " + indexed("S", 1) + " до " + indexed("S", levels) + " растат към " +
                    var("S") + " = 4 \u00B7 " + var("R") + raised("2");
    if (hasNumbers(construction)) {
        const Written limit = writtenLimit(*construction);
        const Written sum = written(construction->levels.at(step - 1), Measure::partialSum);
        text += equalsSign(limit) + limit.text + "; отбелязана е " + indexed("S", step) +
                equalsSign(sum) + sum.text;
    } else {
        text += "; отбелязана е " + indexed("S", step);
    }
    return plainText(text + ".");
}

std::string plotSvg(const Construction* construction, int step)
{
    using namespace plotView;
    const int levels = levelCount();
    const auto x = [&](int n) {
        return left + (right - left) * (n - 1) / (levels - 1);
    };
    const auto y = [&](int n) {
        const double share =
            hasNumbers(construction)
                ? shareOfLimit(construction->levels.at(n - 1).partialSum, construction->limit)
                : 1 - std::ldexp(1.0, -n);
        return bottom - (bottom - top) * share;
    };
    std::string svg = "<svg viewBox=\"0 0 " + coordinate(width) + " " + coordinate(height) + "\"" +
                      attribute("width", width) + attribute("height", height) + " role=\"img\"" +
                      attribute("aria-label", plotDescription(construction, step)) + ">";
    svg += "<line class=\"construction-plot-axis\"" + attribute("x1", left - 10) +
           attribute("y1", bottom) + attribute("x2", right + 6) + attribute("y2", bottom) + "/>";
    svg += "<line class=\"construction-plot-axis\"" + attribute("x1", left - 10) +
           attribute("y1", bottom) + attribute("x2", left - 10) + attribute("y2", top - 20) + "/>";
    svg += "<line class=\"construction-plot-limit\"" + attribute("x1", left - 10) +
           attribute("y1", top) + attribute("x2", right + 6) + attribute("y2", top) + "/>";
    svg += label(right + 6, top - 6, "end", var("S") + " = 4 \u00B7 " + var("R") + raised("2"));
    svg += label(left - 13, bottom + 4, "end", "0");
    std::string points;
    std::string marks;
    for (int n = 1; n <= levels; ++n) {
        points += (points.empty() ? "" : " ") + coordinate(x(n)) + "," + coordinate(y(n));
        marks +=
            "<circle" +
            attribute("class", n == step ? "construction-point current" : "construction-point") +
            attribute("cx", x(n)) + attribute("cy", y(n)) + attribute("r", n == step ? 5 : 3) +
            "/>";
        svg += label(x(n), bottom + 16, "middle", std::to_string(n));
    }
    svg += label(width - 1, bottom - 5, "end", var("n"));
    return svg + "<polyline class=\"construction-plot-line\"" + attribute("points", points) + "/>" +
           marks + "</svg>";
}

MathText readingText(const Construction* construction, const WindowCaptions& captions)
{
    return construction != nullptr
               ? construction->reading
               : "Въведете радиуса и натиснете \u201E" + captions.calculate + "\u201C.";
}

std::string notesHtml(const Construction* construction)
{
    std::string html;
    for (const MathText& note :
         construction != nullptr ? construction->notes : std::vector<MathText>{}) {
        html += "<li>" + shownText(note) + "</li>";
    }
    return html;
}

std::string derivationHtml(const Construction* construction)
{
    std::string html;
    for (const MathText& line : derivation(hasNumbers(construction) ? construction : nullptr)) {
        html += "<li>" + shownText(line) + "</li>";
    }
    return html;
}

std::string stepLengthsHtml(const Construction* construction, int step)
{
    std::string html;
    for (const MathText& length :
         stepLengths(hasNumbers(construction) ? construction : nullptr, step)) {
        html += (html.empty() ? "" : "<br>") + shownText(length);
    }
    return html;
}

MathText workingText(const Construction* construction)
{
    return construction != nullptr ? construction->working : sumFormula();
}

MathText explanationText(const Construction* construction)
{
    return construction != nullptr ? construction->explanation : roundingRule();
}

} // namespace

std::vector<DrawnLevel> drawnLevels()
{
    return drawingOf(viewSize, margin, smallestGap, fewestLevels);
}

int levelCount()
{
    return static_cast<int>(drawnLevels().size());
}

std::vector<Part> stepParts(const Construction* construction, int step)
{
    return {{std::string(ids::drawing), drawingSvg(construction, step)},
            {std::string(ids::stepSum), stepSum(construction, step)},
            {std::string(ids::stepLengths), stepLengthsHtml(construction, step)},
            {std::string(ids::table), table(construction, step)},
            {std::string(ids::plot), plotSvg(construction, step)}};
}

std::vector<Part> textParts(const Construction* construction, int step,
                            const WindowCaptions& captions)
{
    return {{std::string(ids::stepSum), stepSum(construction, step)},
            {std::string(ids::reading), shownText(readingText(construction, captions))},
            {std::string(ids::notes), notesHtml(construction)},
            {std::string(ids::stepLengths), stepLengthsHtml(construction, step)},
            {std::string(ids::derivation), derivationHtml(construction)},
            {std::string(ids::working), shownText(workingText(construction))},
            {std::string(ids::explanation), shownText(explanationText(construction))},
            {std::string(ids::table), table(construction, step)},
            {std::string(ids::plot), plotSvg(construction, step)}};
}

std::vector<Part> allParts(const Construction* construction, int step,
                           const WindowCaptions& captions)
{
    std::vector<Part> parts = textParts(construction, step, captions);
    parts.push_back({std::string(ids::stepControl), stepControl(step)});
    parts.push_back({std::string(ids::drawing), drawingSvg(construction, step)});
    return parts;
}

std::string frameHtml()
{
    const auto element = [](std::string_view tag, std::string_view id, std::string_view extra,
                            const std::string& content) {
        return "<" + std::string(tag) + attribute("id", id) + std::string(extra) + ">" + content +
               "</" + std::string(tag) + ">";
    };
    std::string html = "<h2 id=\"construction-title\">Построението</h2>";
    html += "<div class=\"construction-figure\">";
    html += element("div", ids::drawing, "", drawingSvg(nullptr, firstStep));
    html += "<div class=\"construction-side\">";
    html += element("div", ids::stepControl, "", stepControl(firstStep));
    html += element("output", ids::stepSum, attribute("for", ids::step), {});
    html += element("p", ids::stepLengths, "", {});
    html += element("p", ids::reading, "", {});
    html += element("ul", ids::notes, "", {});
    html += "</div></div>";
    html += element("ol", ids::derivation, attribute("aria-label", "Извод"), {});
    html += element("p", ids::working, " aria-live=\"polite\"", {});
    html += element("p", ids::explanation, "", {});
    html += "<div class=\"construction-results\">";
    html += element("div", ids::table, "", {});
    html += element("div", ids::plot, "", {});
    return html + "</div>";
}

} // namespace zantovel::construction::page

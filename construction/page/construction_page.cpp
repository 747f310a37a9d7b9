#include "construction/page/construction_page.h"

#include "construction/drawing.h"
#include "construction/notation.h"
#include "construction/page/math_markup.h"
#include "construction/sentences/informatics.h"
#include "construction/sentences/labels.h"
#include "construction/sentences/reading.h"
#include "construction/sentences/working.h"
#include "runtime/html.h"

namespace zantovel::construction::page {

namespace {

using runtime::html::escapedAttribute;
using Part = runtime::FormCompanion::Part;

// Starts with a space, so that attributes can simply be added one after another behind a tag's
// name. The value is escaped here and callers pass it raw; the name is written as given.
std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escapedAttribute(value) + "\"";
}

std::string attribute(std::string_view name, double value)
{
    return attribute(name, coordinateText(value));
}

std::string point(std::string_view x, std::string_view y, const Point& at)
{
    return attribute(x, at.x) + attribute(y, at.y);
}

// The first n squares counted, the nth marked, the rest faint; every other one a shade darker,
// so that nested squares of the same kind are told apart.
std::string squareClass(int n, int step)
{
    std::string classes = "construction-square";
    // At step 3, squares 1 and 2 are counted, 3 is counted and current, and those from 4 on are
    // the rest.
    classes += n < step ? " counted" : n == step ? " counted current" : " rest";
    if (n % 2 == 0) {
        classes += " alternate";
    }
    return classes;
}

std::string label(const Point& at, std::string_view anchor, const MathText& text)
{
    return "<text class=\"construction-label\"" + point("x", "y", at) +
           attribute("text-anchor", anchor) + ">" + svgText(text) + "</text>";
}

std::string line(std::string_view classes, const Segment& segment)
{
    return "<line" + attribute("class", classes) + point("x1", "y1", segment.from) +
           point("x2", "y2", segment.to) + "/>";
}

// R to the first square's corner, b₁ over its top side, r₂ down to its bottom side, where the
// second circle touches it, as the derivation names them: letters, or the lengths for the R
// read.
std::string measures(const Construction& construction, const Drawing& drawn)
{
    const Level* const firstLevel = levelAt(construction, 1);
    const MathText radius = valued(lengthOfRadius(construction), firstLevel, Measure::circleRadius);
    const MathText side = valued(indexed("b", 1), firstLevel, Measure::side);
    const MathText inner = valued(indexed("r", 2), levelAt(construction, 2), Measure::circleRadius);
    return line("construction-measure", drawn.radius) +
           line("construction-measure", drawn.innerRadius) +
           label(drawn.radiusLabel, "middle", radius) + label(drawn.sideLabel, "middle", side) +
           label(drawn.innerLabel, "middle", inner);
}

// rₙ, the nth circle's radius to its square's corner, which the step's lengths beside the
// drawing give; the first is R, which the drawing names already.
std::string stepRadius(const Drawing& drawn, int step)
{
    if (step < 2) {
        return {};
    }
    const DrawnLevel& level = drawn.levels.at(static_cast<std::size_t>(step - 1));
    return line("construction-measure current", {level.circle.centre, level.square.corner});
}

std::string drawingSvg(const Construction& construction, int step)
{
    const Drawing drawn = drawing();
    const std::string size = coordinateText(drawn.viewSize);
    std::string svg = "<svg viewBox=\"0 0 " + size + " " + size + "\"" + attribute("width", size) +
                      attribute("height", size) + " role=\"img\"" +
                      attribute("aria-label", drawingDescription(construction, step)) + ">";
    int n = 0;
    for (const DrawnLevel& level : drawn.levels) {
        ++n;
        svg += "<circle class=\"construction-circle\"" + point("cx", "cy", level.circle.centre) +
               attribute("r", level.circle.radius) + "/>";
        svg += "<rect" + attribute("class", squareClass(n, step)) +
               attribute("x", level.square.left) + attribute("y", level.square.top) +
               attribute("width", level.square.side) + attribute("height", level.square.side) +
               "/>";
    }
    return svg + measures(construction, drawn) + stepRadius(drawn, step) + "</svg>";
}

std::string stepSumHtml(const Construction& construction, int step)
{
    return htmlText(stepSum(construction, step));
}

std::string stepControl(int step)
{
    return "<label" + attribute("for", ids::step) + ">" + htmlText(stepControlLabel()) +
           "</label><input type=\"range\"" + attribute("id", ids::step) + " min=\"1\"" +
           attribute("max", std::to_string(levelCount)) + " step=\"1\"" +
           attribute("value", std::to_string(step)) + ">";
}

// A table's cell or header: where it has an index or an exponent, named as they are spoken, since
// a name is made of its text alone and would leave the formula's out.
std::string tableCell(std::string_view tag, std::string_view extra, const MathText& text)
{
    const std::string name = hasScripts(text) ? attribute("aria-label", spokenText(text)) : "";
    return "<" + std::string(tag) + std::string(extra) + name + ">" + htmlText(text) + "</" +
           std::string(tag) + ">";
}

std::string cell(const MathText& text)
{
    return tableCell("td", "", text);
}

std::string cell(const Written& value)
{
    return cell(alone(value));
}

std::string table(const Construction& construction, int step)
{
    const TableHeadings headings = tableHeadings();
    std::string html = "<table><caption>" + htmlText(tableCaption(construction)) + "</caption>";
    html += "<thead><tr>";
    for (const MathText* heading :
         {&headings.n, &headings.side, &headings.area, &headings.partialSum, &headings.wholeSum}) {
        html += tableCell("th", " scope=\"col\"", *heading);
    }
    html += "</tr></thead><tbody>";
    const int levels = levelCount;
    const std::vector<LetteredLevel> lettered = letteredLevels(levels);
    for (int n = 1; n <= levels; ++n) {
        html += n == step ? "<tr class=\"current\" aria-current=\"true\">" : "<tr>";
        html += "<th scope=\"row\">" + htmlText(numberText(n)) + "</th>";
        if (const Level* const level = levelAt(construction, n)) {
            html += cell(written(*level, Measure::side)) + cell(written(*level, Measure::area)) +
                    cell(written(*level, Measure::partialSum)) + cell(wholeOfSumText(*level));
        } else {
            const LetteredLevel& letters = lettered.at(n - 1);
            html += cell(letters.side) + cell(letters.area) + cell(letters.partialSum) +
                    cell(MathText{});
        }
        html += "</tr>";
    }
    html += "</tbody><tfoot><tr>" + tableCell("th", " scope=\"row\"", headings.limit) +
            tableCell("td", " colspan=\"2\"", sumIsFourRadiusSquared());
    if (construction.stage == Stage::numbers) {
        html += cell(writtenLimit(construction));
    } else {
        html += "<td></td>";
    }
    return html + "<td></td></tr></tfoot></table>";
}

// The partial sums against n, closing in on the line of 4 · R². The shape is the same for every
// R, Sₙ being 4 · R² · (1 − 1/2ⁿ): the numbers are the table's.
std::string plotSvg(const Construction& construction, int step)
{
    const Plot& plot = construction.plot;
    std::string svg = "<svg viewBox=\"0 0 " + coordinateText(plot.width) + " " +
                      coordinateText(plot.height) + "\"" + attribute("width", plot.width) +
                      attribute("height", plot.height) + " role=\"img\"" +
                      attribute("aria-label", plotDescription(construction, step)) + ">";
    svg += line("construction-plot-axis", plot.nAxis);
    svg += line("construction-plot-axis", plot.sumAxis);
    if (plot.limit) {
        svg += line("construction-plot-limit", *plot.limit);
        svg += label(plot.limitLabel, "end", sumIsFourRadiusSquared());
    }
    svg += label(plot.zeroLabel, "end", numberText(0));
    std::string points;
    std::string marks;
    for (std::size_t i = 0; i < plot.points.size(); ++i) {
        const Point& at = plot.points[i];
        const bool current = static_cast<int>(i) + 1 == step;
        points += (points.empty() ? "" : " ") + coordinateText(at.x) + "," + coordinateText(at.y);
        marks += "<circle" +
                 attribute("class", current ? "construction-point current" : "construction-point") +
                 point("cx", "cy", at) + attribute("r", current ? 5 : 3) + "/>";
        svg += label(plot.stepLabels[i], "middle", numberText(static_cast<int>(i) + 1));
    }
    svg += label(plot.nLabel, "end", var("n"));
    return svg + "<polyline class=\"construction-plot-line\"" + attribute("points", points) + "/>" +
           marks + "</svg>";
}

// Gives the items without a list around them, because the frame already holds the ul or ol that
// they go into.
std::string listItems(const std::vector<MathText>& items)
{
    std::string html;
    for (const MathText& item : items) {
        html += "<li>" + htmlText(item) + "</li>";
    }
    return html;
}

// A number's bits by their fields, a row for each, with its name in words: told apart by more
// than colour, and read by a screen reader in groups.
std::string bitTableHtml(const BitTable& bits)
{
    const BitTableHeadings headings = bitTableHeadings();
    // Its name the caption's, which a formula in it would leave short.
    const std::string name =
        hasScripts(bits.caption) ? attribute("aria-label", spokenText(bits.caption)) : "";
    std::string html = "<table class=\"construction-bits\"" + name + "><caption>" +
                       htmlText(bits.caption) + "</caption><thead><tr>";
    for (const std::string* heading : {&headings.field, &headings.bits, &headings.meaning}) {
        html += "<th scope=\"col\">" + runtime::html::escapedText(*heading) + "</th>";
    }
    html += "</tr></thead><tbody>";
    for (const BitField& field : bits.fields) {
        std::string groups;
        for (const std::string& group : field.groups) {
            if (!groups.empty()) {
                groups += " ";
            }
            groups += "<span>" + group + "</span>";
        }
        // A double's field marked as its binary form marks it, its name the key.
        const std::string marked = fieldClass(field.field);
        const auto inField = [&marked](const std::string& content) {
            return marked.empty()
                       ? content
                       : "<span" + attribute("class", marked) + ">" + content + "</span>";
        };
        html += "<tr><th scope=\"row\">" + inField(runtime::html::escapedText(field.name)) +
                "</th><td class=\"construction-bit-groups\">" + inField(groups) + "</td>" +
                cell(field.meaning) + "</tr>";
    }
    return html + "</tbody></table>";
}

std::string paragraphs(const std::vector<MathText>& sentences)
{
    std::string html;
    for (const MathText& sentence : sentences) {
        html += "<p>" + htmlText(sentence) + "</p>";
    }
    return html;
}

// Its lines numbered, as the sentences after them name them.
std::string workedHtml(const WorkedLines& working)
{
    std::string html = "<p>" + htmlText(working.lead) + "</p>";
    if (!working.lines.empty()) {
        html += "<ol class=\"construction-worked\">" + listItems(working.lines) + "</ol>";
    }
    return html + paragraphs(working.after);
}

std::string informaticsHtml(const Construction& construction)
{
    std::string html;
    for (const InformaticsStep& step : informaticsOf(construction)) {
        html += "<h4>" + runtime::html::escapedText(step.heading) + "</h4>";
        for (std::size_t n = 0; n < step.sentences.size(); ++n) {
            html += "<p>" + htmlText(step.sentences[n]) + "</p>";
            if (n == 0 && step.bits) {
                html += bitTableHtml(*step.bits);
            }
        }
        for (const WorkedLines& working : step.workings) {
            html += workedHtml(working);
        }
        // Every digit one step away, a keyboard's and a screen reader's to open.
        if (step.everyDigit) {
            html += "<details class=\"construction-digits\"><summary>" +
                    runtime::html::escapedText(step.everyDigit->summary) + "</summary>" +
                    paragraphs(step.everyDigit->sentences) + "</details>";
        }
    }
    return html;
}

std::string stepLengthsHtml(const Construction& construction, int step)
{
    std::string html;
    for (const MathText& length : stepLengths(construction, step)) {
        // The lengths go into a paragraph, where line breaks are allowed and block elements are
        // not.
        html += (html.empty() ? "" : "<br>") + htmlText(length);
    }
    return html;
}

} // namespace

// What changes with the step alone. The reading, the derivation, the working and the section on
// the program's arithmetic depend on the construction and stay as they are. A new part that shows
// the step belongs here as well as in textParts or allParts.
std::vector<Part> stepParts(const Construction& construction, int step)
{
    return {{std::string(ids::drawing), drawingSvg(construction, step)},
            {std::string(ids::stepSum), stepSumHtml(construction, step)},
            {std::string(ids::stepLengths), stepLengthsHtml(construction, step)},
            {std::string(ids::table), table(construction, step)},
            {std::string(ids::plot), plotSvg(construction, step)}};
}

std::vector<Part> textParts(const Construction& construction, int step)
{
    return {{std::string(ids::stepSum), stepSumHtml(construction, step)},
            {std::string(ids::reading), htmlText(readingSentence(construction))},
            // A press reads the box: nothing is edited since.
            {std::string(ids::edited), {}},
            {std::string(ids::informaticsEdited), {}},
            {std::string(ids::notes), listItems(readingNotes(construction))},
            {std::string(ids::stepLengths), stepLengthsHtml(construction, step)},
            {std::string(ids::derivation), listItems(derivation(construction))},
            {std::string(ids::working), htmlText(working(construction))},
            {std::string(ids::explanation), htmlText(explanation(construction))},
            // Heard, not seen: in one line, its indices and exponents Unicode's own, which a
            // live region reads out as text.
            {std::string(ids::announcement),
             runtime::html::escapedText(plainText(announcement(construction)))},
            {std::string(ids::table), table(construction, step)},
            {std::string(ids::plot), plotSvg(construction, step)},
            {.elementId = std::string(ids::informatics),
             .html = informaticsHtml(construction),
             .afterFrame = true}};
}

std::vector<Part> editedParts(const Construction& construction, std::string_view radiusBoxText,
                              bool noteShown)
{
    const MathText note = editedNote(construction, radiusBoxText);
    const std::string html = htmlText(note);
    std::vector<Part> parts = {{std::string(ids::edited), html},
                               {std::string(ids::informaticsEdited), html}};
    if (note.empty() == noteShown) {
        parts.push_back(
            {std::string(ids::announcement), runtime::html::escapedText(plainText(note))});
    }
    return parts;
}

// For a press, which may change the step as well as the numbers: the control is written again so
// that the slider shows the step passed in.
std::vector<Part> allParts(const Construction& construction, int step)
{
    std::vector<Part> parts = textParts(construction, step);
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
    std::string html = "<h2 id=\"construction-title\">" +
                       runtime::html::escapedText(constructionHeading()) + "</h2>";
    html += "<div class=\"construction-figure\">";
    html += element("div", ids::drawing, "", drawingSvg(Construction{}, firstStep));
    html += "<div class=\"construction-side\">";
    html += element("div", ids::stepControl, "", stepControl(firstStep));
    // Not a live region of its own: a press is heard once, by the announcement.
    html += element("output", ids::stepSum, attribute("for", ids::step) + " aria-live=\"off\"", {});
    html += element("p", ids::stepLengths, "", {});
    html += element("p", ids::reading, "", {});
    html += element("p", ids::edited, " class=\"construction-edited\"", {});
    html += element("ul", ids::notes, "", {});
    html += "</div></div>";
    html += element("ol", ids::derivation, attribute("aria-label", derivationLabel()), {});
    html += element("p", ids::working, "", {});
    html += element("p", ids::explanation, "", {});
    // The page's one live region, heard and not seen: the explanation stands above for the eye.
    html += element("p", ids::announcement,
                    " class=\"construction-announcement\" aria-live=\"polite\"", {});
    html += "<div class=\"construction-results\">";
    html += element("div", ids::table, "", {});
    html += element("div", ids::plot, "", {});
    html += "</div>";
    html += "<section class=\"construction-informatics\" "
            "aria-labelledby=\"construction-informatics-title\"><h3 "
            "id=\"construction-informatics-title\">" +
            runtime::html::escapedText(informaticsHeading()) + "</h3>";
    html += element("p", ids::informaticsEdited, " class=\"construction-edited\"", {});
    html += element("div", ids::informatics, "", {});
    return html + "</section>";
}

} // namespace zantovel::construction::page

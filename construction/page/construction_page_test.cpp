#include "construction/page/companion.h"
#include "construction/page/construction_page.h"
#include "construction/page/math_markup.h"
#include "test_support/table.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace zantovel::construction::page;
using zantovel::runtime::ControlId;
using zantovel::runtime::FormCompanion;
using zantovel::testing::rowName;

namespace {

using zantovel::construction::MathText;
using zantovel::construction::power;
using zantovel::construction::raised;
using zantovel::construction::var;

std::string indexedHtml(const char* name, int index)
{
    return "<math><mpadded height=\"1ex\" depth=\"0\"><msub><mi mathvariant=\"normal\">" +
           std::string(name) + "</mi><mn>" + std::to_string(index) +
           "</mn></msub></mpadded></math>";
}

struct MarkupRow {
    const char* name;
    MathText text;
    const char* html;
};

// Must stand before the rows, which build their texts from it: objects in one source file are
// initialised in the order of their definitions.
const std::string minus = "\u2212";

const MarkupRow markupRows[] = {
    {"a variable in italic", "S = " + var("R"), "S\u00A0= <var>R</var>"},
    {"an index and an exponent on one letter", var("b", "1") + raised("2"),
     "<math><mpadded height=\"1ex\" depth=\"0\"><msubsup><mi "
     "mathvariant=\"normal\">b</mi><mn>1</mn><mn>2</mn></msubsup></mpadded></math>"},
    {"a lettered index", var("S", var("n")),
     "<math><mpadded height=\"1ex\" depth=\"0\"><msub><mi mathvariant=\"normal\">S</mi><mi "
     "mathvariant=\"normal\">n</mi></msub>"
     "</mpadded></math>"},
    {"a negative power of a number", "5 \u00B7 " + power("10", minus + "7"),
     "5\u00A0\u00B7<span class=\"construction-formula\">\u00A0<math><mpadded height=\"1ex\" "
     "depth=\"0\"><msup><mn>10</mn><mrow><mo>"
     "\u2212</mo><mn>7</mn></mrow></msup></mpadded></math></span>"},
    {"a power of a number with its decimal comma", "= " + power("1,5", "2"),
     "= <math><mpadded height=\"1ex\" "
     "depth=\"0\"><msup><mn>1,5</mn><mn>2</mn></msup></mpadded></math>"},
    {"a number that is no power's base stays text", "2 \u00B7 10" + raised("2"),
     "2\u00A0\u00B7\u00A01<span class=\"construction-formula\">0<math><mpadded height=\"1ex\" "
     "depth=\"0\"><msup><mrow></mrow><mn>2</mn>"
     "</msup></mpadded></math></span>"},
    // A line may break after an equals sign, and nowhere inside an operation or a formula.
    {"an operation's sides and a formula's neighbours joined",
     var("x") + " = (1 \u2212 " + var("q") + raised(var("n")) + ") / 2",
     "<var>x</var>\u00A0= (1\u00A0\u2212<span class=\"construction-formula\">\u00A0<math><mpadded "
     "height=\"1ex\" depth=\"0\"><msup><mi "
     "mathvariant=\"normal\">q</mi><mi "
     "mathvariant=\"normal\">n</mi></msup></mpadded></math>)</span>\u00A0/"
     "\u00A02"},
    {"an exponent with nothing before it", raised("2"),
     "<math><mpadded height=\"1ex\" "
     "depth=\"0\"><msup><mrow></mrow><mn>2</mn></msup></mpadded></math>"},
    {"a number's groups joined, its text escaped", "1\u2009000 < 2", "1\u2009\u2060000 &lt; 2"},
};

class Markup : public testing::TestWithParam<MarkupRow> {};

TEST_P(Markup, SetsEachIndexAndExponentWithWhatItStandsOnAsMathMl)
{
    EXPECT_EQ(htmlText(GetParam().text), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(Rows, Markup, testing::ValuesIn(markupRows), rowName);

// The two buttons share a name and so do the two boxes; the index alone tells calculate from clear
// and radius from area.
const WindowControls window{
    .calculate = {"Command1", 0},
    .clear = {"Command1", 1},
    .radius = {"Text2", 0},
    .area = {"Text2", 1},
    .radiusBoxLength = 4,
    .captions = {.calculate = "Изчисли", .radius = "Радиус", .area = "Лице"}};

// The parts as the page would hold them: the last content given to each element.
class Page : public testing::Test {
protected:
    Page()
    {
        frame_ = companion_->frame();
        apply(companion_->initialParts());
    }
    void click(const ControlId& button)
    {
        apply(companion_->partsAfterClick(button, [this](const ControlId& id) {
            return id == window.radius ? radius_
                   : id == window.area ? area_
                                       : std::string("not a box of the window");
        }));
    }
    void step(std::string_view value) { apply(companion_->partsAfterInput(ids::step, value)); }
    void edit(const ControlId& box, std::string_view text)
    {
        apply(companion_->partsAfterEdit(box, text));
    }
    void apply(const std::vector<FormCompanion::Part>& parts)
    {
        changes_ = parts.size();
        shownAfterFrame_.clear();
        for (const auto& part : parts) {
            parts_[part.elementId] = part.html;
            if (part.afterFrame) {
                shownAfterFrame_.push_back(part.elementId);
            }
        }
    }
    [[nodiscard]] const std::string& part(std::string_view id) { return parts_[std::string(id)]; }

    std::unique_ptr<FormCompanion> companion_ = companionFor(window);
    std::string frame_;
    std::string radius_;
    std::string area_;
    std::map<std::string, std::string> parts_;
    std::size_t changes_ = 0;
    std::vector<std::string> shownAfterFrame_; // of the last change
};

TEST_F(Page, StartsInLettersAndShowsTheNumbersForTheRadiusRead)
{
    // Variables in italic, each index and exponent with what it stands on in MathML, each kept on
    // one line with the characters that touch it.
    const auto kept = [](const std::string& html) {
        return "<span class=\"construction-formula\">" + html + "</span>";
    };
    const std::string squared = "<math><mpadded height=\"1ex\" depth=\"0\"><msup><mi "
                                "mathvariant=\"normal\">R</mi><mn>2</mn></msup></mpadded></math>";
    EXPECT_EQ(part(ids::working),
              "<var>S</var>\u00A0= " + kept(indexedHtml("a", 1) + "\u00A0") +
                  "/\u00A0(1\u00A0\u2212\u00A0<var>q</var>)\u00A0= 2\u00A0\u00B7" +
                  kept("\u00A0" + squared + "\u00A0") +
                  "/\u00A0(1\u00A0\u2212\u00A0\u00BD)\u00A0= 4\u00A0\u00B7" +
                  kept("\u00A0" + squared));
    EXPECT_NE(frame_.find("<tspan font-style=\"italic\">R</tspan></text>"), std::string::npos);
    const std::map<std::string, std::string> start = parts_;

    radius_ = "2.5";
    click(window.calculate);
    EXPECT_EQ(changes_, 15u);
    EXPECT_EQ(part(ids::working).substr(part(ids::working).rfind("\u00A0= ")), "\u00A0= 25");
    EXPECT_NE(part(ids::drawing).find(">R</tspan> = 2,5</text>"), std::string::npos);
    EXPECT_NE(part(ids::table).find("<td>25</td>"), std::string::npos);

    // The radius box's text counts only as a press reads it.
    radius_ = "10";
    EXPECT_NE(part(ids::working).find("= 25"), std::string::npos);
    // Clear takes the step back to the first, too.
    step("4");
    click(window.clear);
    EXPECT_EQ(parts_.size(), 15u); // the drawing and the step control besides the texts
    for (const auto& [id, html] : start) {
        EXPECT_EQ(part(id), html) << id;
    }
}

// The live region says what the box shows and why; after an overflow the report speaks alone.
TEST_F(Page, AnnouncesTheAreaBoxsNumberAndWhyButNotAnOverflow)
{
    EXPECT_EQ(part(ids::announcement), "");
    EXPECT_NE(frame_.find("id=\"construction-announcement\" class=\"construction-announcement\" "
                          "aria-live=\"polite\""),
              std::string::npos);
    EXPECT_EQ(frame_.find("id=\"construction-working\" aria-live"), std::string::npos);
    radius_ = "0.3";
    click(window.calculate);
    // In one line of text, which a live region reads as it stands.
    EXPECT_EQ(part(ids::announcement),
              "(4 · R) · R ≈ 0,36 не е цяло число: закръгля се до най-близкото цяло число, 0.");
    radius_ = "3E4";
    click(window.calculate);
    EXPECT_EQ(part(ids::announcement), "");
    radius_ = "2.5";
    click(window.calculate);
    step("3");
    EXPECT_NE(part(ids::announcement).find("стои 25."), std::string::npos);
    click(window.clear);
    EXPECT_EQ(part(ids::announcement), "");
}

struct EditRow {
    const char* name;
    const char* pressedWith; // none: no press yet
    const char* edited;
    const char* expected;
};

const EditRow editRows[] = {
    {"before a press, nothing was read", nullptr, "4", ""},
    {"another text", "3", "4 ",
     "Полето „Радиус“ вече съдържа „4 “, а тук всичко е за прочетения текст, докато „Изчисли“ "
     "не прочете новия."},
    {"emptied", "3", "",
     "Полето „Радиус“ вече е празно, а тук всичко е за прочетения текст, докато „Изчисли“ не "
     "прочете полето."},
    {"back to the text read", "3", "3", ""},
    // A press that read 0 is a press all the same.
    {"after an empty box", "", "5",
     "Полето „Радиус“ вече съдържа „5“, а тук всичко е за прочетения текст, докато „Изчисли“ "
     "не прочете новия."},
    {"after 0", "0", "5",
     "Полето „Радиус“ вече съдържа „5“, а тук всичко е за прочетения текст, докато „Изчисли“ "
     "не прочете новия."},
    {"after no number", "abc", "",
     "Полето „Радиус“ вече е празно, а тук всичко е за прочетения текст, докато „Изчисли“ не "
     "прочете полето."},
    {"an empty box again", "", "", ""},
};

// Joins the fixture's page with a row as parameter, so each row starts from a freshly loaded page.
class Edit : public Page, public testing::WithParamInterface<EditRow> {};

TEST_P(Edit, SaysWhereTheRadiusBoxNoLongerHoldsTheTextRead)
{
    const EditRow& row = GetParam();
    if (row.pressedWith != nullptr) {
        radius_ = row.pressedWith;
        click(window.calculate);
    }
    const std::string working = part(ids::working);
    edit(window.radius, row.edited);
    // Beside the reading, and atop how the program holds R.
    EXPECT_EQ(part(ids::edited), row.expected);
    EXPECT_EQ(part(ids::informaticsEdited), row.expected);
    EXPECT_EQ(part(ids::working), working);
}

INSTANTIATE_TEST_SUITE_P(Rows, Edit, testing::ValuesIn(editRows), rowName);

TEST_F(Page, ForgetsAnEditAtThePressThatReadsItAndHearsNoOtherBox)
{
    radius_ = "3";
    click(window.calculate);
    // The area box is not followed, so the reply has no parts at all.
    edit(window.area, "5");
    EXPECT_EQ(changes_, 0u);
    edit(window.radius, "4");
    EXPECT_NE(part(ids::edited), "");
    radius_ = "4";
    click(window.calculate);
    EXPECT_EQ(part(ids::edited), "");
    // The second edit is dropped by Clear instead of by a press that reads it.
    edit(window.radius, "5");
    click(window.clear);
    EXPECT_EQ(part(ids::edited), "");
}

// The note is heard as it appears, and not again at each character typed after it; once it has
// gone, the next one is heard again.
TEST_F(Page, HearsTheEditOnceAsItsNoteAppears)
{
    radius_ = "3";
    click(window.calculate);
    edit(window.radius, "4");
    EXPECT_EQ(part(ids::announcement), part(ids::edited));
    EXPECT_NE(part(ids::announcement), "");
    edit(window.radius, "45");
    EXPECT_EQ(changes_, 2u) << "the note beside the reading and atop the bits, unheard";
    edit(window.radius, "3");
    EXPECT_EQ(part(ids::announcement), "");
    edit(window.radius, "5");
    EXPECT_NE(part(ids::announcement), "");
    // A press speaks for itself.
    radius_ = "5";
    click(window.calculate);
    EXPECT_EQ(part(ids::announcement).find("Полето"), std::string::npos);
}

// The names of the table's headers and cells say their indices and exponents, which a name
// made of their text would leave out.
TEST_F(Page, NamesTheTablesFormulasAsTheyAreSpoken)
{
    radius_ = "1e-3";
    click(window.calculate);
    const std::string& table = part(ids::table);
    for (const char* name :
         {"aria-label=\"страна b индекс n\"", "aria-label=\"S индекс n до цяло\"",
          "aria-label=\"S = 4 · R на квадрат\"", "aria-label=\"5 · 10 на степен минус 7\""}) {
        EXPECT_NE(table.find(name), std::string::npos) << name << " in " << table;
    }
    EXPECT_EQ(table.find("<th scope=\"row\" aria-label"), std::string::npos)
        << "a row's number has no formula to name";
    const std::string& informatics = part(ids::informatics);
    EXPECT_NE(informatics.find("aria-label=\"отместване 1023: 1013 − 1023 = −10, множител 2 на "
                               "степен минус 10\""),
              std::string::npos)
        << informatics;
    radius_ = "1e-7";
    click(window.calculate);
    EXPECT_NE(part(ids::informatics)
                  .find("<table class=\"construction-bits\" aria-label=\"R = 1 · 10 на степен "
                        "минус 7 в 64 бита\">"),
              std::string::npos);
    // The step line says its sum when the step control moves, not as a second live region.
    EXPECT_NE(frame_.find("id=\"construction-step-sum\" for=\"construction-step\" "
                          "aria-live=\"off\""),
              std::string::npos);
}

// The frame that answers a press lays out what stands near the window; how the program holds R,
// far below, follows a frame later.
TEST_F(Page, FillsHowTheProgramHoldsRAFrameAfterThePress)
{
    const std::vector<std::string> later = {std::string(ids::informatics)};
    radius_ = "2.5";
    click(window.calculate);
    EXPECT_EQ(shownAfterFrame_, later);
    click(window.clear);
    EXPECT_EQ(shownAfterFrame_, later);
    step("3");
    EXPECT_EQ(shownAfterFrame_, std::vector<std::string>{});
}

TEST_F(Page, FollowsTheCalculateAndClearButtonsAlone)
{
    // The right name with an unknown index is no button of the page, and the radius box's own id
    // is no button either.
    click({"Command1", 2});
    EXPECT_EQ(changes_, 0u);
    click({"Text2", 0});
    EXPECT_EQ(changes_, 0u);
}

TEST_F(Page, ShowsTheRadiusTextAsTextNeverAsMarkup)
{
    radius_ = "<b>\"";
    click(window.calculate);
    // The angle brackets must come out escaped, while the quotation mark may stand as it is in an
    // element's text.
    EXPECT_NE(part(ids::reading).find("&lt;b&gt;\""), std::string::npos);
    EXPECT_EQ(part(ids::reading).find("<b>"), std::string::npos);
}

// The texts at the edges of what the box holds: the section says how each is held, and no
// exception leaves the companion.
TEST_F(Page, ShowsHowTheProgramHoldsEveryTextTheBoxHolds)
{
    // All the texts go through one companion, so each press also follows on from the odd text
    // before it. Among them are a lone sign, an exponent without a number, a control character and
    // 23E3, whose 4 · 23000² = 2 116 000 000 still lies below 2 147 483 647.
    for (const char* text : {"-0", ".", "-", "E5", "1e-9", "9E99", "9e999", "-9E9", "0.1", "\x01\t",
                             "<i>", "23E3", "2317", "1,5"}) {
        radius_ = text;
        EXPECT_NO_THROW(click(window.calculate)) << text;
        EXPECT_NE(part(ids::informatics).find("<h4>1. "), std::string::npos) << text;
        EXPECT_EQ(part(ids::informatics).find("<i>"), std::string::npos) << text;
    }
}

TEST_F(Page, KeepsEveryNumberOnOneLine)
{
    radius_ = "3E4";
    click(window.calculate);
    // A word joiner follows each thin space, so the line can't break between the groups.
    const std::string joined = "2\u2009\u2060147\u2009\u2060483\u2009\u2060647";
    EXPECT_NE(part(ids::explanation).find(joined), std::string::npos);
    // Finds a group beginning with 1, such as 147, that follows its thin space without a joiner.
    EXPECT_EQ(part(ids::explanation).find("\u2009" + std::string("1")), std::string::npos);
}

TEST_F(Page, ListsTheReadingsNotesAndSaysWhatTheAreaBoxKeepsAfterAnOverflow)
{
    radius_ = "0,5";
    click(window.calculate);
    EXPECT_EQ(part(ids::notes),
              "<li>Програмата чете десетична точка, а не запетая: за <var>R</var>\u00A0= 0,5 "
              "въведете \u201E0.5\u201C.</li>");
    area_ = "4000000";
    radius_ = "3E4";
    click(window.calculate);
    EXPECT_NE(part(ids::notes).find("<li>\u201E3E4\u201C означава "), std::string::npos);
    EXPECT_NE(part(ids::explanation).find("остава \u201E4000000\u201C"), std::string::npos);
    radius_ = "10";
    click(window.calculate);
    EXPECT_EQ(part(ids::notes), "");
}

struct StepRow {
    const char* name;
    std::string_view value;
    bool taken;
};

// The page stands at step 1 after the press, so "1" changes nothing and is refused like the values
// out of range. The eighth step relies on at least eight drawn levels, which the last test checks.
const StepRow stepRows[] = {
    {"the next step", "2", true},         {"the eighth", "8", true},
    {"the same step", "1", false},        {"below the first", "0", false},
    {"beyond the last", "99", false},     {"not a number", "x", false},
    {"not a whole number", "2.5", false}, {"nothing", "", false},
};

// Counts matches that don't overlap. The part must not be empty, because the search moves on by
// its length.
std::size_t occurrences(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) {
        ++count;
    }
    return count;
}

class Steps : public Page, public testing::WithParamInterface<StepRow> {};

TEST_P(Steps, MoveTheMarkedSquareAndRowWithinTheLevelsDrawn)
{
    radius_ = "10";
    click(window.calculate);
    const std::string value(GetParam().value);
    step(value);
    if (!GetParam().taken) {
        EXPECT_EQ(changes_, 0u);
        return;
    }
    EXPECT_EQ(changes_, 5u);
    const std::string marked =
        "<tr class=\"current\" aria-current=\"true\"><th scope=\"row\">" + value + "</th>";
    EXPECT_NE(part(ids::table).find(marked), std::string::npos);
    EXPECT_EQ(occurrences(part(ids::table), "aria-current"), 1u);
    EXPECT_NE(part(ids::stepSum).find("<var>n</var>\u00A0= " + value + ":"), std::string::npos);
    EXPECT_EQ(occurrences(part(ids::drawing), "counted current"), 1u);
    // rₙ drawn to the step's square, beside R's own line.
    EXPECT_EQ(occurrences(part(ids::drawing), "construction-measure current"), 1u);
    EXPECT_EQ(occurrences(part(ids::drawing), "construction-square counted"),
              static_cast<std::size_t>(std::stoi(value)));
}

INSTANTIATE_TEST_SUITE_P(Rows, Steps, testing::ValuesIn(stepRows), rowName);

TEST_F(Page, TheStepsSumIsTheSumOfItsAreas)
{
    radius_ = "2.5";
    click(window.calculate);
    step("3");
    // a₁ + a₂ + a₃ = 12,5 + 6,25 + 3,125, where a₃ alone is 3,125.
    // Each formula kept on one line with what touches it.
    const auto kept = [](const std::string& html) {
        return "<span class=\"construction-formula\">" + html + "</span>";
    };
    EXPECT_EQ(part(ids::stepSum), "<var>n</var>\u00A0= 3: " + kept(indexedHtml("S", 3) + "\u00A0") +
                                      "= " + kept(indexedHtml("a", 1) + "\u00A0") + "+" +
                                      kept("\u00A0" + indexedHtml("a", 2) + "\u00A0") + "+" +
                                      kept("\u00A0" + indexedHtml("a", 3) + "\u00A0") + "= 21,875");
}

// The numbers of an attribute, in the order its elements stand: cy="…" of every point.
std::vector<double> attributeValues(const std::string& svg, const std::string& element,
                                    const std::string& name)
{
    std::vector<double> values;
    for (std::size_t at = 0; (at = svg.find(element, at)) != std::string::npos; ++at) {
        // The value begins after a space, the name, an equals sign and a quotation mark, hence the
        // 3 added to the name's length and the space. Each matched element must carry the
        // attribute after the matched text; std::stod stops at the closing quotation mark.
        const std::size_t value = svg.find(" " + name + "=\"", at) + name.size() + 3;
        values.push_back(std::stod(svg.substr(value)));
    }
    return values;
}

TEST_F(Page, PlotsThePartialSumsClosingInOnTheLimitWithTheStepMarked)
{
    radius_ = "2.5";
    click(window.calculate);
    step("3");
    const std::string& plot = part(ids::plot);
    const std::vector<double> heights = attributeValues(plot, "construction-point", "cy");
    ASSERT_EQ(heights.size(), static_cast<std::size_t>(zantovel::construction::levelCount));
    EXPECT_EQ(occurrences(plot, "construction-point current"), 1u);
    EXPECT_EQ(attributeValues(plot, "construction-point current", "cy").at(0), heights.at(2));
    // Sₙ = 25 · (1 − 1/2ⁿ), above the axis at 0 and below the line at 25.
    const double zero = attributeValues(plot, "construction-plot-axis", "y1").at(0);
    const double limit = attributeValues(plot, "construction-plot-limit", "y1").at(0);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double sum = 25 * (zero - heights[i]) / (zero - limit);
        EXPECT_NEAR(sum, 25 * (1 - std::ldexp(1.0, -static_cast<int>(i + 1))), 0.01) << i;
    }
    EXPECT_NE(plot.find("S\u2083 = 21,875"), std::string::npos); // in its text alternative
}

// The text of each cell that begins with `start`, its markup left out: the bits of each field.
std::vector<std::string> textsOf(const std::string& html, const std::string& start)
{
    std::vector<std::string> texts;
    for (std::size_t at = html.find(start); at != std::string::npos;
         at = html.find(start, at + 1)) {
        const std::size_t end = html.find("</td>", at);
        std::string text;
        bool inTag = false;
        for (std::size_t i = at + start.size(); i < end; ++i) {
            if (html[i] == '<' || html[i] == '>') {
                inTag = html[i] == '<';
            } else if (!inTag) {
                text += html[i];
            }
        }
        texts.push_back(text);
    }
    return texts;
}

TEST_F(Page, ShowsEachBitTableAfterItsStepsFirstParagraphItsGroupsApart)
{
    radius_ = "0.3";
    click(window.calculate);
    const std::string& section = part(ids::informatics);
    // From the heading of each table's step to the table.
    std::vector<std::string> beforeTables;
    const std::string table = "<table class=\"construction-bits\">";
    for (std::size_t at = section.find(table); at != std::string::npos;
         at = section.find(table, at + 1)) {
        const std::size_t heading = section.rfind("<h4>", at);
        beforeTables.push_back(section.substr(heading, at - heading));
    }
    EXPECT_EQ(beforeTables,
              (std::vector<std::string>{
                  "<h4>2. Как програмата пази R</h4><p>Програмата пази <var>R</var> като число с "
                  "плаваща запетая от 64 бита (double): 1 бит за знака, 11 за порядъка и 52 за "
                  "дробната част (мантисата).</p>",
                  "<h4>5. Цялото число в 32 бита</h4><p>Полето показва цяло число от 32 бита със "
                  "знак, в допълнителен код: водещият бит е знакът и отрицателните числа "
                  "започват с 1.</p>"}));
    std::string fraction = "0011";
    for (int group = 1; group < 13; ++group) {
        fraction += " 0011";
    }
    EXPECT_EQ(textsOf(section, "<td class=\"construction-bit-groups\">"),
              (std::vector<std::string>{"0", "01111111101", fraction, "0",
                                        "0000000 00000000 00000000 00000000"}));
}

TEST_F(Page, MarksARoundedCellWithItsSign)
{
    radius_ = "2.5";
    click(window.calculate);
    const std::string& table = part(ids::table);
    EXPECT_NE(table.find("<th scope=\"row\">1</th><td>\u2248 3,535\u2009\u206053</td><td>12,5</td>"
                         "<td>12,5</td><td>12 (\u00BD \u2192 четно)</td>"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("<th scope=\"row\">2</th><td>2,5</td><td>6,25</td><td>18,75</td>"
                         "<td>19</td>"),
              std::string::npos)
        << table;
}

// Every other square a shade darker, from the second: the outer one stands plain.
TEST_F(Page, ShadesEveryOtherSquareFromTheSecond)
{
    step("2");
    std::vector<std::string> classes;
    const std::string rect = "<rect class=\"";
    const std::string& drawing = part(ids::drawing);
    for (std::size_t at = drawing.find(rect); at != std::string::npos;
         at = drawing.find(rect, at + 1)) {
        const std::size_t value = at + rect.size();
        classes.push_back(drawing.substr(value, drawing.find('"', value) - value));
    }
    ASSERT_GE(classes.size(), 4u);
    classes.resize(4);
    EXPECT_EQ(classes, (std::vector<std::string>{"construction-square counted",
                                                 "construction-square counted current alternate",
                                                 "construction-square rest",
                                                 "construction-square rest alternate"}));
}

// Each field of R's double marked alike in its bit table, its name the key, and in its binary
// form; the area box's bits are no double's.
TEST_F(Page, MarksRsFieldsAlikeInTheTableAndInTheBinaryForm)
{
    radius_ = "-2.5";
    click(window.calculate);
    const std::string& section = part(ids::informatics);
    for (const char* marked :
         {"<th scope=\"row\"><span class=\"construction-field-sign\">знак</span></th><td "
          "class=\"construction-bit-groups\"><span class=\"construction-field-sign\"><span>1</span>"
          "</span></td>",
          "<th scope=\"row\"><span class=\"construction-field-exponent\">порядък, 11 бита</span>",
          "<th scope=\"row\"><span class=\"construction-field-fraction\">дробна част (мантиса), 52 "
          "бита</span>",
          "Значи <var>R</var>\u00A0= <span class=\"construction-field-sign\">\u2212</span>1,<span "
          "class=\"construction-field-fraction\">01</span>\u2082\u00A0\u00B7<span "
          "class=\"construction-formula\">\u00A0<span class=\"construction-field-exponent\"><math>"
          "<mpadded height=\"1ex\" "
          "depth=\"0\"><msup><mn>2</mn><mn>1</mn></msup></mpadded></math></span>.</span>"}) {
        EXPECT_NE(section.find(marked), std::string::npos) << marked << "\nin\n" << section;
    }
    EXPECT_NE(section.find("<th scope=\"row\">стойност, 31 бита</th>"), std::string::npos);
}

// The working by hand in numbered lines, every digit behind a disclosure a keyboard opens.
TEST_F(Page, ListsTheWorkingByHandAndHoldsEveryDigitBehindADisclosure)
{
    radius_ = "0.3";
    click(window.calculate);
    const std::string& section = part(ids::informatics);
    EXPECT_NE(
        section.find("<ol class=\"construction-worked\"><li>0,3\u00A0\u00B7\u00A02\u00A0= 0,6 "
                     "\u2192 0</li><li>0,6\u00A0\u00B7\u00A02\u00A0= 1,2 \u2192 1</li>"),
        std::string::npos)
        << section;
    const std::string digits = "<details class=\"construction-digits\"><summary>Всички цифри на "
                               "R</summary><p>Този double е точно 0,299";
    EXPECT_NE(section.find(digits), std::string::npos) << section;
    EXPECT_NE(section.find("<details class=\"construction-digits\"><summary>Всички цифри на "
                           "произведението</summary><p>Точното произведение на двата double е "),
              std::string::npos);
    // A disclosure stands last in its step, closed.
    EXPECT_EQ(section.find("<details open"), std::string::npos);
    EXPECT_LT(section.find(digits), section.find("<h4>3. "));
    radius_ = "2.5";
    click(window.calculate);
    EXPECT_EQ(part(ids::informatics).find("<details"), std::string::npos)
        << "every digit of 2.5 is short enough to stand in its sentence";
}

} // namespace

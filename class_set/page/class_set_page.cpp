#include "class_set/page/class_set_page.h"

#include "class_set/sheet_code.h"
#include "runtime/html.h"

#include <algorithm>

namespace zantovel::class_set::page {

namespace {

using runtime::html::escapedAttribute;
using runtime::html::escapedText;

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escapedAttribute(value) + "\"";
}

std::string element(std::string_view tag, std::string_view attributes, const std::string& content)
{
    return "<" + std::string(tag) + std::string(attributes) + ">" + content + "</" +
           std::string(tag) + ">";
}

std::string text(std::string_view tag, std::string_view content, std::string_view attributes = {})
{
    return element(tag, attributes, escapedText(content));
}

// A form's button, which sends its fields with it; the first is what Enter in a field presses.
std::string submit(std::string_view name, std::string_view label)
{
    return element("button", " type=\"submit\"" + attribute("name", name), escapedText(label));
}

// A button that sends no form.
std::string action(std::string_view name, std::string_view label, std::string_view value = {},
                   std::string_view attributes = {})
{
    return element("button",
                   " type=\"button\"" + attribute("name", name) + attribute("value", value) +
                       std::string(attributes),
                   escapedText(label));
}

// A field's control, as the teacher or the pupil left it.
std::string controlOf(const Field& field, std::string_view attributes)
{
    const std::string common =
        attribute("id", field.id) + " autocomplete=\"off\"" + " spellcheck=\"false\"" +
        attribute("aria-describedby", noteElementId(field.id)) +
        (field.note.empty() ? "" : " aria-invalid=\"true\"") + std::string(attributes);
    if (field.id == ids::names || field.id == ids::answers) {
        return element("textarea", common, escapedText(field.value));
    }
    return "<input" + common + attribute("value", field.value) + ">";
}

std::string attributesOf(std::string_view fieldId)
{
    if (fieldId == ids::pupils) {
        return " type=\"number\" min=\"1\" max=\"40\" inputmode=\"numeric\"";
    }
    if (fieldId == ids::code) {
        return " type=\"text\" inputmode=\"numeric\"";
    }
    // Digits with points between their groups, where a phone's keypad has no hyphen.
    if (fieldId == ids::sheetCode) {
        return " type=\"text\" inputmode=\"decimal\"";
    }
    if (fieldId == ids::names || fieldId == ids::answers) {
        return " rows=\"6\"";
    }
    return " type=\"text\"";
}

std::string fieldHtml(const Field& field, std::string_view label)
{
    return text("label", label, attribute("for", field.id)) +
           controlOf(field, attributesOf(field.id)) +
           text("p", field.note,
                attribute("id", noteElementId(field.id)) + " class=\"class-note\"");
}

std::string fieldBlock(const Field& field, std::string_view label)
{
    return element("div", attribute("id", fieldElementId(field.id)) + " class=\"class-field\"",
                   fieldHtml(field, label));
}

std::string kindSelect()
{
    std::string options;
    // Each by its place in the kinds.
    for (std::size_t at = 0; at < radiusKinds.size(); ++at) {
        options += text("option", texts::kindName(radiusKinds[at]),
                        attribute("value", std::to_string(at)));
    }
    return element("div", " class=\"class-field\"",
                   text("label", texts::kindLabel, attribute("for", ids::kind)) +
                       element("select", attribute("id", ids::kind), options));
}

std::string nameOf(const std::vector<std::string>& names, int seat)
{
    const auto at = static_cast<std::size_t>(seat - 1);
    return at < names.size() ? names[at] : std::string();
}

std::string codeOf(const ClassSet& set, const Seat& seat)
{
    return textOf(sheetCodeOf(set.settings(), seat));
}

std::string mistakeNumber(const Seat& seat, Verdict mistake)
{
    const std::optional<std::int64_t> number = shownFor(seat, mistake);
    return number ? std::to_string(*number) : std::string(texts::none);
}

std::string cellId(int seat, std::string_view column)
{
    return "class-seat-" + std::to_string(seat) + "-" + std::string(column);
}

std::string sheetHtml(const ClassSet& set, const Seat& seat, const std::string& name,
                      const std::string& fingerprint, const Captions& captions)
{
    const std::string code = codeOf(set, seat);
    const std::size_t sheets = set.seats().size();
    std::string html = element("p", " class=\"class-sheet-head\"",
                               text("span", texts::sheetOf(seat.seat(), sheets)) + " " +
                                   text("span", texts::sheetCode(code)) + " " +
                                   text("span", texts::fingerprint(fingerprint)));
    html += text("h3", texts::sheetHeading);
    html += element(
        "p", " class=\"class-sheet-name\"",
        escapedText(texts::nameLine) + " " +
            (name.empty() ? "<span class=\"class-sheet-line\"></span>" : text("span", name)));
    html += text("p", texts::problem);
    html += element("p", " class=\"class-sheet-radius\"",
                    escapedText(texts::yourRadius) + " " + text("strong", seat.radiusText));
    html += text("p", texts::typeItSo);
    std::string tasks;
    for (const Task task : class_set::tasks) {
        const std::string space = task == Task::bits ? "<span class=\"class-sheet-bits\"></span>"
                                                     : "<span class=\"class-sheet-space\"></span>";
        tasks += element("li", {}, escapedText(texts::task(task, captions)) + space);
    }
    html += element("ol", " class=\"class-sheet-tasks\"", tasks);
    html += text("p", texts::checkItHere(code), " class=\"class-sheet-foot\"");
    return element("section", " class=\"class-sheet\"", html);
}

std::string keyHtml(const ClassSet& set, const std::vector<std::string>& names,
                    const std::string& fingerprint, const Captions& captions)
{
    // Above the mistakes' columns, what their numbers are.
    const std::string spanned = " scope=\"col\" rowspan=\"2\"";
    std::string head;
    for (const std::string_view column : {texts::seatColumn, texts::nameColumn, texts::codeColumn,
                                          texts::radiusColumn, texts::exactColumn}) {
        head += text("th", column, spanned);
    }
    head += text("th", texts::areaColumn(captions), spanned);
    head += text("th", texts::bitsColumn, spanned);
    head += text("th", texts::mistakesHeading(captions),
                 " scope=\"colgroup\"" + attribute("colspan", std::to_string(mistakes.size())));
    std::string mistakesHead;
    for (const Verdict mistake : mistakes) {
        mistakesHead += text("th", texts::mistakeColumn(mistake), " scope=\"col\"");
    }
    std::string rows;
    for (const Seat& seat : set.seats()) {
        std::string row = text("th", std::to_string(seat.seat()), " scope=\"row\"");
        row += text("td", nameOf(names, seat.seat()));
        row += text("td", codeOf(set, seat));
        row += text("td", seat.radiusText);
        row += text("td", exactText(exactOf(seat.radiusText, Verdict::right)));
        row += text("td", std::to_string(seat.answer));
        row += text("td", bitsOf(seat.answer), " class=\"class-key-bits\"");
        for (const Verdict mistake : mistakes) {
            row += text("td", mistakeNumber(seat, mistake));
        }
        rows += element("tr", {}, row);
    }
    const std::string table =
        element("table", " class=\"class-key-table\"",
                element("thead", {}, element("tr", {}, head) + element("tr", {}, mistakesHead)) +
                    element("tbody", {}, rows));
    return element("section", " class=\"class-key\"",
                   text("h3", texts::keyHeading(set.settings(), set.seats().size(), fingerprint)) +
                       table);
}

} // namespace

std::string fieldElementId(std::string_view fieldId)
{
    return std::string(fieldId) + "-field";
}

runtime::FormCompanion::Part fieldPart(const Field& field, std::string_view label)
{
    return {fieldElementId(field.id), fieldHtml(field, label)};
}

std::string noteElementId(std::string_view fieldId)
{
    return std::string(fieldId) + "-note";
}

runtime::FormCompanion::Part notePart(const Field& field)
{
    return {noteElementId(field.id), escapedText(field.note)};
}

std::string frameHtml(const Captions& captions)
{
    std::string html = element(
        "nav", " class=\"class-set-links\"" + attribute("aria-label", texts::teacherHeading),
        element("a", attribute("href", "#" + std::string(ids::teacher)),
                escapedText(texts::teacherHeading)) +
            " " +
            element("a", attribute("href", "#" + std::string(ids::pupil)),
                    escapedText(texts::pupilHeading)));

    std::string teacher = text("h2", texts::teacherHeading, " id=\"class-title\"");
    teacher += text("p", texts::teacherIntro);
    std::string settings =
        fieldBlock({ids::pupils, std::to_string(defaultPupils)}, texts::pupilsLabel);
    settings += kindSelect();
    settings += fieldBlock({ids::code}, texts::codeLabel);
    settings += element("p", " class=\"class-buttons\"", action(actions::pick, texts::pickCode));
    settings += fieldBlock({ids::names}, texts::namesLabel);
    settings += element("p", " class=\"class-buttons\"",
                        action(actions::clearNames, texts::clearNames) +
                            submit(actions::make, texts::makeSet));
    teacher +=
        element("form", attribute("id", ids::settingsForm) + " autocomplete=\"off\"", settings);
    teacher += element("p", attribute("id", ids::status) + " role=\"status\"", {});
    teacher += element("div", attribute("id", ids::overview), {});
    teacher += element("div", attribute("id", ids::printed) + " data-prints-alone", {});
    teacher += text("h3", texts::answersHeading);
    teacher += element(
        "form", attribute("id", ids::answersForm) + " autocomplete=\"off\"",
        fieldBlock({ids::answers}, texts::answersLabel) +
            element("p", " class=\"class-buttons\"", submit(actions::count, texts::countAnswers)));
    teacher += element("div", attribute("id", ids::tally) + " role=\"status\"", {});
    html += element("section",
                    attribute("id", ids::teacher) +
                        " class=\"class-set-part\" aria-labelledby=\"class-title\"",
                    teacher);

    std::string pupil = text("h2", texts::pupilHeading, " id=\"check-title\"");
    pupil += text("p", texts::pupilIntro);
    std::string fields = fieldBlock({ids::sheetCode}, texts::sheetCodeLabel);
    for (const Task task : tasks) {
        fields += fieldBlock({ids::answer[static_cast<std::size_t>(task)]},
                             texts::answerLabel(task, captions));
    }
    fields += element("p", " class=\"class-buttons\"", submit(actions::check, texts::check));
    pupil += element("form", attribute("id", ids::checkForm) + " autocomplete=\"off\"", fields);
    pupil += element("div", attribute("id", ids::checkResult) + " role=\"status\"", {});
    html += element("section",
                    attribute("id", ids::pupil) +
                        " class=\"class-set-part\" aria-labelledby=\"check-title\"",
                    pupil);
    return element("div", " class=\"class-set\"", html);
}

std::string overviewHtml(const ClassSet& set, const std::vector<std::string>& names)
{
    std::string head;
    for (const std::string_view column :
         {texts::seatColumn, texts::nameColumn, texts::codeColumn, texts::radiusColumn}) {
        head += text("th", column, " scope=\"col\"");
    }
    head += "<td></td>";
    std::string rows;
    for (const Seat& seat : set.seats()) {
        const int number = seat.seat();
        std::string row = text("th", std::to_string(number), " scope=\"row\"");
        row += text("td", nameOf(names, number), attribute("id", cellId(number, "name")));
        row += text("td", codeOf(set, seat), attribute("id", cellId(number, "code")));
        row += text("td", seat.radiusText, attribute("id", cellId(number, "radius")));
        row += element("td", {},
                       action(actions::reroll, texts::reroll, std::to_string(number),
                              attribute("aria-label", texts::rerollLabel(number))));
        rows += element("tr", {}, row);
    }
    return element("p", " class=\"class-buttons\"",
                   element("button", " type=\"button\" data-print", escapedText(texts::printSet))) +
           element(
               "div", " class=\"class-overview\"",
               element("table", " class=\"class-overview-table\"",
                       element("thead", {}, element("tr", {}, head)) + element("tbody", {}, rows)));
}

std::vector<runtime::FormCompanion::Part> seatParts(const ClassSet& set, int seat,
                                                    const std::vector<std::string>& names)
{
    const Seat& drawn = set.seats()[static_cast<std::size_t>(seat - 1)];
    return {{cellId(seat, "name"), escapedText(nameOf(names, seat))},
            {cellId(seat, "code"), escapedText(codeOf(set, drawn))},
            {cellId(seat, "radius"), escapedText(drawn.radiusText)}};
}

std::string printedHtml(const ClassSet& set, const std::vector<std::string>& names,
                        const Captions& captions)
{
    const std::string fingerprint = fingerprintOf(set);
    std::string html;
    for (const Seat& seat : set.seats()) {
        html += sheetHtml(set, seat, nameOf(names, seat.seat()), fingerprint, captions);
    }
    return html + keyHtml(set, names, fingerprint, captions);
}

std::string tallyHtml(const Tally& tally, int pupils)
{
    std::string html = text("p", texts::tallyHeading(tally.sheets));
    if (tally.sheets > 0) {
        std::string head = text("th", texts::verdictColumn, " scope=\"col\"");
        for (const Task task : tasks) {
            head += text("th", texts::taskColumn(task), " scope=\"col\"");
        }
        std::vector<Verdict> verdicts;
        for (const auto& counts : tally.verdicts) {
            for (const auto& [verdict, count] : counts) {
                if (std::find(verdicts.begin(), verdicts.end(), verdict) == verdicts.end()) {
                    verdicts.push_back(verdict);
                }
            }
        }
        std::sort(verdicts.begin(), verdicts.end());
        std::string rows;
        for (const Verdict verdict : verdicts) {
            std::string row = text("th", texts::tallyVerdict(verdict), " scope=\"row\"");
            for (const auto& counts : tally.verdicts) {
                const auto found = counts.find(verdict);
                row += text("td", std::to_string(found == counts.end() ? 0 : found->second));
            }
            rows += element("tr", {}, row);
        }
        html += element("table", " class=\"class-tally-table\"",
                        element("thead", {}, element("tr", {}, head)) + element("tbody", {}, rows));
    }
    if (!tally.notes.empty()) {
        std::string notes;
        for (const LineNote& note : tally.notes) {
            notes += text("li", texts::lineNote(note, pupils));
        }
        html += element("ul", " class=\"class-notes\"", notes);
    }
    return html;
}

std::string checkedHtml(const Seat& seat, const std::array<Verdict, tasks.size()>& verdicts,
                        const Captions& captions)
{
    std::string list;
    for (const Task task : tasks) {
        const Verdict verdict = verdicts[static_cast<std::size_t>(task)];
        list +=
            element("li", verdict == Verdict::right ? " class=\"class-right\"" : "",
                    escapedText(texts::taskColumn(task) + ": " + texts::verdict(verdict, seat)));
    }
    return text("p", texts::checkedSheet(seat.seat(), seat.radiusText)) +
           element("ul", " class=\"class-verdicts\"", list) +
           element("p", {},
                   escapedText(texts::typedIntoWindow(seat.radiusText, captions)) + " " +
                       element("a", " href=\"#zantovel\"", escapedText(texts::toWindow)));
}

} // namespace zantovel::class_set::page

#include "class_set/page/class_set_page.h"
#include "class_set/page/companion.h"
#include "class_set/sheet_code.h"
#include "test_support/table.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zantovel::class_set;
using namespace zantovel::class_set::page;
using zantovel::runtime::ControlId;
using zantovel::runtime::FormCompanion;
using zantovel::testing::rowName;

namespace {

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// The companion as the page drives it: a form's fields sent, then its button; each element's
// newest contents kept.
class Companion : public testing::Test {
protected:
    void send(const std::map<std::string, std::string>& fields, std::string_view button,
              std::string_view value = {})
    {
        for (const auto& [id, text] : fields) {
            show(companion_->partsAfterInput(id, text));
        }
        show(companion_->partsAfterInput(button, value));
    }
    void show(const std::vector<FormCompanion::Part>& parts)
    {
        for (const FormCompanion::Part& part : parts) {
            shown_[part.elementId] = part.html;
        }
    }
    std::string shown(std::string_view id) { return shown_[std::string(id)]; }
    std::string note(std::string_view fieldId) { return shown(noteElementId(fieldId)); }

    const ControlId radiusBox{"Text2", 0};
    std::unique_ptr<FormCompanion> companion_ =
        companionFor({.radius = radiusBox,
                      .captions = {.calculate = "Изчисли", .area = "Лице", .radius = "Радиус"}});
    std::map<std::string, std::string> shown_;
};

TEST_F(Companion, MakesASheetForEachPupilAndTheKeyLast)
{
    send({{"class-pupils", "26"}, {"class-code", "2027"}, {"class-names", "Ана\n\n<b>Боян</b>\n"}},
         actions::make);
    const std::string printed = shown(ids::printed);
    EXPECT_EQ(count(printed, "class=\"class-sheet\""), 26U);
    EXPECT_EQ(count(printed, "class=\"class-key\""), 1U);
    EXPECT_GT(printed.rfind("class=\"class-key\""), printed.rfind("class=\"class-sheet\""));
    EXPECT_NE(printed.find("лист 1 от 26"), std::string::npos);
    EXPECT_NE(printed.find("код 11-2027-01-9"), std::string::npos);
    EXPECT_NE(printed.find("<strong>4.87</strong>"), std::string::npos);
    EXPECT_NE(printed.find("&lt;b&gt;Боян&lt;/b&gt;"), std::string::npos)
        << "a name is text, never markup";
    EXPECT_NE(shown(ids::status).find("27 страници"), std::string::npos);
    EXPECT_EQ(count(shown(ids::overview), "name=\"class-reroll\""), 26U);
}

TEST_F(Companion, KeepsEveryNameWhereTheyAreMoreThanThePupils)
{
    send({{"class-pupils", "2"}, {"class-code", "2027"}, {"class-names", "Ана\nБоян\nВера\n"}},
         actions::make);
    EXPECT_NE(note(ids::names).find("Имената са 3, а учениците – 2"), std::string::npos);
    EXPECT_EQ(shown_.count(fieldElementId(ids::names)), 0U) << "every name kept as pasted";
    EXPECT_EQ(count(shown(ids::printed), "class=\"class-sheet\""), 2U);
    send({}, actions::clearNames);
    EXPECT_EQ(shown(fieldElementId(ids::names)).find("Ана"), std::string::npos);
}

struct SettingsRow {
    const char* name;
    const char* pupils;
    const char* code;
    std::string_view field;
    std::string_view note;
};

const SettingsRow refusedRows[] = {
    {"no pupils", "0", "2027", ids::pupils, texts::pupilsOutOfRange},
    {"more than forty", "41", "2027", ids::pupils, texts::pupilsOutOfRange},
    {"a number input left empty", "", "2027", ids::pupils, texts::pupilsOutOfRange},
    {"no code", "26", "", ids::code, texts::codeMissing},
    {"a letter in the code", "26", "20A7", ids::code, texts::codeNotDigits},
    {"a code too long", "26", "123456789", ids::code, texts::codeNotDigits},
};

class RefusedSettings : public Companion, public testing::WithParamInterface<SettingsRow> {};

TEST_P(RefusedSettings, AreToldAtTheirFieldAndKeptThere)
{
    const SettingsRow& row = GetParam();
    send({{"class-pupils", "26"}, {"class-code", "2027"}}, actions::make);
    send({{"class-pupils", row.pupils}, {"class-code", row.code}}, actions::make);
    EXPECT_EQ(note(row.field), row.note);
    EXPECT_EQ(shown(ids::status), row.note) << "heard as well as seen";
    EXPECT_EQ(shown_.count(fieldElementId(row.field)), 0U) << "the field left as it was typed";
    EXPECT_EQ(shown(ids::printed), "") << "no sheets from settings that make none";
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedSettings, testing::ValuesIn(refusedRows), rowName);

TEST_F(Companion, RerollsOneSeatAndLeavesTheOthers)
{
    send({{"class-pupils", "26"}, {"class-code", "2027"}}, actions::make);
    const std::string before = shown(ids::printed);
    shown_.clear();
    send({}, actions::reroll, "3");
    EXPECT_EQ(shown("class-seat-3-code"), textOf(SheetCode{.classCode = "2027", .slot = 43}));
    EXPECT_EQ(shown_.count("class-seat-2-code"), 0U);
    EXPECT_NE(shown(ids::printed), before);
    EXPECT_NE(shown(ids::printed).find("код 11-2027-01-9"), std::string::npos);
}

TEST_F(Companion, CountsNothingBeforeTheSetIsMade)
{
    send({{"class-answers", "11-2027-01-9; 94,8676; 95; 1"}}, actions::count);
    EXPECT_EQ(shown(ids::tally), texts::makeSetFirst);
}

struct CheckRow {
    const char* name;
    const char* answers[3];
    const char* verdicts[3];
};

// Sheet 1 of 2027: R = 4.87, 4 · R² = 94,8676, the box 95.
const CheckRow checkRows[] = {
    {"all right",
     {"94,8676", "95", "00000000 00000000 00000000 01011111"},
     {"вярно", "вярно", "вярно"}},
    {"the 4 forgotten",
     {"23,7169", "24", ""},
     {"забравен множител 4", "забравен множител 4", "няма отговор"}},
    {"4 · R, the first square, the diameter",
     {"19,48", "47", "00000000 00000000 00000001 01111011"},
     {"4 · R вместо 4 · R²", "само първият квадрат", "диаметърът вместо радиуса"}},
    {"rounded the other way, and the comma",
     {"94,87", "94", "00000000 00000000 00000000 01000000"},
     {"не е вярно", "закръглено в другата посока", "със запетая програмата чете 4 и показва 64"}},
};

class Checks : public Companion, public testing::WithParamInterface<CheckRow> {};

TEST_P(Checks, NameEachMistakeAndPutRIntoTheWindow)
{
    const CheckRow& row = GetParam();
    send({{"check-code", "11-2027-01-9"},
          {"check-answer-1", row.answers[0]},
          {"check-answer-2", row.answers[1]},
          {"check-answer-3", row.answers[2]}},
         actions::check);
    const std::string result = shown(ids::checkResult);
    for (int task = 0; task < 3; ++task) {
        EXPECT_NE(
            result.find("Задача " + std::to_string(task + 1) + ": " + row.verdicts[task] + "</li>"),
            std::string::npos)
            << result;
    }
    const auto typed = companion_->takeTyped();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->box, radiusBox);
    EXPECT_EQ(typed->text, "4.87");
    EXPECT_FALSE(companion_->takeTyped()) << "typed once";
}

INSTANTIATE_TEST_SUITE_P(Rows, Checks, testing::ValuesIn(checkRows), rowName);

TEST_F(Companion, TellsAWrongCodeApartFromAWrongAnswer)
{
    send({{"check-code", "11-2027-01-8"}, {"check-answer-2", "95"}}, actions::check);
    EXPECT_EQ(note(ids::sheetCode), texts::codeProblem(CodeProblem::checkDigit));
    EXPECT_EQ(shown(ids::checkResult), texts::codeProblem(CodeProblem::checkDigit));
    EXPECT_FALSE(companion_->takeTyped());
    send({{"check-code", "11-2027-01-9"}, {"check-answer-2", "9S"}}, actions::check);
    EXPECT_EQ(note(ids::sheetCode), "");
    EXPECT_EQ(note(ids::answer[1]), texts::answerProblem(Task::shown, Verdict::unreadable));
}

} // namespace

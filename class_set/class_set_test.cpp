#include "area_sum/area_sum.h"
#include "class_set/check_digit.h"
#include "class_set/class_set.h"
#include "class_set/self_check.h"
#include "class_set/sheet_code.h"
#include "class_set/tally.h"
#include "test_support/class_set_rows.h"
#include "test_support/table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace zantovel::class_set;
using zantovel::testing::rowName;

namespace {

ClassSet classOf(const std::string& code, RadiusKind kind, int pupils)
{
    const std::optional<ClassSet> set =
        ClassSet::of({.code = code, .kind = kind, .pupils = pupils});
    if (!set) {
        throw std::invalid_argument(code);
    }
    return *set;
}

std::vector<std::string> textsOf(const ClassSet& set)
{
    std::vector<std::string> texts;
    for (const Seat& seat : set.seats()) {
        texts.push_back(seat.radiusText);
    }
    return texts;
}

// The generator to the integer: its first draws from seed 0 and from seed 1.
TEST(Generator, DrawsTheSameNumbersWhereverItRuns)
{
    Generator zero(0);
    EXPECT_EQ(zero.next(), 0x14057B7EU);
    EXPECT_EQ(zero.next(), 0x1A08EE11U);
    Generator one(1);
    EXPECT_EQ(one.next(), 0x6C576FACU);
}

TEST(Generator, DrawsBelowItsBoundEveryValue)
{
    Generator generator(seedOf({.code = "2027"}));
    std::vector<int> counts(7, 0);
    for (int draw = 0; draw < 7000; ++draw) {
        const std::uint32_t value = generator.below(7);
        ASSERT_LT(value, 7U);
        ++counts[value];
    }
    for (const int count : counts) {
        EXPECT_GT(count, 800) << "every value drawn about as often";
    }
}

struct KindRow {
    const char* name;
    RadiusKind kind;
    std::size_t length; // of every R's text
    bool decimals;
    int most; // pupils the pool holds with every answer and mistake apart
};

// 1.0–9.9 holds 72 radii whose sums need rounding, of which fewer than 40 keep every answer
// apart from every other pupil's mistakes.
const KindRow kindRows[] = {
    {"two decimals", RadiusKind::twoDecimals, 4, true, mostPupils},
    {"one decimal", RadiusKind::oneDecimal, 3, true, defaultPupils},
    {"whole numbers", RadiusKind::whole, 0, false, mostPupils},
};

class Kinds : public testing::TestWithParam<KindRow> {};

// Every R a text the radius box takes whole, with a point, its answer the program's own; at 26
// and 40 pupils every R and every answer distinct, no mistake another pupil's answer.
TEST_P(Kinds, GiveEachPupilTheirOwnRAndAnswer)
{
    const KindRow& row = GetParam();
    for (const int pupils : {defaultPupils, row.most}) {
        const ClassSet set = classOf("20270103", row.kind, pupils);
        ASSERT_EQ(set.seats().size(), static_cast<std::size_t>(pupils));
        std::set<std::string> texts;
        std::set<std::int64_t> answers;
        for (const Seat& seat : set.seats()) {
            const std::string& text = seat.radiusText;
            EXPECT_LE(text.size(), 4U) << text;
            if (row.length != 0) {
                EXPECT_EQ(text.size(), row.length) << text;
            }
            EXPECT_EQ(text.find(','), std::string::npos) << text;
            EXPECT_EQ(text.find('.') != std::string::npos, row.decimals) << text;
            EXPECT_EQ(zantovel::areaSum(text), std::to_string(seat.answer)) << text;
            texts.insert(text);
            answers.insert(seat.answer);
        }
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(pupils));
        EXPECT_EQ(answers.size(), static_cast<std::size_t>(pupils));
        for (const Seat& seat : set.seats()) {
            for (const std::int64_t mistake : seat.mistakes.all()) {
                EXPECT_EQ(answers.count(mistake), 0U)
                    << seat.radiusText << "'s mistake " << mistake << " is another's answer";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Kinds, testing::ValuesIn(kindRows), rowName);

struct MistakeRow {
    const char* name;
    const char* radiusText;
    RadiusKind kind;
    std::int32_t answer;
    Mistakes mistakes;
};

// 3.47: 4 · R² = 48,1636; 2.7: 29,16; 347: 481 636.
const MistakeRow mistakeRows[] = {
    {"two decimals",
     "3.47",
     RadiusKind::twoDecimals,
     48,
     {.fourForgotten = 12,
      .fourTimesR = 14,
      .firstSquare = 24,
      .diameter = 193,
      .otherRounding = 49,
      .comma = 36}},
    {"one decimal, 29,16 rounded down, so the other way up",
     "2.7",
     RadiusKind::oneDecimal,
     29,
     {.fourForgotten = 7,
      .fourTimesR = 11,
      .firstSquare = 15,
      .diameter = 117,
      .otherRounding = 30,
      .comma = 16}},
    {"a whole R: nothing to round, no comma",
     "347",
     RadiusKind::whole,
     481636,
     {.fourForgotten = 120409, .fourTimesR = 1388, .firstSquare = 240818, .diameter = 1926544}},
};

class TypicalMistakes : public testing::TestWithParam<MistakeRow> {};

TEST_P(TypicalMistakes, AreTheNumbersTheAreaBoxWouldShowForThem)
{
    const MistakeRow& row = GetParam();
    const std::optional<Seat> seat = seatOf(row.kind, row.radiusText);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->answer, row.answer);
    EXPECT_EQ(seat->mistakes.all(), row.mistakes.all());
}

struct UnsuitableRow {
    const char* name;
    RadiusKind kind;
    const char* radiusText;
};

const UnsuitableRow unsuitableRows[] = {
    {"a sum with nothing to round", RadiusKind::twoDecimals, "2.50"},
    {"a tenth whose sum is whole", RadiusKind::oneDecimal, "1.5"},
    // 1.1: 4 · R² = 4,84 → 5, and the comma's 1 gives 4 = 4 · R → 4: two mistakes alike.
    {"mistakes that give one number", RadiusKind::oneDecimal, "1.1"},
};

class Unsuitable : public testing::TestWithParam<UnsuitableRow> {};

TEST_P(Unsuitable, RadiiAreGivenToNoPupil)
{
    EXPECT_FALSE(seatOf(GetParam().kind, GetParam().radiusText));
}

INSTANTIATE_TEST_SUITE_P(Rows, Unsuitable, testing::ValuesIn(unsuitableRows), rowName);

INSTANTIATE_TEST_SUITE_P(Rows, TypicalMistakes, testing::ValuesIn(mistakeRows), rowName);

TEST(ClassSets, AreTheSameForTheSameCodeAndOtherForAnother)
{
    EXPECT_EQ(textsOf(classOf("4512", RadiusKind::twoDecimals, 26)),
              textsOf(classOf("4512", RadiusKind::twoDecimals, 26)));
    EXPECT_NE(textsOf(classOf("4512", RadiusKind::twoDecimals, 26)),
              textsOf(classOf("4513", RadiusKind::twoDecimals, 26)));
    EXPECT_NE(textsOf(classOf("4512", RadiusKind::twoDecimals, 26)),
              textsOf(classOf("4512", RadiusKind::oneDecimal, 26)));
}

TEST(ClassSets, ForOneMorePupilOnlyAddASheet)
{
    std::vector<std::string> more = textsOf(classOf("4512", RadiusKind::whole, 27));
    ASSERT_EQ(more.size(), 27U);
    more.pop_back();
    EXPECT_EQ(more, textsOf(classOf("4512", RadiusKind::whole, 26)));
}

TEST(ClassSets, RerollOneSeatAndNoOther)
{
    ClassSet set = classOf("4512", RadiusKind::twoDecimals, 26);
    const std::vector<std::string> before = textsOf(set);
    ASSERT_TRUE(set.reroll(5));
    const std::vector<std::string> after = textsOf(set);
    for (std::size_t at = 0; at < before.size(); ++at) {
        if (at == 4) {
            EXPECT_NE(after[at], before[at]);
            EXPECT_EQ(std::count(before.begin(), before.end(), after[at]), 0)
                << "a new R, no other seat's";
        } else {
            EXPECT_EQ(after[at], before[at]) << "seat " << at + 1;
        }
    }
    EXPECT_FALSE(set.reroll(0));
    EXPECT_FALSE(set.reroll(27));
}

struct SettingsRow {
    const char* name;
    Settings settings;
};

const SettingsRow refusedRows[] = {
    {"an empty code", {.code = ""}},
    {"a letter in the code", {.code = "12A4"}},
    {"a Cyrillic letter that looks like a digit's neighbour", {.code = "12\u04254"}},
    {"no pupils", {.code = "1", .pupils = 0}},
    {"more pupils than a class set holds", {.code = "1", .pupils = 41}},
};

class Refused : public testing::TestWithParam<SettingsRow> {};

TEST_P(Refused, SettingsMakeNoClassSet)
{
    EXPECT_FALSE(ClassSet::of(GetParam().settings));
}

INSTANTIATE_TEST_SUITE_P(Rows, Refused, testing::ValuesIn(refusedRows), rowName);

// Every single wrong digit and every swap of two different neighbours, across a class's codes.
TEST(SheetCodes, CatchEveryWrongDigitAndEverySwapOfNeighbours)
{
    for (int slot = 1; slot <= 2 * mostPupils; ++slot) {
        const SheetCode code{.kind = RadiusKind::oneDecimal, .classCode = "4512", .slot = slot};
        const std::string text = textOf(code);
        ASSERT_EQ(readSheetCode(text).code, code) << text;
        std::vector<std::size_t> digits;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '-') {
                digits.push_back(at);
            }
        }
        for (std::size_t at = 0; at < digits.size(); ++at) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                std::string wrong = text;
                wrong[digits[at]] = digit;
                if (digit != text[digits[at]]) {
                    EXPECT_EQ(readSheetCode(wrong).problem, CodeProblem::checkDigit) << wrong;
                }
            }
            if (at + 1 < digits.size() && text[digits[at]] != text[digits[at + 1]]) {
                std::string swapped = text;
                std::swap(swapped[digits[at]], swapped[digits[at + 1]]);
                EXPECT_EQ(readSheetCode(swapped).problem, CodeProblem::checkDigit) << swapped;
            }
        }
    }
    EXPECT_FALSE(checkDigit("12a"));
    EXPECT_FALSE(isChecked(""));
    EXPECT_EQ(checkDigit("572"), '4'); // the quasigroup's own example
}

struct CodeTextRow {
    const char* name;
    const char* text;
    std::optional<SheetCode> code;
    CodeProblem problem;
};

const CodeTextRow codeTextRows[] = {
    {"as printed", "11-2027-07-0", SheetCode{.classCode = "2027", .slot = 7}, {}},
    {"blanks and an en dash for hyphens",
     " 11 2027 \u2013 07 0 ",
     SheetCode{.classCode = "2027", .slot = 7},
     {}},
    {"points, as a phone's keypad for numbers types them",
     "11.2027.07.0",
     SheetCode{.classCode = "2027", .slot = 7},
     {}},
    {"a reroll's slot",
     "13-2027-47-9",
     SheetCode{.kind = RadiusKind::whole, .classCode = "2027", .slot = 47},
     {}},
    {"nothing", "  ", std::nullopt, CodeProblem::empty},
    {"a Cyrillic letter", "11-2027-О7-9", std::nullopt, CodeProblem::notDigits},
    {"no hyphens", "112027079", std::nullopt, CodeProblem::groups},
    {"a class code too long", "11-123456789-07-1", std::nullopt, CodeProblem::groups},
    {"a wrong digit", "11-2028-07-0", std::nullopt, CodeProblem::checkDigit},
    {"a later generator's", "21-2027-07-3", std::nullopt, CodeProblem::version},
    {"no such kind", "14-2027-07-9", std::nullopt, CodeProblem::version},
    {"slot 0", "11-2027-00-8", std::nullopt, CodeProblem::slot},
};

class CodeTexts : public testing::TestWithParam<CodeTextRow> {};

TEST_P(CodeTexts, ReadAsACodeOrTellWhatKeepsThem)
{
    const CodeTextRow& row = GetParam();
    const CodeReading reading = readSheetCode(row.text);
    EXPECT_EQ(reading.code, row.code);
    if (!row.code) {
        EXPECT_EQ(reading.problem, row.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CodeTexts, testing::ValuesIn(codeTextRows), rowName);

using zantovel::testing::rows::ClassSetRow;
using zantovel::testing::rows::classSetRows;

class GoldenKeys : public testing::TestWithParam<ClassSetRow> {};

TEST_P(GoldenKeys, BeginAsTheyAlwaysHave)
{
    const ClassSetRow& row = GetParam();
    const std::optional<ClassSet> set = ClassSet::of({.code = row.code, .kind = row.kind});
    ASSERT_TRUE(set);
    for (std::size_t at = 0; at < row.sheetCodes.size(); ++at) {
        const Seat& seat = set->seats()[at];
        EXPECT_EQ(textOf(sheetCodeOf(set->settings(), seat)), row.sheetCodes[at]);
        EXPECT_EQ(seat.radiusText, row.radii[at]);
        EXPECT_EQ(seat.answer, row.answers[at]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GoldenKeys, testing::ValuesIn(classSetRows), rowName);

// Every R that a pool can give, the key's answer the window's own.
TEST(Pools, GiveTheAnswersTheWindowShows)
{
    const struct {
        RadiusKind kind;
        int low, high, places;
    } pools[] = {{RadiusKind::twoDecimals, 100, 999, 2},
                 {RadiusKind::oneDecimal, 10, 99, 1},
                 {RadiusKind::whole, 10, 9999, 0}};
    for (const auto& pool : pools) {
        for (int value = pool.low; value <= pool.high; ++value) {
            std::string text = std::to_string(value);
            if (pool.places > 0) {
                text.insert(1, ".");
            }
            if (const std::optional<Seat> seat = seatOf(pool.kind, text)) {
                ASSERT_EQ(std::to_string(seat->answer), zantovel::areaSum(text)) << text;
            }
        }
    }
}

TEST(Pools, OfOneDecimalTellWhereTheyHoldFewerSeatsThanPupils)
{
    const std::optional<ClassSet> set =
        ClassSet::of({.code = "90210", .kind = RadiusKind::oneDecimal, .pupils = mostPupils});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->seats().size(), 39U);
}

TEST(ClassSets, RerollASeatToASlotFortyOn)
{
    ClassSet set = classOf("2027", RadiusKind::twoDecimals, 26);
    ASSERT_TRUE(set.reroll(7));
    ASSERT_TRUE(set.reroll(7));
    const Seat& seat = set.seats()[6];
    EXPECT_EQ(seat.slot, slotOf(7, 2));
    EXPECT_EQ(seat.seat(), 7);
    // The pupil's page finds it from the code alone.
    Draws draws(set.settings());
    ASSERT_NE(draws.at(seat.slot), nullptr);
    EXPECT_EQ(draws.at(seat.slot)->radiusText, seat.radiusText);
}

// A pupil's answer for each task, as the number the verdict's mistake gives.
std::string answerFor(const Seat& seat, Task task, Verdict verdict)
{
    if (task == Task::exact) {
        return exactText(exactOf(seat.radiusText, verdict));
    }
    const std::int64_t number = *shownFor(seat, verdict);
    return task == Task::shown ? std::to_string(number) : bitsOf(static_cast<std::int32_t>(number));
}

// For 26 sheets, every mistake planted in every task named as itself.
TEST(SelfCheck, NamesEveryPlantedMistake)
{
    for (const RadiusKind kind : {RadiusKind::twoDecimals, RadiusKind::whole}) {
        const ClassSet set = classOf("2027", kind, defaultPupils);
        Draws draws(set.settings());
        for (const Seat& seat : set.seats()) {
            const std::vector<Seat> classmates = classmatesOf(draws, seat.slot);
            for (const Task task : tasks) {
                std::vector<Verdict> planted = {Verdict::right, Verdict::fourForgotten,
                                                Verdict::fourTimesR, Verdict::firstSquare,
                                                Verdict::diameter};
                if (task != Task::exact && kind != RadiusKind::whole) {
                    planted.push_back(Verdict::otherRounding);
                    planted.push_back(Verdict::comma);
                }
                for (const Verdict verdict : planted) {
                    const std::string answer = answerFor(seat, task, verdict);
                    EXPECT_EQ(judge(seat, task, answer, classmates), verdict)
                        << seat.radiusText << ", task " << static_cast<int>(task) << ": " << answer;
                }
                const std::string another = answerFor(classmates.front(), task, Verdict::right);
                EXPECT_EQ(judge(seat, task, another, classmates), Verdict::notTheirR)
                    << seat.radiusText << ": " << another;
            }
        }
    }
}

struct AnswerRow {
    const char* name;
    Task task;
    const char* answer;
    Verdict verdict;
};

// Seat 1 of 2027: R = 4.87, 4 · R² = 94,8676, the box 95 = 1011111₂; R = 8.47, its digits
// swapped, gives 287.
const AnswerRow answerRows[] = {
    {"the exact sum with a comma", Task::exact, "94,8676", Verdict::right},
    {"with a point and grouped", Task::exact, "94.867 6", Verdict::right},
    {"trailing zeros", Task::exact, "94,867600", Verdict::right},
    {"the sum rounded", Task::exact, "94,87", Verdict::wrong},
    {"the box's number", Task::shown, "95", Verdict::right},
    {"one off the other way", Task::shown, "96", Verdict::wrong},
    {"the swapped R's", Task::shown, "287", Verdict::notTheirR},
    {"a fraction for the box", Task::shown, "95,2", Verdict::unreadable},
    {"a word", Task::shown, "деветдесет", Verdict::unreadable},
    {"nothing", Task::shown, " ", Verdict::empty},
    {"32 bits", Task::bits, "00000000 00000000 00000000 01011111", Verdict::right},
    {"the bits without their zeros", Task::bits, "1011111", Verdict::unreadable},
    {"a 2 among the bits", Task::bits, "00000000000000000000000001011112", Verdict::unreadable},
    {"bits of a number no mistake gives", Task::bits, "00000000000000000000000001010101",
     Verdict::wrong},
};

class Answers : public testing::TestWithParam<AnswerRow> {};

TEST_P(Answers, AreJudgedWithoutAGuessedCause)
{
    const ClassSet set = classOf("2027", RadiusKind::twoDecimals, defaultPupils);
    const Seat& seat = set.seats().front();
    ASSERT_EQ(seat.radiusText, "4.87");
    const AnswerRow& row = GetParam();
    Draws draws(set.settings());
    EXPECT_EQ(judge(seat, row.task, row.answer, classmatesOf(draws, 1)), row.verdict);
}

INSTANTIATE_TEST_SUITE_P(Rows, Answers, testing::ValuesIn(answerRows), rowName);

TEST(Tally, CountsEachTasksVerdictsAndTellsTheLinesItCannotCount)
{
    const ClassSet set = classOf("2027", RadiusKind::twoDecimals, defaultPupils);
    const std::string pasted = "11-2027-01-9; 94,8676; 95; 00000000 00000000 00000000 01011111\n"
                               "11-2027-02-4\t34,6921\t35\t\r\n"
                               "\n"
                               "11-2027-01-9; 1; 2; 3\n"
                               "11-2027-02-5; 1; 2; 3\n"
                               "12-2027-02-6; 1; 2; 3\n"
                               "11-2027-27-7; 1; 2; 3\n"
                               "just some words\n";
    const Tally tally = tallyOf(set, pasted);
    EXPECT_EQ(tally.sheets, 2);
    EXPECT_EQ(tally.verdicts[0].at(Verdict::right), 1);
    EXPECT_EQ(tally.verdicts[0].at(Verdict::fourForgotten), 1);
    EXPECT_EQ(tally.verdicts[1].at(Verdict::right), 1);
    EXPECT_EQ(tally.verdicts[1].at(Verdict::fourForgotten), 1);
    EXPECT_EQ(tally.verdicts[2].at(Verdict::right), 1);
    EXPECT_EQ(tally.verdicts[2].at(Verdict::empty), 1);
    const std::vector<std::pair<int, LineProblem>> expected = {{4, LineProblem::twice},
                                                               {5, LineProblem::code},
                                                               {6, LineProblem::otherClass},
                                                               {7, LineProblem::seatBeyond},
                                                               {8, LineProblem::notCodeAndAnswers}};
    std::vector<std::pair<int, LineProblem>> notes;
    for (const LineNote& note : tally.notes) {
        notes.emplace_back(note.line, note.problem);
    }
    EXPECT_EQ(notes, expected);
}

} // namespace

#include "area_sum/area_sum.h"
#include "class_set/check_digit.h"
#include "class_set/class_set.h"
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
TEST(CheckDigit, CatchesEveryWrongDigitAndEverySwapOfNeighbours)
{
    for (int seat = 1; seat <= mostPupils; ++seat) {
        std::string code = "4512" + std::string(seat < 10 ? "0" : "") + std::to_string(seat);
        code += *checkDigit(code);
        ASSERT_TRUE(isChecked(code)) << code;
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (digit != code[at]) {
                    std::string wrong = code;
                    wrong[at] = digit;
                    EXPECT_FALSE(isChecked(wrong)) << wrong;
                }
            }
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_FALSE(isChecked(swapped)) << swapped;
            }
        }
    }
    EXPECT_FALSE(checkDigit("12a"));
    EXPECT_FALSE(isChecked(""));
    EXPECT_EQ(checkDigit("572"), '4'); // the quasigroup's own example
}

} // namespace

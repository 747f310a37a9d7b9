#include "area_sum/area_sum.h"
#include "construction/construction.h"
#include "construction/sentences/informatics.h"
#include "test_support/area_sum_rows.h"
#include "test_support/table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace zantovel::construction;
using zantovel::testing::rowName;

namespace {

Construction pressedWith(const char* radiusText, std::size_t radiusBoxLength = 4)
{
    return constructionFor(
        {.radiusText = radiusText,
         .radiusBoxLength = radiusBoxLength,
         .captions = {.calculate = "Изчисли", .radius = "Радиус", .area = "Лице"}});
}

// A text as it reads, without the places where a line may break, its thin spaces plain ones.
std::string readable(const MathText& text)
{
    std::string plain = plainText(text);
    for (std::size_t at = plain.find("\u200B"); at != std::string::npos;
         at = plain.find("\u200B")) {
        plain.erase(at, 3);
    }
    for (std::size_t at = plain.find("\u2009"); at != std::string::npos;
         at = plain.find("\u2009")) {
        plain.replace(at, 3, " ");
    }
    return plain;
}

const InformaticsStep& stepNamed(const std::vector<InformaticsStep>& steps, std::string_view name)
{
    for (const InformaticsStep& step : steps) {
        if (step.heading.ends_with(name)) {
            return step;
        }
    }
    throw std::out_of_range(std::string(name));
}

// What a step says, every digit behind its disclosure too, a line a sentence.
std::string stepText(const InformaticsStep& step)
{
    std::string text;
    for (const MathText& sentence : step.sentences) {
        text += readable(sentence) + "\n";
    }
    if (step.everyDigit) {
        for (const MathText& sentence : step.everyDigit->sentences) {
            text += readable(sentence) + "\n";
        }
    }
    return text;
}

struct SectionRow {
    const char* name;
    const char* radiusText; // none before any press
    const char* step;
    std::vector<std::string> sentences;
};

const SectionRow sectionRows[] = {
    {"before a press, in words",
     nullptr,
     "Как програмата прави цялото число",
     {"Правилото: до най-близкото цяло число; точно по средата — към четното от двете."}},
    {"0.3 as it is held, its every digit one step away",
     "0.3",
     "Как програмата пази R",
     {"Програмата пази R като число с плаваща запетая от 64 бита (double): 1 бит за знака, 11 за "
      "порядъка и 52 за дробната част (мантисата).",
      "Значи R = 1,0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011₂ · 2⁻².",
      "Това не е въведеното число: то няма точен двоичен запис и програмата пази най-близкия до "
      "него double.",
      "Double-ът е по-малък от въведеното число с ≈ 1,110 22 · 10⁻¹⁷: double − 0,3 ≈ −1,110 22 · "
      "10⁻¹⁷.",
      "Въведеното число е между два съседни double: ≈ 0,299 999 999 999 999 99 и ≈ 0,300 000 000 "
      "000 000 04. Те са на 2⁻⁵⁴ ≈ 5,551 12 · 10⁻¹⁷ един от друг. Програмата пази по-близкия, "
      "първия.",
      "В шестнайсетична бройна система 64-те бита на R се пишат 0x3FD3 3333 3333 3333 (0x пред "
      "числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за четири бита, "
      "например 3FD3 стои за 0011 1111 1101 0011.",
      "Най-краткият десетичен запис, който се чете обратно като същия double, е 0,3."}},
    {"1.1 multiplied",
     "1.1",
     "Как програмата умножава",
     {"Първо 4 · R: умножението по 4 мести двоичната запетая с две места, затова дробната част "
      "остава същата, а порядъкът расте с 2: 4 · R = "
      "1,0001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 101₂ · 2². Затова тук (4 · R) "
      "· R, "
      "4 · (R · R) и R · R · 4 дават един и същ double.",
      "Точното произведение на двата double не е double. Програмата го закръглява до най-близкия "
      "double, с 53 двоични цифри.",
      "Закръгляването го променя с ≈ 3,552 71 · 10⁻¹⁷: double − точното ≈ −3,552 71 · 10⁻¹⁷.",
      "Най-краткият запис, който се чете като този double: 4,840 000 000 000 001.",
      "За въведеното число точно 4 · R² = 4,84."}},
    {"2.5 held exactly, and made whole without rounding",
     "2.5",
     "Как програмата прави цялото число",
     {"Произведението, в най-краткия си запис 25, е цяло число: полето го показва, без да "
      "закръглява.",
      "Правилото: до най-близкото цяло число; точно по средата — към четното от двете.",
      "Произведение точно по средата не дава никой радиус от четири знака. Затова колоната „Sₙ до "
      "цяло“ в таблицата горе показва правилото върху частичните суми, както програмата би ги "
      "закръглила. Това е само илюстрация: програмата закръглява само самата сума."}},
    {"1, at the power 2⁰",
     "1",
     "Как програмата пази R",
     {"Програмата пази R като число с плаваща запетая от 64 бита (double): 1 бит за знака, 11 за "
      "порядъка и 52 за дробната част (мантисата).",
      "Значи R = 1,0₂ · 2⁰.", "Този double е точно 1.", "Това е точно въведеното число.",
      "В шестнайсетична бройна система 64-те бита на R се пишат 0x3FF0 0000 0000 0000 (0x пред "
      "числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за четири бита, "
      "например 3FF0 стои за 0011 1111 1111 0000.",
      "Двоичният запис на R има само една единица: 1 = 2⁰, степен на 2.",
      "Най-краткият десетичен запис, който се чете обратно като същия double, е 1."}},
    {"0.3 rounded down, between two whole numbers",
     "0.3",
     "Как програмата прави цялото число",
     {"Произведението, в най-краткия си запис 0,36, е между целите 0 и 1 и е по-близо до 0: "
      "полето показва 0.",
      "Правилото: до най-близкото цяло число; точно по средата — към четното от двете.",
      "Произведение точно по средата не дава никой радиус от четири знака. Затова колоната „Sₙ до "
      "цяло“ в таблицата горе показва правилото върху частичните суми, както програмата би ги "
      "закръглила. Това е само илюстрация: програмата закръглява само самата сума."}},
    {"0.4 rounded up, between two whole numbers",
     "0.4",
     "Как програмата прави цялото число",
     {"Произведението, в най-краткия си запис 0,640 000 000 000 000 1, е между целите 0 и 1 и е "
      "по-близо до 1: полето показва 1.",
      "Правилото: до най-близкото цяло число; точно по средата — към четното от двете.",
      "Произведение точно по средата не дава никой радиус от четири знака. Затова колоната „Sₙ до "
      "цяло“ в таблицата горе показва правилото върху частичните суми, както програмата би ги "
      "закръглила. Това е само илюстрация: програмата закръглява само самата сума."}},
    {"−0, with its sign bit",
     "-0",
     "Как програмата пази R",
     {"Програмата пази R като число с плаваща запетая от 64 бита (double): 1 бит за знака, 11 за "
      "порядъка и 52 за дробната част (мантисата).",
      "Порядъкът и дробната част са само нули, а знакът е 1: този модел е отрицателната нула, −0. "
      "Произведението ѝ е 0.",
      "В шестнайсетична бройна система 64-те бита на R се пишат 0x8000 0000 0000 0000 (0x пред "
      "числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за четири бита, "
      "например 8000 стои за 1000 0000 0000 0000."}},
    {"an overflow: the double holds what 32 bits cannot",
     "3E4",
     "Цялото число в 32 бита",
     {"Произведението 3 600 000 000 е по-голямо от 2 147 483 647, най-голямото цяло число от 32 "
      "бита "
      "със знак, от което програмата прави текста на полето, затова тя съобщава за препълване.",
      "Най-голямото цяло число от 32 бита със знак е 2³¹ − 1 = 2 147 483 647: 0 и 31 единици.",
      "Най-големият double R, чиято сума полето още приема, е 23 170,475 003 223 39 (при следващия "
      "double произведението се закръглява до 2³¹ и препълва); най-голямото, което четири знака "
      "побират, е „23E3“ = 23 000."}},
};

// Beyond the box, R and its product so near 0 that a double holds fewer digits, or 0, or so
// large that they are beyond every double: what the sentences of a step say, and what they must
// not.
struct NearZeroRow {
    const char* name;
    const char* radiusText;
    const char* step;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
};

const NearZeroRow nearZeroRows[] = {
    {"1e-400 held as 0",
     "1e-400",
     "Как програмата пази R",
     {"Порядъкът и дробната част са само нули: този модел означава нула.",
      "Въведеното число е толкова близо до 0, че най-близкият до него double е нулата: програмата "
      "пази нея."},
     {}},
    {"−1e-400 held as −0",
     "-1e-400",
     "Как програмата пази R",
     {"този модел е отрицателната нула, −0.",
      "Въведеното число е толкова близо до 0, че най-близкият до него double е нулата: програмата "
      "пази нея."},
     {"нула, −1"}},
    {"5e-324 multiplied: its digits move, the product rounds to 0",
     "5e-324",
     "Как програмата умножава",
     {"R е толкова близо до 0, че порядъкът му е най-малкият и няма водеща единица, затова "
      "умножението по 4 мести цифрите на дробната част с две места наляво: 4 · R = "
      "0,0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 01₂ · 2⁻¹⁰²².",
      "Точното произведение на двата double не е double. То е толкова близо до 0, че най-близкият "
      "до него double е 0: произведението става 0.",
      "Най-краткият запис, който се чете като този double: 0."},
     {"53 двоични цифри", "дробната част остава същата"}},
    {"1e-160's product holds 13 binary digits",
     "1e-160",
     "Как програмата умножава",
     {"Точното произведение на двата double не е double. Толкова близо до 0 double няма водеща "
      "единица и пази по-малко от 53 двоични цифри: закръглено до най-близкия double, "
      "произведението пази само 13 двоични цифри.",
      "Закръглено до най-близкия double, то е double-ът 0,"},
     {"Закръглено до 53"}},
    {"2⁻¹⁰⁷⁴, the least double, holds one binary digit",
     "1e-162",
     "Как програмата умножава",
     {"произведението пази само една двоична цифра."},
     {}},
    {"1.2e-160: R · R loses digits before the 4",
     "1.2e-160",
     "Как програмата умножава",
     {"Тук обаче R · R е толкова близо до 0, че губи цифри, които (4 · R) · R пази: 4 · (R · R) и "
      "R · R · 4 дават друг double."},
     {"дават един и същ double"}},
    {"1e155's product beyond every double",
     "1e155",
     "Как програмата умножава",
     {"Точното произведение на двата double не е double. То е по-голямо от най-големия double, ≈ "
      "1,797 69 · 10³⁰⁸: произведението става безкрайност."},
     {"Закръглено до 53", "Най-краткият запис"}},
    {"1e308's 4 · R beyond every double",
     "1e308",
     "Как програмата умножава",
     {"Първо 4 · R: то е по-голямо от най-големия double, ≈ 1,797 69 · 10³⁰⁸, затова програмата го "
      "закръглява до безкрайност"},
     {"Точното произведение", "Най-краткият запис", "мести двоичната запетая"}},
    {"infinity is no whole number",
     "1e308",
     "Как програмата прави цялото число",
     {"Произведението е безкрайност, а не число"},
     {"най-краткия си запис"}},
    {"nor in 32 bits",
     "1e308",
     "Цялото число в 32 бита",
     {"Безкрайност не е цяло число: програмата съобщава за препълване."},
     {"Double-ът 0"}},
};

class NearZero : public testing::TestWithParam<NearZeroRow> {};

TEST_P(NearZero, DescribesTheDoublesTheProgramComputesWith)
{
    const NearZeroRow& row = GetParam();
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(row.radiusText, 0));
    std::string text = stepText(stepNamed(steps, row.step));
    for (const std::string& said : row.said) {
        EXPECT_NE(text.find(said), std::string::npos) << said << "\nin\n" << text;
    }
    for (const std::string& unsaid : row.unsaid) {
        EXPECT_EQ(text.find(unsaid), std::string::npos) << unsaid << "\nin\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NearZero, testing::ValuesIn(nearZeroRows), rowName);

class Section : public testing::TestWithParam<SectionRow> {};

TEST_P(Section, ShowsHowTheProgramHoldsAndComputesR)
{
    const SectionRow& row = GetParam();
    const Construction construction = row.radiusText != nullptr
                                          ? pressedWith(row.radiusText)
                                          : constructionBeforePress({.calculate = "Изчисли"}, 4);
    const std::vector<InformaticsStep> steps = informaticsOf(construction);
    const InformaticsStep& step = stepNamed(steps, row.step);
    std::vector<std::string> sentences;
    for (const MathText& sentence : step.sentences) {
        sentences.push_back(readable(sentence));
    }
    EXPECT_EQ(sentences, row.sentences);
}

INSTANTIATE_TEST_SUITE_P(Rows, Section, testing::ValuesIn(sectionRows), rowName);

struct HeldRow {
    const char* name;
    const char* radiusText;
    const char* said;
};

const HeldRow heldRows[] = {
    {"held exactly", "2.5", "Това е точно въведеното число."},
    {"no finite binary form", "0.1",
     "Това не е въведеното число: то няма точен двоичен запис и програмата пази най-близкия до "
     "него double."},
    // 10²³ = 5²³ · 2²³, and 5²³ takes 54 binary digits.
    {"one binary digit too many", "1e23",
     "Това не е въведеното число: двоичният му запис има 54 значещи цифри, а double пази 53, "
     "затова програмата пази най-близкия до него double."},
    {"a whole number of many binary digits", "9e99",
     "Това не е въведеното число: двоичният му запис има 234 значещи цифри, а double пази 53, "
     "затова програмата пази най-близкия до него double."},
    {"a whole number the double holds, 5²² taking 52 binary digits", "1e22",
     "Това е точно въведеното число."},
};

class Held : public testing::TestWithParam<HeldRow> {};

TEST_P(Held, SaysWhetherTheDoubleIsTheTypedNumberAndWhyNot)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(GetParam().radiusText, 0));
    std::vector<std::string> sentences;
    for (const MathText& sentence : stepNamed(steps, "Как програмата пази R").sentences) {
        sentences.push_back(readable(sentence));
    }
    EXPECT_NE(std::find(sentences.begin(), sentences.end(), GetParam().said), sentences.end())
        << GetParam().said;
}

INSTANTIATE_TEST_SUITE_P(Rows, Held, testing::ValuesIn(heldRows), rowName);

TEST(Section, HoldsRsBitsByTheirFields)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith("-3"));
    const std::optional<BitTable>& bits = stepNamed(steps, "Как програмата пази R").bits;
    ASSERT_TRUE(bits);
    EXPECT_EQ(readable(bits->caption), "R = −3 в 64 бита");
    ASSERT_EQ(bits->fields.size(), 3u);
    EXPECT_EQ(bits->fields[0].groups, std::vector<std::string>{"1"});
    EXPECT_EQ(readable(bits->fields[0].meaning), "1: знак минус");
    EXPECT_EQ(bits->fields[1].groups, std::vector<std::string>{"10000000000"});
    EXPECT_EQ(readable(bits->fields[1].meaning), "отместване 1023: 1024 − 1023 = 1, множител 2¹");
    EXPECT_EQ(bits->fields[2].groups.size(), 13u);
    EXPECT_EQ(bits->fields[2].groups.front(), "1000");
}

struct BitMeaningRow {
    const char* name;
    const char* radiusText;
    std::vector<std::string> meanings; // of the sign, the exponent and the fraction
};

const std::string zeroExponent = "0, и дробната част 0: нулата";
const std::string noLeadingOne = "цифрите след „0,“";

const BitMeaningRow bitMeaningRows[] = {
    {"1, at the power 2⁰",
     "1",
     {"0: знак плюс", "отместване 1023: 1023 − 1023 = 0, множител 2⁰", "цифрите след „1,“"}},
    {"0.3 at a negative power",
     "0.3",
     {"0: знак плюс", "отместване 1023: 1021 − 1023 = −2, множител 2⁻²", "цифрите след „1,“"}},
    {"0 without a leading one", "0", {"0: знак плюс", zeroExponent, noLeadingOne}},
    {"−0 without a leading one", "-0", {"1: знак минус", zeroExponent, noLeadingOne}},
    {"an empty box, read as 0", "", {"0: знак плюс", zeroExponent, noLeadingOne}},
    {"no number, read as 0", "abc", {"0: знак плюс", zeroExponent, noLeadingOne}},
    {"a subnormal without a leading one",
     "5e-324",
     {"0: знак плюс", "0: множител 2⁻¹⁰²², без водеща единица", noLeadingOne}},
};

class BitMeanings : public testing::TestWithParam<BitMeaningRow> {};

TEST_P(BitMeanings, SayWhatEachFieldOfRStandsFor)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(GetParam().radiusText));
    const std::optional<BitTable>& bits = stepNamed(steps, "Как програмата пази R").bits;
    ASSERT_TRUE(bits);
    std::vector<std::string> meanings;
    for (const BitField& field : bits->fields) {
        meanings.push_back(readable(field.meaning));
    }
    EXPECT_EQ(meanings, GetParam().meanings);
}

INSTANTIATE_TEST_SUITE_P(Rows, BitMeanings, testing::ValuesIn(bitMeaningRows), rowName);

// The area box's number read back from the section's 32 bits.
std::optional<std::int32_t> numberInBits(const Construction& construction)
{
    const std::vector<InformaticsStep> steps = informaticsOf(construction);
    const std::optional<BitTable>& bits = stepNamed(steps, "Цялото число в 32 бита").bits;
    if (!bits) {
        return std::nullopt;
    }
    std::string pattern;
    for (const BitField& field : bits->fields) {
        for (const std::string& group : field.groups) {
            pattern += group;
        }
    }
    EXPECT_EQ(pattern.size(), 32u);
    const auto unsignedValue = static_cast<std::uint32_t>(std::stoul(pattern, nullptr, 2));
    return static_cast<std::int32_t>(unsignedValue);
}

class BoxBits : public testing::TestWithParam<zantovel::testing::AreaSumRow> {};

TEST_P(BoxBits, AreTheAreaBoxsOwnNumber)
{
    const zantovel::testing::AreaSumRow& row = GetParam();
    const std::optional<std::int32_t> inBits = numberInBits(pressedWith(row.radius));
    if (row.error == zantovel::testing::noError) {
        ASSERT_TRUE(inBits);
        EXPECT_EQ(std::to_string(*inBits), zantovel::areaSum(row.radius));
    } else {
        EXPECT_FALSE(inBits);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxBits, testing::ValuesIn(zantovel::testing::areaSumRows), rowName);

TEST(BoxBits, ShowANegativeNumberInTwosComplement)
{
    const BitTable bits = wholeNumberTable(-1);
    EXPECT_EQ(bits.fields[0].groups, std::vector<std::string>{"1"});
    EXPECT_EQ(bits.fields[1].groups,
              (std::vector<std::string>{"1111111", "11111111", "11111111", "11111111"}));
}

TEST(Section, SaysThatAProductExactlyHalfwayGoesToTheEvenNeighbour)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith("0.9354143466934853", 0));
    const InformaticsStep& step = stepNamed(steps, "Как програмата прави цялото число");
    ASSERT_EQ(step.sentences.size(), 3u);
    EXPECT_EQ(readable(step.sentences[0]),
              "Произведението, в най-краткия си запис 3,5, е точно по средата между 3 и 4: полето "
              "показва четното от двете, 4.");
    EXPECT_TRUE(readable(step.sentences[2])
                    .starts_with("Произведение точно по средата се пада "
                                 "рядко."));
}

struct BoxLengthRow {
    const char* name;
    std::size_t radiusBoxLength;
    std::string largestTyped; // the end of the largest radius's sentence
    std::string halfways;     // the start of the sentence on the table's whole numbers
};

const std::string largestDouble =
    "Най-големият double R, чиято сума полето още приема, е 23 170,475 003 223 39 (при следващия "
    "double произведението се закръглява до 2³¹ и препълва)";
const std::string rare = "Произведение точно по средата се пада рядко.";

const BoxLengthRow boxLengthRows[] = {
    {"four characters", 4, "; най-голямото, което четири знака побират, е „23E3“ = 23 000.",
     "Произведение точно по средата не дава никой радиус от четири знака."},
    {"one character", 1, "; най-голямото, което един знак побира, е „9“ = 9.",
     "Произведение точно по средата не дава никой радиус от един знак."},
    {"three characters", 3, "; най-голямото, което три знака побират, е „2E4“ = 20 000.",
     "Произведение точно по средата не дава никой радиус от три знака."},
    {"five, beyond the texts read for halves", 5,
     "; най-голямото, което пет знака побират, е „23170“ = 23 170.", rare},
    {"twelve, in digits", 12,
     "; най-голямото, което 12 знака побират, е „23170.475003“ = 23 170,475 003.", rare},
    {"sixteen, rounded", 16,
     "; най-голямото, което 16 знака побират, е „23170.4750032233“ ≈ 23 170,5.", rare},
    {"enough for the largest double's own text", 17, ".", rare},
    {"no limit", 0, ".", rare},
};

class BoxLengths : public testing::TestWithParam<BoxLengthRow> {};

TEST_P(BoxLengths, GiveTheLargestRadiusTypedAndWhatTheirTextsTellOfHalves)
{
    const BoxLengthRow& row = GetParam();
    const std::string largest = largestDouble + row.largestTyped;
    for (const char* radiusText : {static_cast<const char*>(nullptr), "3E4"}) {
        const Construction construction =
            radiusText != nullptr
                ? pressedWith(radiusText, row.radiusBoxLength)
                : constructionBeforePress({.calculate = "Изчисли"}, row.radiusBoxLength);
        const std::vector<InformaticsStep> steps = informaticsOf(construction);
        EXPECT_EQ(readable(stepNamed(steps, "Цялото число в 32 бита").sentences.back()), largest)
            << (radiusText != nullptr ? radiusText : "before a press");
    }
    const std::vector<InformaticsStep> steps =
        informaticsOf(pressedWith("0.3", row.radiusBoxLength));
    EXPECT_TRUE(readable(stepNamed(steps, "Как програмата прави цялото число").sentences.back())
                    .starts_with(row.halfways));
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxLengths, testing::ValuesIn(boxLengthRows), rowName);

TEST(LargestTypedRadius, FitsTheBoxAndHasItsSumTaken)
{
    for (std::size_t length = 1; length <= 17; ++length) {
        const std::optional<std::string> text = largestTypedRadius(length);
        if (!text) {
            EXPECT_EQ(length, 17u);
            continue;
        }
        EXPECT_LE(text->size(), length) << *text;
        const double radius = zantovel::runtime::leadingNumber(*text);
        EXPECT_TRUE(zantovel::computedAreaSum(radius).whole) << *text;
        EXPECT_LT(radius, largestRadiusTaken) << *text;
    }
}

TEST(HalfwayProducts, AreMadeByNoRadiusTextUpToTheLengthSaid)
{
    // Characters beyond these end the number, as a shorter text would.
    const std::string characters = "0123456789.+-eE";
    std::vector<std::string> texts = {""};
    for (std::size_t at = 0; at < texts.size(); ++at) {
        if (texts[at].size() < longestRadiusWithoutHalfway) {
            for (const char c : characters) {
                texts.push_back(texts[at] + c);
            }
        }
    }
    for (const std::string& text : texts) {
        const auto whole = zantovel::computedAreaSum(zantovel::runtime::leadingNumber(text)).whole;
        EXPECT_FALSE(whole && whole->rounding == zantovel::runtime::Rounding::halfToEven) << text;
    }
}

struct WholeOfSumRow {
    const char* name;
    Quantity sum;
    const char* text;
};

// The halves that pupils' own radii meet in the partial sums, and the bound.
const WholeOfSumRow wholeOfSumRows[] = {
    {"2.5's S₁, a half to the even one below", quantityOf(12.5), "12 (½ → четно)"},
    {"2.5's S₂, to the nearest", quantityOf(18.75), "19"},
    {"the preset's S₅, a half to the even one above", quantityOf(387.5), "388 (½ → четно)"},
    {"9999's S₃", quantityOf(349930003.5), "349 930 004 (½ → четно)"},
    {"whole", quantityOf(25), "25"},
    {"the largest whole number", quantityOf(2147483647), "2 147 483 647"},
    {"a half above it, to the even one beyond it", quantityOf(2147483647.5), "препълване"},
    {"far beyond", quantityOf(3.24e200), "препълване"},
    {"beyond a double", {0.5, 2000}, "препълване"},
};

class WholeOfSums : public testing::TestWithParam<WholeOfSumRow> {};

TEST_P(WholeOfSums, AreTheAreaBoxsConversionOfTheSumsDouble)
{
    // The sum's double made whole by the area box's own conversion, as a level holds it.
    Level level;
    level.wholeSum = zantovel::wholeNumberOf(valueOf(GetParam().sum));
    EXPECT_EQ(readable(wholeOfSumText(level)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, WholeOfSums, testing::ValuesIn(wholeOfSumRows), rowName);

struct LevelWholeRow {
    const char* name;
    const char* radiusText;
    int n;
    const char* text;
};

const LevelWholeRow levelWholeRows[] = {
    {"2.5's S₁, a half both exactly and in doubles", "2.5", 1, "12 (½ → четно)"},
    // The typed decimal's S₂ is 10,50000000000000008…, its double's exactly 10,5.
    {"a half in doubles that the typed decimal passes", "1.8708286933869707", 2, "10 (½ → четно)"},
};

class LevelWholes : public testing::TestWithParam<LevelWholeRow> {};

TEST_P(LevelWholes, AreThePartialSumsDoublesMadeWhole)
{
    const Construction construction = pressedWith(GetParam().radiusText);
    const Level* const level = levelAt(construction, GetParam().n);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(readable(wholeOfSumText(*level)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelWholes, testing::ValuesIn(levelWholeRows), rowName);

TEST(LargestRadius, IsTheLastWhoseSumTheAreaBoxTakes)
{
    // From the square root of the bound, step to the last double whose sum stays below it.
    const auto taken = [](double radius) {
        return zantovel::computedAreaSum(radius).whole.has_value();
    };
    double largest = std::sqrt((2147483647 + 0.5) / 4);
    while (taken(std::nextafter(largest, 1e9))) {
        largest = std::nextafter(largest, 1e9);
    }
    while (!taken(largest)) {
        largest = std::nextafter(largest, 0.0);
    }
    EXPECT_EQ(largestRadiusTaken, largest);
}

// How far the double is from the typed R and between which doubles the typed R falls, said for
// the pupil, their every digit one step away; where R is held as typed, that instead.
struct HowFarRow {
    const char* name;
    const char* radiusText;
    std::vector<std::string> said;   // in the step's sentences
    std::vector<std::string> behind; // behind its disclosure
    std::vector<std::string> unsaid; // anywhere in the step
};

const HowFarRow howFarRows[] = {
    {"0.3, a little below it",
     "0.3",
     {"Double-ът е по-малък от въведеното число с ≈ 1,110 22 · 10⁻¹⁷: double − 0,3 ≈ −1,110 22 · "
      "10⁻¹⁷.",
      "Въведеното число е между два съседни double: ≈ 0,299 999 999 999 999 99 и ≈ 0,300 000 000 "
      "000 000 04. Те са на 2⁻⁵⁴ ≈ 5,551 12 · 10⁻¹⁷ един от друг. Програмата пази по-близкия, "
      "първия."},
     {"Този double е точно 0,299 999 999 999 999 988 897 769 753 748 434 595 763 683 319 091 796 "
      "875.",
      "Разликата точно: double − 0,3 = −1,110 223 024 625 156 540 423 631 668 090 820 312 5 · "
      "10⁻¹⁷.",
      "Двата съседни double са точно 0,299 999 999 999 999 988 897 769 753 748 434 595 763 683 319 "
      "091 796 875 и 0,300 000 000 000 000 044 408 920 985 006 261 616 945 266 723 632 812 5.",
      "Разстоянието между тях е точно 2⁻⁵⁴ = 5,551 115 123 125 782 702 118 158 340 454 101 562 5 · "
      "10⁻¹⁷."},
     {}},
    {"0.1, a little above it, the second neighbour held",
     "0.1",
     {"Double-ът е по-голям от въведеното число с ≈ 5,551 12 · 10⁻¹⁸: double − 0,1 ≈ 5,551 12 · "
      "10⁻¹⁸.",
      "Въведеното число е между два съседни double: ≈ 0,099 999 999 999 999 99 и ≈ 0,100 000 000 "
      "000 000 01. Те са на 2⁻⁵⁶ ≈ 1,387 78 · 10⁻¹⁷ един от друг. Програмата пази по-близкия, "
      "втория."},
     {},
     {}},
    {"2.5, held exactly",
     "2.5",
     {"Този double е точно 2,5.", "Това е точно въведеното число."},
     {},
     {"Double-ът е по-", "съседни double", "Разликата"}},
    {"10²³, exactly halfway, its difference whole and exact",
     "1e23",
     {"Double-ът е по-малък от въведеното число с 8 388 608: double − 1 · 10²³ = −8 388 608.",
      "Въведеното число е между два съседни double: ≈ 9,999 999 999 999 999 · 10²² и ≈ 1,000 000 "
      "000 000 000 1 · 10²³. Те са на 2²⁴ = 16 777 216 един от друг. Въведеното число е точно по "
      "средата между тях: програмата пази този, чиято последна двоична цифра е 0, първия."},
     {"Двата съседни double са точно 99 999 999 999 999 991 611 392 и 100 000 000 000 000 008 388 "
      "608."},
     {"Разликата точно", "Разстоянието между тях е точно"}},
    {"a negative R, its neighbours negative and the difference taken from it",
     "-0.3",
     {"Double-ът е по-голям от въведеното число с ≈ 1,110 22 · 10⁻¹⁷: double − (−0,3) ≈ 1,110 22 "
      "· 10⁻¹⁷.",
      "Въведеното число е между два съседни double: ≈ −0,300 000 000 000 000 04 и ≈ −0,299 999 999 "
      "999 999 99. Те са на 2⁻⁵⁴ ≈ 5,551 12 · 10⁻¹⁷ един от друг. Програмата пази по-близкия, "
      "втория."},
     {},
     {}},
    {"0, held exactly", "0", {}, {}, {"Double-ът е по-", "съседни double", "Разликата"}},
    {"−0, held exactly", "-0", {}, {}, {"Double-ът е по-", "съседни double", "Разликата"}},
    {"10⁻⁴⁰⁰ read as 0, between 0 and the least double",
     "1e-400",
     {"Double-ът е по-малък от въведеното число с 1 · 10⁻⁴⁰⁰: double − 1 · 10⁻⁴⁰⁰ = −1 · 10⁻⁴⁰⁰.",
      "Въведеното число е между два съседни double: 0 и ≈ 4,940 66 · 10⁻³²⁴. Те са на 2⁻¹⁰⁷⁴ ≈ "
      "4,940 66 · 10⁻³²⁴ един от друг. Програмата пази по-близкия, първия."},
     {"Разстоянието между тях е точно 2⁻¹⁰⁷⁴ = 4,940 656 458 412"},
     {}},
    {"5e-324, the least double, a subnormal below it",
     "5e-324",
     {"Double-ът е по-малък от въведеното число с ≈ 5,934 35 · 10⁻³²⁶: double − 5 · 10⁻³²⁴ ≈ "
      "−5,934 35 · 10⁻³²⁶.",
      "Въведеното число е между два съседни double: ≈ 4,940 66 · 10⁻³²⁴ и ≈ 9,881 31 · 10⁻³²⁴. Те "
      "са на 2⁻¹⁰⁷⁴ ≈ 4,940 66 · 10⁻³²⁴ един от друг. Програмата пази по-близкия, първия."},
     {"Разликата точно: double − 5 · 10⁻³²⁴ = −5,934 354 158 753 455 823 431 207 131 778 627"},
     {}},
};

// The sentence that begins as `start`, or none.
std::string sentenceStarting(const std::vector<MathText>& sentences, const std::string& start)
{
    for (const MathText& sentence : sentences) {
        const std::string text = readable(sentence);
        if (text.starts_with(start)) {
            return text;
        }
    }
    return {};
}

class HowFar : public testing::TestWithParam<HowFarRow> {};

TEST_P(HowFar, IsSaidForThePupilWithEveryDigitOneStepAway)
{
    const HowFarRow& row = GetParam();
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(row.radiusText, 0));
    const InformaticsStep& step = stepNamed(steps, "Как програмата пази R");
    for (const std::string& said : row.said) {
        EXPECT_EQ(sentenceStarting(step.sentences, said), said);
    }
    for (const std::string& behind : row.behind) {
        ASSERT_TRUE(step.everyDigit);
        EXPECT_EQ(step.everyDigit->summary, "Всички цифри на R");
        EXPECT_EQ(sentenceStarting(step.everyDigit->sentences, behind).substr(0, behind.size()),
                  behind);
    }
    for (const std::string& unsaid : row.unsaid) {
        EXPECT_EQ(stepText(step).find(unsaid), std::string::npos) << unsaid;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HowFar, testing::ValuesIn(howFarRows), rowName);

TEST(HowFar, HoldsEachWallOfDigitsBehindTheDisclosureAndNoneWhereAllAreShort)
{
    // A wall: seven groups of three decimal digits and more; a double's neighbours, told from the
    // typed number, take six at most.
    const std::regex wall("([0-9]{3} ){7}");
    for (const char* radiusText : {"0.3", "1.1", "1e-3", "9999", "-.1"}) {
        for (const InformaticsStep& step : informaticsOf(pressedWith(radiusText))) {
            for (const MathText& sentence : step.sentences) {
                EXPECT_FALSE(std::regex_search(readable(sentence), wall))
                    << radiusText << ": " << readable(sentence);
            }
        }
    }
    const std::vector<InformaticsStep> exact = informaticsOf(pressedWith("2.5"));
    for (const InformaticsStep& step : exact) {
        EXPECT_FALSE(step.everyDigit) << step.heading;
    }
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith("1.1"));
    const InformaticsStep& product = stepNamed(steps, "Как програмата умножава");
    ASSERT_TRUE(product.everyDigit);
    EXPECT_EQ(product.everyDigit->summary, "Всички цифри на произведението");
    EXPECT_EQ(readable(product.everyDigit->sentences.at(1)),
              "Закръглено до 53 двоични цифри, то е double-ът 4,840 000 000 000 000 746 069 872 "
              "548 105 195 164 680 480 957 031 25.");
    EXPECT_EQ(readable(product.everyDigit->sentences.at(2)),
              "Разликата точно: double − точното = −3,552 713 678 800 504 084 799 242 221 937 846 "
              "646 914 261 131 144 918 692 825 740 436 092 019 081 115 722 656 25 · 10⁻¹⁷.");
}

// The typed |R| in binary, worked out as a textbook does it.
struct ConversionTextRow {
    const char* name;
    const char* radiusText;
    std::vector<std::vector<std::string>> workings; // each: its lead, its lines, what comes after
};

const ConversionTextRow conversionTextRows[] = {
    {"0,3 comes back to 0,6",
     "0.3",
     {{"Цялата част е 0, а 0 и в двоична бройна система е 0."},
      {"Умножаваме 0,3 по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "0,3 · 2 = 0,6 → 0", "0,6 · 2 = 1,2 → 1", "0,2 · 2 = 0,4 → 0", "0,4 · 2 = 0,8 → 0",
       "0,8 · 2 = 1,6 → 1",
       "След стъпка 5 дробната част пак е 0,6, както след стъпка 1: оттук стъпки 2–5 се повтарят "
       "без край, а с тях и цифрите 1001.",
       "Значи 0,3 = 0,0(1001)₂."}}},
    {"0,625 ends",
     ".625",
     {{"Цялата част е 0, а 0 и в двоична бройна система е 0."},
      {"Умножаваме 0,625 по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "0,625 · 2 = 1,25 → 1", "0,25 · 2 = 0,5 → 0", "0,5 · 2 = 1,0 → 1, край",
       "Дробната част стана 0: записът свършва.", "Значи 0,625 = 0,101₂."}}},
    {"5 by halving",
     "5",
     {{"Делим 5 на 2, докато частното стане 0:", "5 : 2 = 2, остатък 1", "2 : 2 = 1, остатък 0",
       "1 : 2 = 0, остатък 1", "Остатъците, прочетени от последния към първия, са 101.",
       "Значи 5 = 101₂."}}},
    {"2317 by halving",
     "2317",
     {{"Делим 2317 на 2, докато частното стане 0:", "2317 : 2 = 1158, остатък 1",
       "1158 : 2 = 579, остатък 0", "579 : 2 = 289, остатък 1", "289 : 2 = 144, остатък 1",
       "144 : 2 = 72, остатък 0", "72 : 2 = 36, остатък 0", "36 : 2 = 18, остатък 0",
       "18 : 2 = 9, остатък 0", "9 : 2 = 4, остатък 1", "4 : 2 = 2, остатък 0",
       "2 : 2 = 1, остатък 0", "1 : 2 = 0, остатък 1",
       "Остатъците, прочетени от последния към първия, са 1001 0000 1101.",
       "Значи 2317 = 1001 0000 1101₂."}}},
    {"0,1 comes back to 0,2",
     "0.1",
     {{"Цялата част е 0, а 0 и в двоична бройна система е 0."},
      {"Умножаваме 0,1 по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "0,1 · 2 = 0,2 → 0", "0,2 · 2 = 0,4 → 0", "0,4 · 2 = 0,8 → 0", "0,8 · 2 = 1,6 → 1",
       "0,6 · 2 = 1,2 → 1",
       "След стъпка 5 дробната част пак е 0,2, както след стъпка 1: оттук стъпки 2–5 се повтарят "
       "без край, а с тях и цифрите 0011.",
       "Значи 0,1 = 0,0(0011)₂."}}},
    {"a whole part and a fraction",
     "2.5",
     {{"Делим 2 на 2, докато частното стане 0:", "2 : 2 = 1, остатък 0", "1 : 2 = 0, остатък 1",
       "Остатъците, прочетени от последния към първия, са 10."},
      {"Умножаваме 0,5 по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "0,5 · 2 = 1,0 → 1, край", "Дробната част стана 0: записът свършва.",
       "Значи 2,5 = 10,1₂."}}},
    {"0,04, purely periodic, its period of 20 written beyond the steps shown",
     ".04",
     {{"Цялата част е 0, а 0 и в двоична бройна система е 0."},
      {"Умножаваме 0,04 по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "0,04 · 2 = 0,08 → 0", "0,08 · 2 = 0,16 → 0", "0,16 · 2 = 0,32 → 0", "0,32 · 2 = 0,64 → 0",
       "0,64 · 2 = 1,28 → 1", "0,28 · 2 = 0,56 → 0", "0,56 · 2 = 1,12 → 1", "0,12 · 2 = 0,24 → 0",
       "0,24 · 2 = 0,48 → 0", "0,48 · 2 = 0,96 → 0", "0,96 · 2 = 1,92 → 1", "0,92 · 2 = 1,84 → 1",
       "И така нататък: от стъпка 1 нататък дробните части се повтарят на всеки 20 стъпки, а с тях "
       "и цифрите.",
       "Значи 0,04 = 0,(00001010001111010111)₂."}}},
    {"10⁻⁹, capped, its first 1 beyond the steps shown",
     "1e-9",
     {{"Цялата част е 0, а 0 и в двоична бройна система е 0."},
      {"Умножаваме 1 · 10⁻⁹ по 2: цялата част на произведението е следващата двоична цифра, а с "
       "дробната му част продължаваме:",
       "1 · 10⁻⁹ · 2 = 2 · 10⁻⁹ → 0", "2 · 10⁻⁹ · 2 = 4 · 10⁻⁹ → 0", "4 · 10⁻⁹ · 2 = 8 · 10⁻⁹ → 0",
       "8 · 10⁻⁹ · 2 = 1,6 · 10⁻⁸ → 0", "1,6 · 10⁻⁸ · 2 = 3,2 · 10⁻⁸ → 0",
       "3,2 · 10⁻⁸ · 2 = 6,4 · 10⁻⁸ → 0", "6,4 · 10⁻⁸ · 2 = 1,28 · 10⁻⁷ → 0",
       "1,28 · 10⁻⁷ · 2 = 2,56 · 10⁻⁷ → 0", "2,56 · 10⁻⁷ · 2 = 5,12 · 10⁻⁷ → 0",
       "5,12 · 10⁻⁷ · 2 = 0,000 001 024 → 0", "0,000 001 024 · 2 = 0,000 002 048 → 0",
       "0,000 002 048 · 2 = 0,000 004 096 → 0",
       "И така нататък: от стъпка 10 нататък дробните части се повтарят на всеки 1 562 500 "
       "стъпки, а с тях и цифрите.",
       "Първата единица е чак 30-ата цифра след запетаята.",
       "Значи 1 · 10⁻⁹ = 0,0000 0000 0000…₂."}}},
    {"a whole part too long to halve",
     "9e99",
     {{"Делението на 9 · 10⁹⁹ на 2 отнема цели 333 стъпки — твърде много, за да се покажат тук: "
       "толкова цифри има то в двоична бройна система."}}},
};

class ConversionTexts : public testing::TestWithParam<ConversionTextRow> {};

TEST_P(ConversionTexts, WorkTheTypedNumberIntoBinaryAsATextbookDoes)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(GetParam().radiusText, 0));
    const InformaticsStep& step = stepNamed(steps, "Как се пише R в двоична бройна система");
    std::vector<std::vector<std::string>> workings;
    for (const WorkedLines& working : step.workings) {
        std::vector<std::string>& texts = workings.emplace_back();
        texts.push_back(readable(working.lead));
        for (const MathText& line : working.lines) {
            texts.push_back(readable(line));
        }
        for (const MathText& after : working.after) {
            texts.push_back(readable(after));
        }
    }
    EXPECT_EQ(workings, GetParam().workings);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConversionTexts, testing::ValuesIn(conversionTextRows), rowName);

struct ConversionLeadRow {
    const char* name;
    const char* radiusText; // none before a press
    std::vector<std::string> sentences;
};

const ConversionLeadRow conversionLeadRows[] = {
    {"before a press, in words",
     nullptr,
     {"Както в учебника, цялата част на числото се дели на 2, докато стане 0: остатъците, "
      "прочетени от последния към първия, са двоичните ѝ цифри (5 = 101₂). Дробната част се "
      "умножава по 2: цялата част на всяко произведение е следващата цифра след запетаята (0,5 = "
      "0,1₂)."}},
    {"a whole part and a fraction",
     "2.5",
     {"Както в учебника, цялата част на 2,5 се дели на 2, а дробната ѝ част се умножава по 2."}},
    {"a fraction alone",
     "0.3",
     {"Както в учебника, дробна част се пише в двоична бройна система с умножение по 2."}},
    {"a negative R, its sign apart",
     "-3",
     {"Знакът се пази отделно (т. 2), затова тук се пише |R| = 3. Както в учебника, цяло число се "
      "пише в двоична бройна система с деление на 2."}},
    {"0", "0", {"0 и в двоична бройна система е 0₂."}},
    {"no number, read as 0", "abc", {"0 и в двоична бройна система е 0₂."}},
};

class ConversionLeads : public testing::TestWithParam<ConversionLeadRow> {};

TEST_P(ConversionLeads, SayHowTheTypedNumberIsWorkedIntoBinary)
{
    const ConversionLeadRow& row = GetParam();
    const Construction construction = row.radiusText != nullptr
                                          ? pressedWith(row.radiusText)
                                          : constructionBeforePress({.calculate = "Изчисли"}, 4);
    const std::vector<InformaticsStep> steps = informaticsOf(construction);
    ASSERT_TRUE(steps.front().heading.ends_with("Как се пише R в двоична бройна система"));
    std::vector<std::string> sentences;
    for (const MathText& sentence : steps.front().sentences) {
        sentences.push_back(readable(sentence));
    }
    EXPECT_EQ(sentences, row.sentences);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConversionLeads, testing::ValuesIn(conversionLeadRows), rowName);

TEST(ConversionLeads, AreNoneBeyondWhatIsRead)
{
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith("1e400", 0));
    EXPECT_TRUE(steps.front().heading.ends_with("Как програмата пази R"));
}

// R's bits in hexadecimal, and R as a sum of powers of two where it has few ones.
struct BitsWrittenRow {
    const char* name;
    const char* radiusText;
    std::string hexadecimal; // the digits in the sentence, and the first four's bits
    std::string powers;      // none where R has more ones
};

const BitsWrittenRow bitsWrittenRows[] = {
    {"2.5", "2.5",
     "0x4004 0000 0000 0000 (0x пред числото казва, че е шестнайсетично): всяка "
     "шестнайсетична цифра стои за четири бита, например 4004 стои за 0100 0000 0000 0100.",
     "Двоичният запис на R има само две единици: 2,5 = 2¹ + 2⁻¹, сбор от степени на 2."},
    {"0.3, of too many ones", "0.3",
     "0x3FD3 3333 3333 3333 (0x пред числото казва, че е "
     "шестнайсетично): всяка шестнайсетична цифра стои за четири бита, например 3FD3 стои за 0011 "
     "1111 1101 0011.",
     ""},
    {"−0, its sign bit the first hexadecimal digit's", "-0",
     "0x8000 0000 0000 0000 (0x пред "
     "числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за четири бита, "
     "например 8000 стои за 1000 0000 0000 0000.",
     ""},
    {"1", "1",
     "0x3FF0 0000 0000 0000 (0x пред числото казва, че е шестнайсетично): всяка "
     "шестнайсетична цифра стои за четири бита, например 3FF0 стои за 0011 1111 1111 0000.",
     "Двоичният запис на R има само една единица: 1 = 2⁰, степен на 2."},
    {"−3, the sum's sign before it", "-3",
     "0xC008 0000 0000 0000 (0x пред числото казва, че е "
     "шестнайсетично): всяка шестнайсетична цифра стои за четири бита, например C008 стои за 1100 "
     "0000 0000 1000.",
     "Двоичният запис на R има само две единици: −3 = −(2¹ + 2⁰), сбор от "
     "степени на 2."},
    {"the least double, its one 1 too long to write out", "5e-324",
     "0x0000 0000 0000 0001 (0x "
     "пред числото казва, че е шестнайсетично): всяка шестнайсетична цифра стои за четири бита, "
     "например 0000 стои за 0000 0000 0000 0000.",
     "Двоичният запис на R има само една единица: R = 2⁻¹⁰⁷⁴, степен на 2."},
    {"six ones, as many as a sum is written for", "63",
     "0x404F 8000 0000 0000 (0x пред числото казва, че е шестнайсетично): всяка шестнайсетична "
     "цифра стои за четири бита, например 404F стои за 0100 0000 0100 1111.",
     "Двоичният запис на R има само шест единици: 63 = 2⁵ + 2⁴ + 2³ + 2² + 2¹ + 2⁰, сбор от "
     "степени на 2."},
    {"seven, too many", "127",
     "0x405F C000 0000 0000 (0x пред числото казва, че е "
     "шестнайсетично): всяка шестнайсетична цифра стои за четири бита, например 405F стои за 0100 "
     "0000 0101 1111.",
     ""},
};

class BitsWritten : public testing::TestWithParam<BitsWrittenRow> {};

TEST_P(BitsWritten, InHexadecimalAndAsPowersOfTwo)
{
    const BitsWrittenRow& row = GetParam();
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith(row.radiusText, 0));
    const InformaticsStep& step = stepNamed(steps, "Как програмата пази R");
    const std::string hexadecimal = "В шестнайсетична бройна система 64-те бита на R се пишат ";
    EXPECT_EQ(sentenceStarting(step.sentences, hexadecimal), hexadecimal + row.hexadecimal);
    EXPECT_EQ(sentenceStarting(step.sentences, "Двоичният запис на R има само"), row.powers);
}

INSTANTIATE_TEST_SUITE_P(Rows, BitsWritten, testing::ValuesIn(bitsWrittenRows), rowName);

// The sign, the exponent and the fraction marked alike in the bit table and in R's binary form.
TEST(Fields, AreMarkedAlikeInTheTableAndInTheBinaryForm)
{
    using Field = MathText::Field;
    const std::vector<InformaticsStep> steps = informaticsOf(pressedWith("-0.3"));
    const InformaticsStep& step = stepNamed(steps, "Как програмата пази R");
    ASSERT_TRUE(step.bits);
    std::vector<Field> table;
    for (const BitField& field : step.bits->fields) {
        table.push_back(field.field);
    }
    EXPECT_EQ(table, (std::vector<Field>{Field::sign, Field::exponent, Field::fraction}));
    EXPECT_EQ(step.bits->fields[2].name, "дробна част (мантиса), 52 бита");
    // In "Значи R = −1,0011…₂ · 2⁻²", each field's text.
    std::vector<std::pair<Field, std::string>> marked;
    for (const MathText::Run& run : step.sentences.at(1).runs()) {
        if (run.field == Field::none) {
            continue;
        }
        if (marked.empty() || marked.back().first != run.field) {
            marked.emplace_back(run.field, "");
        }
        marked.back().second += readable(MathText(run.text).at(run.position));
    }
    EXPECT_EQ(marked, (std::vector<std::pair<Field, std::string>>{
                          {Field::sign, "−"},
                          {Field::fraction, "0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 "
                                            "0011 0011 0011"},
                          {Field::exponent, "2⁻²"}}));
    // The area box's bits are no double's.
    const std::optional<BitTable>& whole = stepNamed(steps, "Цялото число в 32 бита").bits;
    ASSERT_TRUE(whole);
    for (const BitField& field : whole->fields) {
        EXPECT_EQ(field.field, Field::none);
    }
}

TEST(Fields, NameTheExponentsOffsetBeforeAPress)
{
    const std::vector<InformaticsStep> steps =
        informaticsOf(constructionBeforePress({.calculate = "Изчисли"}, 4));
    EXPECT_EQ(readable(stepNamed(steps, "Как програмата пази R").sentences.at(1)),
              "Такова число е 1,дробна част₂ · 2e, където e е порядъкът минус отместването 1023: "
              "така 11-те бита на порядъка пазят и отрицателни степени. Повечето десетични дроби, "
              "като 0,3, нямат точен двоичен запис: програмата пази най-близкия до тях double.");
}

} // namespace

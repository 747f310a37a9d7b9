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
#include <string>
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
    {"0.3 as it is held",
     "0.3",
     "Как програмата пази R",
     {"Програмата пази R като число с плаваща запетая от 64 бита (double): 1 бит за знака, 11 за "
      "порядъка и 52 за дробната част.",
      "Значи R = 1,0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011₂ · 2⁻².",
      "Този double е точно 0,299 999 999 999 999 988 897 769 753 748 434 595 763 683 319 091 796 "
      "875.",
      "Това не е въведеното число: то няма точен двоичен запис и програмата пази най-близкия до "
      "него double.",
      "Най-краткият десетичен запис, който се чете обратно като същия double, е 0,3."}},
    {"1.1 multiplied",
     "1.1",
     "Как програмата умножава",
     {"Първо 4 · R: умножението по 4 мести двоичната запетая с две места, затова дробната част "
      "остава същата, а порядъкът расте с 2: 4 · R = "
      "1,0001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 1001 101₂ · 2². Затова тук (4 · R) "
      "· R, "
      "4 · (R · R) и R · R · 4 дават един и същ double.",
      "Точното произведение на двата double е 4,840 000 000 000 000 781 597 009 336 110 236 012 "
      "672 903 176 "
      "409 716 469 142 611 311 449 186 928 257 404 360 920 190 811 157 226 562 5; то не е double. "
      "Закръглено до 53 двоични цифри, то е double-ът 4,840 000 000 000 000 746 069 872 548 105 "
      "195 164 680 480 957 031 25.",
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
      "порядъка и 52 за дробната част.",
      "Значи R = 1,0₂ · 2⁰.", "Този double е точно 1.", "Това е точно въведеното число.",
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
      "порядъка и 52 за дробната част.",
      "Порядъкът и дробната част са само нули, а знакът е 1: този модел е отрицателната нула, −0. "
      "Произведението ѝ е 0."}},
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
      "; то не е double. То е толкова близо до 0, че най-близкият до него double е 0: "
      "произведението става 0.",
      "Най-краткият запис, който се чете като този double: 0."},
     {"53 двоични цифри", "дробната част остава същата"}},
    {"1e-160's product holds 13 binary digits",
     "1e-160",
     "Как програмата умножава",
     {"; то не е double. Толкова близо до 0 double няма водеща единица и пази по-малко от 53 "
      "двоични цифри. Закръглено до най-близкия double, то е double-ът 0,",
      ", който пази само 13 двоични цифри."},
     {"Закръглено до 53"}},
    {"2⁻¹⁰⁷⁴, the least double, holds one binary digit",
     "1e-162",
     "Как програмата умножава",
     {", който пази само една двоична цифра."},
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
     {"; то не е double. То е по-голямо от най-големия double, ≈ 1,797 69 · 10³⁰⁸: произведението "
      "става безкрайност."},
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
    std::string text;
    for (const MathText& sentence : stepNamed(steps, row.step).sentences) {
        text += readable(sentence) + "\n";
    }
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
    EXPECT_EQ(readable(bits->fields[1].meaning), "1024 − 1023 = 1: множител 2¹");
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
     {"0: знак плюс", "1023 − 1023 = 0: множител 2⁰", "цифрите след „1,“"}},
    {"0.3 at a negative power",
     "0.3",
     {"0: знак плюс", "1021 − 1023 = −2: множител 2⁻²", "цифрите след „1,“"}},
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

} // namespace

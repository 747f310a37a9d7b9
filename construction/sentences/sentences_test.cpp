#include "construction/construction.h"
#include "construction/decimal.h"
#include "construction/decimal_printing.h"
#include "construction/notation.h"
#include "construction/sentences/labels.h"
#include "construction/sentences/reading.h"
#include "construction/sentences/working.h"
#include "runtime/numbers.h"
#include "test_support/table.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace zantovel::construction;
using zantovel::testing::rowName;

namespace {

// The window's captions, as the program hands them over.
const WindowCaptions captions{.calculate = "Изчисли", .area = "Лице"};

// The construction after a press that read the text; before any press where there is none.
Construction constructionOf(const char* radiusText)
{
    return radiusText != nullptr ? constructionFor({.radiusText = radiusText, .captions = captions})
                                 : constructionBeforePress(captions, 0);
}

std::vector<std::string> plainTexts(const std::vector<MathText>& texts)
{
    std::vector<std::string> plain;
    for (const MathText& text : texts) {
        plain.push_back(plainText(text));
    }
    return plain;
}
struct RadiusRow {
    const char* name;
    const char* radiusText;
    std::string reading;
    std::string working; // after "S = a₁ / (1 − q) = 2 · R² / (1 − ½) = 4 · R²"
    Outcome outcome;
    std::optional<std::int32_t> areaBoxNumber;
    std::string explanation;
};

const std::string formula =
    "S = a\u2081 / (1 \u2212 q) = 2 \u00B7 R\u00B2 / (1 \u2212 \u00BD) = 4 \u00B7 R\u00B2";
const std::string overflowEnd = ", най-голямото цяло число от 32 бита със знак, от което "
                                "програмата прави текста на полето, затова тя съобщава за "
                                "препълване. Полето \u201EЛице\u201C не се променя и остава "
                                "празно.";

const RadiusRow radiusRows[] = {
    {"the preset", "10", "R = 10", " = (4 \u00B7 10) \u00B7 10 = 400", Outcome::whole, 400,
     "4 \u00B7 R\u00B2 = 400 е цяло число: в полето \u201EЛице\u201C стои 400."},
    {"a fraction", "2.5", "R = 2,5", " = (4 \u00B7 2,5) \u00B7 2,5 = 25", Outcome::whole, 25,
     "4 \u00B7 R\u00B2 = 25 е цяло число: в полето \u201EЛице\u201C стои 25."},
    {"rounded down to nothing", "0.3", "R = 0,3", " = (4 \u00B7 0,3) \u00B7 0,3 = 0,36",
     Outcome::rounded, 0,
     "(4 \u00B7 R) \u00B7 R \u2248 0,36 не е цяло число: закръгля се до най-близкото цяло число, "
     "0."},
    {"negative", "-3", "R = \u22123", " = (4 \u00B7 (\u22123)) \u00B7 (\u22123) = 36",
     Outcome::whole, 36, "4 \u00B7 R\u00B2 = 36 е цяло число: в полето \u201EЛице\u201C стои 36."},
    {"the largest that fits the box", "9999", "R = 9999",
     " = (4 \u00B7 9999) \u00B7 9999 = 399\u2009920\u2009004", Outcome::whole, 399920004,
     "4 \u00B7 R\u00B2 = 399\u2009920\u2009004 е цяло число: в полето \u201EЛице\u201C стои "
     "399\u2009920\u2009004."},
    {"small", "0.001", "R = 0,001", " = (4 \u00B7 0,001) \u00B7 0,001 = 0,000\u2009004",
     Outcome::rounded, 0,
     "(4 \u00B7 R) \u00B7 R \u2248 0,000\u2009004 не е цяло число: закръгля се до най-близкото "
     "цяло число, "
     "0."},
    {"an overflow", "3E4", "R = 30\u2009000",
     " = (4 \u00B7 30\u2009000) \u00B7 30\u2009000 = 3\u2009600\u2009000\u2009000",
     Outcome::overflow, std::nullopt,
     "4 \u00B7 R\u00B2 = 3\u2009600\u2009000\u2009000 е по-голямо от "
     "2\u2009147\u2009483\u2009647" +
         overflowEnd},
    {"no number", "abc", "\u201Eabc\u201C не започва с число: програмата чете R = 0.",
     " = (4 \u00B7 0) \u00B7 0 = 0", Outcome::whole, 0,
     "4 \u00B7 R\u00B2 = 0 е цяло число: в полето \u201EЛице\u201C стои 0."},
    {"an empty box", "", "Полето за радиуса е празно: програмата чете R = 0.",
     " = (4 \u00B7 0) \u00B7 0 = 0", Outcome::whole, 0,
     "4 \u00B7 R\u00B2 = 0 е цяло число: в полето \u201EЛице\u201C стои 0."},
    // Its product not 4 · R² to the letter: what the program makes whole, said as it is held.
    {"a product of visible digits rounded", "99.9", "R = 99,9",
     " = (4 \u00B7 99,9) \u00B7 99,9 = 39\u2009920,04", Outcome::rounded, 39920,
     "(4 \u00B7 R) \u00B7 R \u2248 39\u2009920,04 не е цяло число: закръгля се до най-близкото "
     "цяло число, 39\u2009920."},
    {"rounded up", "0.4", "R = 0,4", " = (4 \u00B7 0,4) \u00B7 0,4 = 0,64", Outcome::rounded, 1,
     "(4 \u00B7 R) \u00B7 R \u2248 0,64 не е цяло число: закръгля се до най-близкото цяло число, "
     "1."},
    {"a decimal comma ends the number", "1,5",
     "От \u201E1,5\u201C програмата чете R = 1: пропуска \u201E,5\u201C след числото.",
     " = (4 \u00B7 1) \u00B7 1 = 4", Outcome::whole, 4,
     "4 \u00B7 R\u00B2 = 4 е цяло число: в полето \u201EЛице\u201C стои 4."},
    {"one letter after the number", "5a",
     "От \u201E5a\u201C програмата чете R = 5: пропуска \u201Ea\u201C след числото.",
     " = (4 \u00B7 5) \u00B7 5 = 100", Outcome::whole, 100,
     "4 \u00B7 R\u00B2 = 100 е цяло число: в полето \u201EЛице\u201C стои 100."},
    {"one blank after the number", "10 ",
     "От \u201E10 \u201C програмата чете R = 10: пропуска интервала след числото.",
     " = (4 \u00B7 10) \u00B7 10 = 400", Outcome::whole, 400,
     "4 \u00B7 R\u00B2 = 400 е цяло число: в полето \u201EЛице\u201C стои 400."},
    {"blanks before and after the number", "  7 ",
     "От \u201E  7 \u201C програмата чете R = 7: прескача 2 интервала пред числото и пропуска "
     "интервала след него.",
     " = (4 \u00B7 7) \u00B7 7 = 196", Outcome::whole, 196,
     "4 \u00B7 R\u00B2 = 196 е цяло число: в полето \u201EЛице\u201C стои 196."},
    // Beyond the box's four characters: a sum exactly halfway, and sums beyond a double.
    {"halfway, to the even one", "0.9354143466934853", "R \u2248 0,935\u2009414",
     " = (4 \u00B7 0,935\u2009414) \u00B7 0,935\u2009414 \u2248 3,5", Outcome::tieToEven, 4,
     "(4 \u00B7 R) \u00B7 R = 3,5 е точно по средата между 3 и 4: закръгля се към четното от "
     "двете, "
     "4."},
    // The program's product is infinity.
    {"a sum beyond a double", "1e200", "R = 1 \u00B7 10\u00B2\u2070\u2070",
     " = (4 \u00B7 (1 \u00B7 10\u00B2\u2070\u2070)) \u00B7 (1 \u00B7 10\u00B2\u2070\u2070) = 4 "
     "\u00B7 10\u2074\u2070\u2070 \u2192 \u221E",
     Outcome::overflow, std::nullopt,
     "4 \u00B7 R\u00B2 = 4 \u00B7 10\u2074\u2070\u2070 е по-голямо от "
     "2\u2009147\u2009483\u2009647" +
         overflowEnd},
    // Beyond a double's digits: the working and the explanation stay with the doubles.
    {"a radius read as 0", "1e-400", "R = 1 \u00B7 10\u207B\u2074\u2070\u2070",
     " = 4 \u00B7 10\u207B\u2078\u2070\u2070; програмата смята (4 \u00B7 0) \u00B7 0 = 0",
     Outcome::whole, 0,
     "R е толкова близо до 0, че най-близкият до него double е 0: програмата смята с R = 0 и в "
     "полето \u201EЛице\u201C стои 0."},
    // Read as the zero with the sign bit set, but typed below 0.
    {"a negative radius read as 0", "-1e-400", "R = \u22121 \u00B7 10\u207B\u2074\u2070\u2070",
     " = 4 \u00B7 10\u207B\u2078\u2070\u2070; програмата смята (4 \u00B7 0) \u00B7 0 = 0",
     Outcome::whole, 0,
     "R е толкова близо до 0, че най-близкият до него double е 0: програмата смята с R = 0 и в "
     "полето \u201EЛице\u201C стои 0."},
    {"a product rounded to 0", "5e-324", "R = 5 \u00B7 10\u207B\u00B3\u00B2\u2074",
     " = 1 \u00B7 10\u207B\u2076\u2074\u2076; програмата смята (4 \u00B7 (4,940\u200966 \u00B7 "
     "10\u207B\u00B3\u00B2\u2074)) \u00B7 (4,940\u200966 \u00B7 "
     "10\u207B\u00B3\u00B2\u2074) \u2248 9,764\u200903 \u00B7 10\u207B\u2076\u2074\u2077 \u2192 0",
     Outcome::whole, 0,
     "Произведението (4 \u00B7 R) \u00B7 R е толкова близо до 0, че най-близкият до него double е "
     "0: програмата го закръглява до 0 и в полето \u201EЛице\u201C стои 0."},
    {"a product with fewer binary digits", "1e-160", "R = 1 \u00B7 10\u207B\u00B9\u2076\u2070",
     " = 4 \u00B7 10\u207B\u00B3\u00B2\u2070; програмата смята (4 \u00B7 (1 \u00B7 "
     "10\u207B\u00B9\u2076\u2070)) \u00B7 (1 \u00B7 "
     "10\u207B\u00B9\u2076\u2070) \u2248 4 \u00B7 10\u207B\u00B3\u00B2\u2070 \u2192 3,999\u200996 "
     "\u00B7 10\u207B\u00B3\u00B2\u2070",
     Outcome::rounded, 0,
     "(4 \u00B7 R) \u00B7 R \u2248 3,999\u200996 \u00B7 10\u207B\u00B3\u00B2\u2070 не е цяло "
     "число: "
     "закръгля се до най-близкото цяло число, 0."},
    {"a radius beyond what is read", "1e400",
     "\u201E1e400\u201C започва с число, по-голямо от всяко, което програмата може да прочете.", "",
     Outcome::unreadable, std::nullopt,
     "R е по-голямо от всяко число, което програмата може да прочете, затова тя съобщава за "
     "препълване. Полето \u201EЛице\u201C не се променя и остава празно."},
};

class Radii : public testing::TestWithParam<RadiusRow> {};

TEST_P(Radii, AreReadWorkedAndExplained)
{
    const RadiusRow& row = GetParam();
    const Construction construction =
        constructionFor({.radiusText = row.radiusText, .captions = captions});
    EXPECT_EQ(plainText(readingSentence(construction)), row.reading);
    EXPECT_EQ(plainText(working(construction)), formula + row.working);
    EXPECT_EQ(construction.outcome, row.outcome);
    EXPECT_EQ(construction.whole ? std::optional(construction.whole->value) : std::nullopt,
              row.areaBoxNumber);
    EXPECT_EQ(plainText(explanation(construction)), row.explanation);
}

INSTANTIATE_TEST_SUITE_P(Rows, Radii, testing::ValuesIn(radiusRows), rowName);

struct NoteRow {
    const char* name;
    const char* radiusText;
    std::size_t radiusBoxLength;
    std::vector<std::string> notes;
};

const std::string fullBox = "Полето за радиуса побира най-много четири знака.";

const NoteRow noteRows[] = {
    {"nothing to note", "2.5", 4, {}},
    {"a decimal comma",
     "0,5",
     4,
     {"Програмата чете десетична точка, а не запетая: за R = 0,5 въведете \u201E0.5\u201C."}},
    {"a negative one in a full box",
     "-1,5",
     4,
     {"Програмата чете десетична точка, а не запетая: за R = \u22121,5 въведете "
      "\u201E-1.5\u201C.",
      "Програмата чете R = \u22121, а R \u00B7 R премахва знака: радиусът е |R| = 1.", fullBox}},
    {"a comma after a point is no decimal comma", "1.5,2", 0, {}},
    {"e-notation", "3E4", 4, {"\u201E3E4\u201C означава 3 \u00B7 10\u2074 = 30\u2009000."}},
    {"e-notation that is its own value, said once",
     "9e99",
     4,
     {"\u201E9e99\u201C означава 9 \u00B7 10\u2079\u2079.", fullBox}},
    {"a negative radius is a length",
     "-3",
     4,
     {"Програмата чете R = \u22123, а R \u00B7 R премахва знака: радиусът е |R| = 3."}},
    {"a negative exponent in a full box",
     "5e-1",
     4,
     {"\u201E5e-1\u201C означава 5 \u00B7 10\u207B\u00B9 = 0,5.", fullBox}},
    {"a signed exponent after blanks",
     " 2e+3",
     0,
     {"\u201E2e+3\u201C означава 2 \u00B7 10\u00B3 = 2000."}},
    {"a full box", "2317", 4, {fullBox}},
    {"a full box of a round number", "1000", 4, {fullBox}},
    {"a full box that reads no number", "abcd", 4, {fullBox}},
    {"a box without a limit", "2317", 0, {}},
    {"characters, not bytes", "\u0430\u0431\u0432", 4, {}},
    {"four characters of two bytes each", "\u0430\u0431\u0432\u0433", 4, {fullBox}},
};

class Notes : public testing::TestWithParam<NoteRow> {};

TEST_P(Notes, SayWhatAPupilMayNotExpectOfTheReading)
{
    const NoteRow& row = GetParam();
    EXPECT_EQ(plainTexts(readingNotes(constructionFor({.radiusText = row.radiusText,
                                                       .radiusBoxLength = row.radiusBoxLength,
                                                       .captions = captions}))),
              row.notes);
}

INSTANTIATE_TEST_SUITE_P(Rows, Notes, testing::ValuesIn(noteRows), rowName);

struct AreaKeptRow {
    const char* name;
    const char* radiusText;
    const char* areaText;
    std::string explanationEnd; // none where the area box shows this press's number
};

const AreaKeptRow areaKeptRows[] = {
    {"an earlier press's number", "3E4", "4000000",
     "препълване. Полето \u201EЛице\u201C не се променя: в него остава \u201E4000000\u201C от "
     "предишното натискане на \u201EИзчисли\u201C."},
    {"an empty box", "3E4", "",
     "препълване. Полето \u201EЛице\u201C не се променя и остава празно."},
    {"a radius beyond what is read", "1e400", "25",
     "препълване. Полето \u201EЛице\u201C не се променя: в него остава \u201E25\u201C от "
     "предишното натискане на \u201EИзчисли\u201C."},
    {"no overflow", "10", "400", "стои 400."},
};

class AreaKept : public testing::TestWithParam<AreaKeptRow> {};

TEST_P(AreaKept, AfterAnOverflowTheExplanationSaysWhatTheAreaBoxStillShows)
{
    const AreaKeptRow& row = GetParam();
    const std::string explained = plainText(explanation(constructionFor(
        {.radiusText = row.radiusText, .areaText = row.areaText, .captions = captions})));
    ASSERT_GE(explained.size(), row.explanationEnd.size()) << explained;
    EXPECT_EQ(explained.substr(explained.size() - row.explanationEnd.size()), row.explanationEnd);
}

INSTANTIATE_TEST_SUITE_P(Rows, AreaKept, testing::ValuesIn(areaKeptRows), rowName);

struct DescriptionRow {
    const char* name;
    const char* radiusText; // none before any press
    int step;
    const char* expected;
};

const DescriptionRow descriptionRows[] = {
    {"before any press", nullptr, 3,
     "Окръжност с радиус R, вписан в нея квадрат със страна b₁, вписана в квадрата окръжност с "
     "радиус r₂ и така нататък: 8 квадрата и 8 окръжности; отбелязани са първите 3 квадрата."},
    {"one square counted", "10", 1,
     "Окръжност с радиус R = 10 и вписани в нея един в друг 8 квадрата и 7 окръжности; "
     "отбелязан е първият квадрат, сумата на лицата е S\u2081 = 200."},
    {"the step and its sum", "2.5", 4,
     "Окръжност с радиус R = 2,5 и вписани в нея един в друг 8 квадрата и 7 окръжности; "
     "отбелязани са първите 4 квадрата, сумата на лицата е S\u2084 = 23,4375."},
    {"a negative radius as a length", "-3", 1,
     "Окръжност с радиус |R| = 3 и вписани в нея един в друг 8 квадрата и 7 окръжности; "
     "отбелязан е първият квадрат, сумата на лицата е S\u2081 = 18."},
    {"no squares for R = 0", "abc", 2,
     "Окръжност с радиус R, вписан в нея квадрат със страна b₁, вписана в квадрата окръжност с "
     "радиус r₂ и така нататък, в букви. При R = 0 няма квадрати: всяко лице и всяка сума са 0."},
};

const DescriptionRow stepSumRows[] = {
    {"one term", "2.5", 1, "n = 1: S₁ = a₁ = 12,5"},
    {"three terms, each written", "2.5", 3, "n = 3: S₃ = a₁ + a₂ + a₃ = 21,875"},
    {"four terms, the third left to an ellipsis", "2.5", 4,
     "n = 4: S₄ = a₁ + a₂ + … + a₄ = 23,4375"},
    {"in letters, three terms", nullptr, 3, "n = 3: S₃ = a₁ + a₂ + a₃ = 7 · R² / 2"},
    {"in letters, four terms", nullptr, 4, "n = 4: S₄ = a₁ + a₂ + … + a₄ = 15 · R² / 4"},
};

class StepSum : public testing::TestWithParam<DescriptionRow> {};

TEST_P(StepSum, AddsTheStepsTermsUpToItsSum)
{
    const DescriptionRow& row = GetParam();
    EXPECT_EQ(plainText(stepSum(constructionOf(row.radiusText), row.step)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, StepSum, testing::ValuesIn(stepSumRows), rowName);

class DrawingDescription : public testing::TestWithParam<DescriptionRow> {};

TEST_P(DrawingDescription, SaysWhatIsDrawnWithTheStepAndItsSum)
{
    const DescriptionRow& row = GetParam();
    EXPECT_EQ(drawingDescription(constructionOf(row.radiusText), row.step), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawingDescription, testing::ValuesIn(descriptionRows), rowName);

struct DerivationRow {
    const char* name;
    const char* radiusText; // none before any press
    int step;
    std::vector<std::string> expected;
};

const DerivationRow derivationRows[] = {
    {"in letters",
     nullptr,
     1,
     {"Диагоналът на квадрата е диаметърът на окръжността, 2 · R. По теоремата на Питагор "
      "2 · b₁² = 4 · R², затова b₁ = R · √2 и a₁ = b₁² = 2 · R².",
      "Вписаната в квадрата окръжност има за диаметър страната му: r₂ = b₁ / 2 = R · √2 / 2. "
      "Вписаният в нея квадрат има страна b₂ = r₂ · √2 = b₁ / √2 = R. Затова всеки следващ квадрат "
      "има половината от лицето на предишния: q = ½.",
      "Лицата a₁, a₂, a₃, … са безкрайно намаляваща геометрична прогресия, затова "
      "Sₙ = a₁ · (1 − qⁿ) / (1 − q), а сумата на всички лица е:"}},
    {"for the R read",
     "2.5",
     3,
     {"Диагоналът на квадрата е диаметърът на окръжността, 2 · R. По теоремата на Питагор "
      "2 · b₁² = 4 · R², затова b₁ = R · √2 ≈ 3,535\u200953 и a₁ = b₁² = 2 · R² = 12,5.",
      "Вписаната в квадрата окръжност има за диаметър страната му: r₂ = b₁ / 2 = R · √2 / 2 ≈ "
      "1,767\u200977. Вписаният в нея квадрат има страна b₂ = r₂ · √2 = b₁ / √2 = R = 2,5. Затова "
      "всеки следващ квадрат има половината от лицето на предишния: q = ½.",
      "Лицата a₁, a₂, a₃, … са безкрайно намаляваща геометрична прогресия, затова "
      "Sₙ = a₁ · (1 − qⁿ) / (1 − q), а сумата на всички лица е:"}},
    {"its lengths of a negative R's size",
     "-3",
     1,
     {"Диагоналът на квадрата е диаметърът на окръжността, 2 · |R|. По теоремата на Питагор "
      "2 · b₁² = 4 · R², затова b₁ = |R| · √2 ≈ 4,242\u200964 и a₁ = b₁² = 2 · R² = 18.",
      "Вписаната в квадрата окръжност има за диаметър страната му: r₂ = b₁ / 2 = |R| · √2 / 2 ≈ "
      "2,121\u200932. Вписаният в нея квадрат има страна b₂ = r₂ · √2 = b₁ / √2 = |R| = 3. Затова "
      "всеки следващ квадрат има половината от лицето на предишния: q = ½.",
      "Лицата a₁, a₂, a₃, … са безкрайно намаляваща геометрична прогресия, затова "
      "Sₙ = a₁ · (1 − qⁿ) / (1 − q), а сумата на всички лица е:"}},
};

class Derivation : public testing::TestWithParam<DerivationRow> {};

TEST_P(Derivation, GoesFromTheDrawingToTheSum)
{
    const DerivationRow& row = GetParam();
    EXPECT_EQ(plainTexts(derivation(constructionOf(row.radiusText))), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Derivation, testing::ValuesIn(derivationRows), rowName);

const DerivationRow stepLengthRows[] = {
    {"in letters", nullptr, 4, {"r₄ = R · √2 / 4", "b₄ = R / 2", "a₄ = R² / 4"}},
    {"the first", "2.5", 1, {"r₁ = R = 2,5", "b₁ = R · √2 ≈ 3,535\u200953", "a₁ = 2 · R² = 12,5"}},
    {"the third",
     "2.5",
     3,
     {"r₃ = R / 2 = 1,25", "b₃ = R · √2 / 2 ≈ 1,767\u200977", "a₃ = R² / 2 = 3,125"}},
    {"of a negative R's size",
     "-3",
     2,
     {"r₂ = |R| · √2 / 2 ≈ 2,121\u200932", "b₂ = |R| = 3", "a₂ = R² = 9"}},
    {"in letters for R = 0",
     "0,5",
     2,
     {"r₂ = R · √2 / 2", "b₂ = R", "a₂ = R²",
      "При R = 0 няма квадрати: всяко лице и всяка сума са 0."}},
};

class StepLengths : public testing::TestWithParam<DerivationRow> {};

TEST_P(StepLengths, AreTheStepsSquaresInLettersAndNumbers)
{
    const DerivationRow& row = GetParam();
    EXPECT_EQ(plainTexts(stepLengths(constructionOf(row.radiusText), row.step)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, StepLengths, testing::ValuesIn(stepLengthRows), rowName);

struct WrittenRow {
    const char* name;
    const char* radiusText;
    int n;
    Measure measure;
    const char* expected; // after the sign
    bool exact;
};

const WrittenRow writtenRows[] = {
    {"a length with √2 in it", "2.5", 1, Measure::side, "3,535\u200953", false},
    {"an exact sum of seven digits", "2.5", 5, Measure::partialSum, "24,218\u200975", true},
    {"an exact sum of ten digits", "2.5", 8, Measure::partialSum, "24,902\u2009343\u200975", true},
    {"exact up to twelve digits", "2317", 4, Measure::area, "1\u2009342\u2009122,25", true},
    {"rounded to the whole number where the whole part is long", "9999", 8, Measure::area,
     "1\u2009562\u2009188", false},
    {"rounded to six digits where the whole part is short", "9.99", 8, Measure::partialSum,
     "397,641", false},
    {"exact from the digits typed, not from the double", "0.3", 1, Measure::area, "0,18", true},
    {"a whole number is whole", "9999", 1, Measure::area, "199\u2009960\u2009002", true},
    {"a power of ten, exact", "3E7", 1, Measure::area, "1,8 \u00B7 10\u00B9\u2075", true},
    {"zero is exact, √2 or not", "0", 1, Measure::side, "0", true},
    {"a long rounded length, never inside its whole part", "-9e9", 1, Measure::side,
     "12\u2009727\u2009922\u2009061", false},
    {"beyond a double, exact", "1e200", 2, Measure::side, "1 \u00B7 10\u00B2\u2070\u2070", true},
};

class WrittenValues : public testing::TestWithParam<WrittenRow> {};

TEST_P(WrittenValues, AreExactWhereTheirDecimalIsShortElseRounded)
{
    const WrittenRow& row = GetParam();
    const Construction construction =
        constructionFor({.radiusText = row.radiusText, .captions = captions});
    const Written value =
        written(construction.levels.at(static_cast<std::size_t>(row.n - 1)), row.measure);
    EXPECT_EQ(plainText(value.text), row.expected);
    EXPECT_EQ(value.exact, row.exact);
    EXPECT_EQ(plainText(equalsSign(value)), row.exact ? " = " : " \u2248 ");
}

INSTANTIATE_TEST_SUITE_P(Rows, WrittenValues, testing::ValuesIn(writtenRows), rowName);

// A number is written one way wherever it stands: a sum in the table and in the step's line, 4 · R²
// in the table, the working and the explanation.
struct OneWayRow {
    const char* name;
    const char* radiusText;
    int step;
    const char* sum;   // Sₙ at the step, after its sign
    const char* limit; // 4 · R², after its sign
};

const OneWayRow oneWayRows[] = {
    {"plain from 10⁻⁶ on, its fraction grouped", "7e-4", 2, "0,000\u2009001\u200947",
     "0,000\u2009001\u200996"},
    {"a power of ten below 10⁻⁶, though its column's others need none", "5e-4", 1,
     "5 \u00B7 10\u207B\u2077", "0,000\u2009001"},
    {"a power of ten from 10¹² on", "9e99", 1, "1,62 \u00B7 10\u00B2\u2070\u2070",
     "3,24 \u00B7 10\u00B2\u2070\u2070"},
};

class OneWay : public testing::TestWithParam<OneWayRow> {};

TEST_P(OneWay, WritesANumberAlikeWhereverItStands)
{
    const OneWayRow& row = GetParam();
    const Construction construction = constructionOf(row.radiusText);
    const Level* const level = levelAt(construction, row.step);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(plainText(written(*level, Measure::partialSum).text), row.sum);
    const std::string step = plainText(stepSum(construction, row.step));
    EXPECT_TRUE(step.ends_with(std::string(" = ") + row.sum)) << step;
    EXPECT_EQ(plainText(writtenLimit(construction).text), row.limit);
    const std::string worked = plainText(working(construction));
    EXPECT_TRUE(worked.ends_with(row.limit)) << worked;
    const std::string explained = plainText(explanation(construction));
    // The product that the program makes whole, as 4 · R² is written.
    EXPECT_TRUE(
        explained.starts_with("(4 \u00B7 R) \u00B7 R \u2248 " + std::string(row.limit) + " "))
        << explained;
}

INSTANTIATE_TEST_SUITE_P(Rows, OneWay, testing::ValuesIn(oneWayRows), rowName);

TEST(LetteredLevels, AreTheSidesAreasAndSumsInLowestTerms)
{
    const std::vector<LetteredLevel> levels = letteredLevels(5);
    ASSERT_EQ(levels.size(), 5u);
    const auto texts = [&](auto member) {
        std::vector<std::string> column;
        for (const LetteredLevel& level : levels) {
            column.push_back(plainText(level.*member));
        }
        return column;
    };
    EXPECT_EQ(texts(&LetteredLevel::circleRadius),
              (std::vector<std::string>{"R", "R · √2 / 2", "R / 2", "R · √2 / 4", "R / 4"}));
    EXPECT_EQ(texts(&LetteredLevel::side),
              (std::vector<std::string>{"R · √2", "R", "R · √2 / 2", "R / 2", "R · √2 / 4"}));
    EXPECT_EQ(texts(&LetteredLevel::area),
              (std::vector<std::string>{"2 · R²", "R²", "R² / 2", "R² / 4", "R² / 8"}));
    EXPECT_EQ(
        texts(&LetteredLevel::partialSum),
        (std::vector<std::string>{"2 · R²", "3 · R²", "7 · R² / 2", "15 · R² / 4", "31 · R² / 8"}));
}

} // namespace

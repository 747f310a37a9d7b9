#include "construction/decimal.h"
#include "construction/decimal_printing.h"
#include "runtime/numbers.h"
#include "test_support/table.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace zantovel::construction;
using zantovel::testing::rowName;

namespace {

struct DecimalRow {
    const char* name;
    const char* written;
    std::optional<Decimal> expected;
};

const DecimalRow decimalRows[] = {
    {"zero", "0", Decimal{}},
    {"a fraction, its sign left out", "-2.5", Decimal{"25", -1}},
    {"trailing zeros", "0.30", Decimal{"3", -1}},
    {"an exponent", "3E4", Decimal{"3", 4}},
    {"a point and a signed exponent", "+.5e-1", Decimal{"5", -2}},
    {"an exponent beyond a worked example", "1e2000", std::nullopt},
};

class Decimals : public testing::TestWithParam<DecimalRow> {};

TEST_P(Decimals, AreMadeFromTheNumberAsItWasRead)
{
    EXPECT_EQ(decimalOf(zantovel::runtime::readNumber(GetParam().written).number),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Decimals, testing::ValuesIn(decimalRows), rowName);

struct ZerosRow {
    const char* name;
    Decimal written;
    Decimal expected;
};

const ZerosRow zerosRows[] = {
    {"trailing zeros into the exponent", {"250", -2}, {"25", -1}},
    {"leading zeros dropped", {"00123", 1}, {"123", 1}},
    {"both", {"0012300", -4}, {"123", -2}},
    {"zeros alone, at any power", {"000", 5}, {}},
    {"no digits", {"", -3}, {}},
};

class Zeros : public testing::TestWithParam<ZerosRow> {};

TEST_P(Zeros, AreDroppedSoThatEqualValuesCompareEqual)
{
    EXPECT_EQ(GetParam().written, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Zeros, testing::ValuesIn(zerosRows), rowName);

// A long decimal as a row holds it: its count of digits, its first and last thirty, its power of
// ten, and its digits as a whole number modulo 10⁹ + 7, which a wrong digit anywhere changes.
struct Digits {
    std::size_t count = 0;
    std::string leading;
    std::string trailing;
    int exponent = 0;
    std::uint64_t remainder = 0;

    friend bool operator==(const Digits&, const Digits&) = default;
};

void PrintTo(const Digits& digits, std::ostream* out)
{
    *out << digits.count << " digits " << digits.leading << "…" << digits.trailing << "e"
         << digits.exponent << ", " << digits.remainder << " modulo 10⁹ + 7";
}

Digits digitsOf(const Decimal& decimal)
{
    constexpr std::size_t shown = 30;
    constexpr std::uint64_t modulus = 1'000'000'007;
    const std::string& digits = decimal.digits();
    std::uint64_t remainder = 0;
    for (const char digit : digits) {
        remainder = (remainder * 10 + static_cast<std::uint64_t>(digit - '0')) % modulus;
    }
    return {digits.size(), digits.substr(0, shown),
            digits.substr(digits.size() > shown ? digits.size() - shown : 0), decimal.exponent(),
            remainder};
}

std::string nines(std::size_t count)
{
    return std::string(count, '9');
}

struct ExactRow {
    const char* name;
    Decimal computed;
    Digits expected;
};

// Where the arithmetic carries: from one limb of 10⁹ into the next, through every limb, past the
// powers of two and five multiplied at once, and at both ends of the doubles, subnormals
// included. The digits are Python's: decimal.Decimal(float) for a double's exact value, and
// decimal's products and quotients in a context of 4000 digits, which hold them exactly.
const ExactRow exactRows[] = {
    {"zero", decimalOf(0.0), {0, "", "", 0, 0}},
    {"exact in binary", decimalOf(2.5), {2, "25", "25", -1, 25}},
    {"0.3 as it is held",
     decimalOf(0.3),
     {54, "299999999999999988897769753748", "753748434595763683319091796875", -54, 384291939}},
    {"its sign left out",
     decimalOf(-0.1),
     {55, "100000000000000005551115123125", "231257827021181583404541015625", -55, 578834445}},
    {"the widest mantissa, 2⁵³ − 1",
     decimalOf(0x1.fffffffffffffp52),
     {16, "9007199254740991", "9007199254740991", 0, 191690598}},
    {"2⁶⁴, beyond 64 bits",
     decimalOf(0x1p64),
     {20, "18446744073709551616", "18446744073709551616", 0, 582344008}},
    {"a whole number above 2⁵³",
     decimalOf(1e23),
     {23, "99999999999999991611392", "99999999999999991611392", 0, 996511399}},
    {"2¹⁰²³, the largest power of two",
     decimalOf(0x1p1023),
     {308, "898846567431157953864652595394", "239858152417678164812112068608", 0, 406367296}},
    {"the largest double",
     decimalOf(0x1.fffffffffffffp1023),
     {309, "179769313486231570814527423731", "919299881250404026184124858368", 0, 343596930}},
    {"2⁻¹⁰²², the smallest normal double",
     decimalOf(0x1p-1022),
     {715, "222507385850720138309023271733", "680984617210924625396728515625", -1022, 144307636}},
    {"the largest subnormal",
     decimalOf(0x0.fffffffffffffp-1022),
     {767, "222507385850720088902458687608", "461317493580281734466552734375", -1074, 490103033}},
    {"a subnormal of one bit inside the fraction",
     decimalOf(0x1p-1050),
     {734, "828904605845809498090383677680", "356227532960474491119384765625", -1050, 429222680}},
    {"the smallest subnormal",
     decimalOf(0x1p-1074),
     {751, "494065645841246544176568792868", "538682506419718265533447265625", -1074, 766386465}},
    {"(4 · 1.1) · 1.1, not a double",
     exactProduct(4 * 1.1, 1.1),
     {101, "484000000000000078159700933611", "282574043609201908111572265625", -100, 191647622}},
    {"the widest mantissas multiplied",
     exactProduct(0x1.fffffffffffffp52, 0x1.fffffffffffffp52),
     {32, "811296384146066636813904956620", "129638414606663681390495662081", 0, 104380609}},
    {"the largest double squared",
     exactProduct(0x1.fffffffffffffp1023, 0x1.fffffffffffffp1023),
     {617, "323170060713110001248980312245", "908396093955942605036059623424", 0, 479012957}},
    {"the smallest subnormal squared",
     exactProduct(0x1p-1074, 0x1p-1074),
     {1502, "244100862400528058612930657159", "850659378804266452789306640625", -2148, 623758762}},
    {"the largest double by the smallest subnormal",
     exactProduct(0x1.fffffffffffffp1023, 0x1p-1074),
     {88, "888178419700125133731292181846", "956113721244037151336669921875", -103, 61471301}},
    {"the largest subnormal by the widest mantissa",
     exactProduct(0x0.fffffffffffffp-1022, 0x1.fffffffffffffp0),
     {819, "445014771701440128398352791092", "679818362928926944732666015625", -1126, 343337467}},
    {"a product with 0", exactProduct(0.0, 2.5), {0, "", "", 0, 0}},
    {"R · R", product(Decimal{"25", -1}, Decimal{"25", -1}), {3, "625", "625", -2, 625}},
    {"a limb's largest squared",
     product(Decimal{"999999999", 0}, Decimal{"999999999", 0}),
     {18, "999999998000000001", "999999998000000001", 0, 64}},
    {"two full limbs squared",
     product(Decimal{nines(18), 0}, Decimal{nines(18), 0}),
     {36, "999999999999999998000000000000", "999999999998000000000000000001", 0, 2304}},
    {"carries through five limbs",
     product(Decimal{nines(45), 0}, Decimal{nines(45), 0}),
     {90, "999999999999999999999999999999", "000000000000000000000000000001", 0, 282508864}},
    {"a carry into a new limb",
     product(Decimal{nines(27), 0}, Decimal{"1000000001", 0}),
     {37, "100000000099999999999999999899", "000999999999999999998999999999", 0, 2064}},
    {"digits not a whole number of limbs",
     product(Decimal{"1234567891", -5}, Decimal{"98765432109", 3}),
     {21, "121932631222511812119", "121932631222511812119", -2, 983399543}},
    {"4 · R", product(Decimal{"25", -1}, 4u), {1, "1", "1", 1, 1}},
    {"times the largest unsigned factor",
     product(Decimal{"999999999", -9}, 4294967295u),
     {19, "4294967290705032705", "4294967290705032705", -9, 640261885}},
    {"over 2³", overPowerOfTwo(Decimal{"625", -2}, 3), {5, "78125", "78125", -5, 78125}},
    {"over 2⁻¹", overPowerOfTwo(Decimal{"625", -2}, -1), {3, "125", "125", -1, 125}},
    {"over 2¹³, by 5¹³ at once",
     overPowerOfTwo(Decimal{"999999999", 0}, 13),
     {19, "1220703123779296875", "1220703123779296875", -13, 234375070}},
    {"over 2¹⁴, past 5¹³",
     overPowerOfTwo(Decimal{"999999999", 0}, 14),
     {19, "6103515618896484375", "6103515618896484375", -14, 171875343}},
    {"times 2³⁰ at once",
     overPowerOfTwo(Decimal{"999999999", 0}, -30),
     {19, "1073741822926258176", "1073741822926258176", 0, 410065471}},
    {"times 2³¹, past 2³⁰",
     overPowerOfTwo(Decimal{"999999999", 0}, -31),
     {19, "2147483645852516352", "2147483645852516352", 0, 820130942}},
    {"1 over 2¹⁰⁷⁴",
     overPowerOfTwo(Decimal{"1", 0}, 1074),
     {751, "494065645841246544176568792868", "538682506419718265533447265625", -1074, 766386465}},
    {"1 times 2¹⁰²³",
     overPowerOfTwo(Decimal{"1", 0}, -1023),
     {308, "898846567431157953864652595394", "239858152417678164812112068608", 0, 406367296}},
    {"0.1's double less 0.1",
     difference(decimalOf(0.1), Decimal{"1", -1}).magnitude,
     {38, "555111512312578270211815834045", "231257827021181583404541015625", -55, 578716796}},
    {"a whole number less a whole number below it, a borrow across limbs",
     difference(Decimal{"1", 23}, decimalOf(1e23)).magnitude,
     {7, "8388608", "8388608", 0, 8388608}},
    {"5e-324 less the least double, across 750 digits",
     difference(Decimal{"5", -324}, decimalOf(5e-324)).magnitude,
     {749, "593435415875345582343120713177", "461317493580281734466552734375", -1074, 117517985}},
    {"a digit far below the last one",
     difference(decimalOf(5e-324), Decimal{"1", -400}).magnitude,
     {751, "494065645841246544176568792868", "538682506419718265533447265625", -1074, 682862285}},
    {"from 2¹⁰²³ to 2⁻¹⁰⁷⁴",
     difference(exactPowerOfTwo(1023), exactPowerOfTwo(-1074)).magnitude,
     {1382, "898846567431157953864652595394", "461317493580281734466552734375", -1074, 925736001}},
    {"5¹³ and a power past it",
     product(exactPowerOfFive(13), exactPowerOfFive(14)),
     {19, "7450580596923828125", "7450580596923828125", 0, 769764317}},
};

void PrintTo(const ExactRow& row, std::ostream* out)
{
    *out << row.name;
}

class Exact : public testing::TestWithParam<ExactRow> {};

TEST_P(Exact, HoldsEveryDigitAcrossItsCarries)
{
    EXPECT_EQ(digitsOf(GetParam().computed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Exact, testing::ValuesIn(exactRows), rowName);

struct RoundedToRow {
    const char* name;
    Decimal decimal;
    int exponent;
    Halves halves;
    Decimal expected;
};

const RoundedToRow roundedToRows[] = {
    {"a half to the even one, down", {"625", -4}, -3, Halves::toEven, {"62", -3}},
    {"a half away from zero", {"625", -4}, -3, Halves::awayFromZero, {"63", -3}},
    {"a half to the even one, up", {"35", -1}, 0, Halves::toEven, {"4", 0}},
    {"more than a half", {"2501", -3}, 0, Halves::toEven, {"3", 0}},
    {"a half of the unit, with nothing kept", {"5", -4}, -3, Halves::toEven, {}},
    {"a half of the unit, away from zero", {"5", -4}, -3, Halves::awayFromZero, {"1", -3}},
    {"below a tenth of the unit", {"9", -5}, -3, Halves::awayFromZero, {}},
    {"carried into a new digit", {"99996", -4}, -3, Halves::toEven, {"1", 1}},
    {"fine enough already", {"25", -1}, -3, Halves::toEven, {"25", -1}},
    {"a half written with a trailing zero", {"250", -2}, 0, Halves::toEven, {"2", 0}},
};

class RoundedTo : public testing::TestWithParam<RoundedToRow> {};

TEST_P(RoundedTo, KeepsTheUnitAndTakesHalvesAsAsked)
{
    const RoundedToRow& row = GetParam();
    EXPECT_EQ(roundedTo(row.decimal, row.exponent, row.halves), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundedTo, testing::ValuesIn(roundedToRows), rowName);

struct CutRow {
    const char* name;
    Decimal decimal;
    std::size_t digits;
    Decimal truncated;
    Decimal awayFromZero;
};

const CutRow cutRows[] = {
    {"however large or small the digit dropped", {"129", -3}, 2, {"12", -2}, {"13", -2}},
    {"a 0 kept as the last digit", {"12034", 0}, 3, {"12", 3}, {"121", 2}},
    {"a carry into a new digit", {"9991", -4}, 3, {"999", -3}, {"1", 0}},
    {"short enough already", {"25", -1}, 6, {"25", -1}, {"25", -1}},
};

class Cut : public testing::TestWithParam<CutRow> {};

TEST_P(Cut, KeepsSoManyDigitsTowardZeroOrAwayFromIt)
{
    const CutRow& row = GetParam();
    EXPECT_EQ(truncated(row.decimal, row.digits), row.truncated);
    EXPECT_EQ(truncatedAwayFromZero(row.decimal, row.digits), row.awayFromZero);
}

INSTANTIATE_TEST_SUITE_P(Rows, Cut, testing::ValuesIn(cutRows), rowName);

TEST(Decimals, RoundHalvesAwayFromZeroAndCarry)
{
    EXPECT_EQ(rounded(Decimal{"1234565", 0}, 6), (Decimal{"123457", 1}));
    EXPECT_EQ(rounded(Decimal{"1234564", 0}, 6), (Decimal{"123456", 1}));
    EXPECT_EQ(rounded(Decimal{"9999995", -7}, 6), (Decimal{"1", 0}));
}

struct BinaryDigitsRow {
    const char* name;
    Decimal decimal;
    std::optional<int> digits;
};

const BinaryDigitsRow binaryDigitsRows[] = {
    {"zero", Decimal{}, 0},
    {"a half", Decimal{"5", -1}, 1},
    {"three quarters", Decimal{"75", -2}, 2},
    {"12,5 is 1100,1 in binary", Decimal{"125", -1}, 5},
    {"no finite binary form", Decimal{"3", -1}, std::nullopt},
    {"a fifth over a power of two is none either", Decimal{"1", -1}, std::nullopt},
    {"a whole number's factors 2 left out", Decimal{"96", 0}, 2},
    {"10²², 5²² of 52 digits", Decimal{"1", 22}, 52},
    {"10²³, 5²³ of 54", Decimal{"1", 23}, 54},
    // 2⁻¹⁰⁷⁴, the least double, written out: one binary digit across the limbs' carries.
    {"the least double's every digit", decimalOf(5e-324), 1},
    {"the largest double's", decimalOf(1.7976931348623157e308), 53},
};

class BinaryDigits : public testing::TestWithParam<BinaryDigitsRow> {};

TEST_P(BinaryDigits, AreCountedWhereTheDecimalHasAFiniteBinaryForm)
{
    EXPECT_EQ(significantBinaryDigits(GetParam().decimal), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Rows, BinaryDigits, testing::ValuesIn(binaryDigitsRows), rowName);

struct DifferenceRow {
    const char* name;
    Decimal left;
    Decimal right;
    SignedDecimal difference;
    std::strong_ordering order;
};

const DifferenceRow differenceRows[] = {
    {"a smaller from a larger",
     {"3", -1},
     {"1", -1},
     {false, {"2", -1}},
     std::strong_ordering::greater},
    {"a larger from a smaller, negative",
     {"1", -1},
     {"3", -1},
     {true, {"2", -1}},
     std::strong_ordering::less},
    {"of unlike powers of ten",
     {"25", -1},
     {"1", 3},
     {true, {"9975", -1}},
     std::strong_ordering::less},
    {"equal, to 0", {"25", -1}, {"25", -1}, {false, {}}, std::strong_ordering::equal},
    {"from 0", {}, {"5", -1}, {true, {"5", -1}}, std::strong_ordering::less},
    {"a borrow through every limb",
     {"1", 27},
     {"1", 0},
     {false, {std::string(27, '9'), 0}},
     std::strong_ordering::greater},
};

class Differences : public testing::TestWithParam<DifferenceRow> {};

TEST_P(Differences, AreExactAndSigned)
{
    const DifferenceRow& row = GetParam();
    EXPECT_EQ(difference(row.left, row.right), row.difference);
    EXPECT_EQ(compared(row.left, row.right), row.order);
}

INSTANTIATE_TEST_SUITE_P(Rows, Differences, testing::ValuesIn(differenceRows), rowName);

struct PartsRow {
    const char* name;
    Decimal decimal;
    Decimal whole;
    Denominator denominator; // of the fraction
    int binaryLength;        // of the whole part
};

const PartsRow partsRows[] = {
    {"0,3 over 2 · 5", {"3", -1}, {}, {1, 1}, 0},
    {"0,625 over 2³", {"625", -3}, {}, {3, 0}, 0},
    {"0,1 over 2 · 5", {"1", -1}, {}, {1, 1}, 0},
    {"0,04 over 5²", {"4", -2}, {}, {0, 2}, 0},
    {"2,5", {"25", -1}, {"2", 0}, {1, 0}, 2},
    {"5 is 101₂", {"5", 0}, {"5", 0}, {0, 0}, 3},
    {"2317 is 100100001101₂", {"2317", 0}, {"2317", 0}, {0, 0}, 12},
    {"a whole number written with a power of ten", {"3", 4}, {"3", 4}, {0, 0}, 15},
    {"10⁻⁴⁰⁰", {"1", -400}, {}, {400, 400}, 0},
};

class Parts : public testing::TestWithParam<PartsRow> {};

TEST_P(Parts, AreTheWholePartAndTheFractionsDenominator)
{
    const PartsRow& row = GetParam();
    EXPECT_EQ(wholePart(row.decimal), row.whole);
    const Denominator denominator = denominatorOf(row.decimal);
    EXPECT_EQ(denominator.twos, row.denominator.twos);
    EXPECT_EQ(denominator.fives, row.denominator.fives);
    EXPECT_EQ(binaryLength(row.whole), row.binaryLength);
}

INSTANTIATE_TEST_SUITE_P(Rows, Parts, testing::ValuesIn(partsRows), rowName);

TEST(Decimals, AreHalvedWithTheirRemainder)
{
    const Halved odd = halved(Decimal{"2317", 0});
    EXPECT_EQ(odd.quotient, (Decimal{"1158", 0}));
    EXPECT_EQ(odd.remainder, 1u);
    const Halved even = halved(Decimal{"3", 4});
    EXPECT_EQ(even.quotient, (Decimal{"15", 3}));
    EXPECT_EQ(even.remainder, 0u);
}

} // namespace

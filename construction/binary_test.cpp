#include "construction/binary.h"
#include "construction/decimal_printing.h"
#include "test_support/table.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zantovel::construction;
using zantovel::testing::rowName;

namespace {

struct DoubleRow {
    const char* name;
    double value;
    // The exponent is the stored one, before the bias is taken off: for 0.1 it is 0x3FB = 1019,
    // and 1019 − 1023 gives the power −4.
    DoubleFields fields;
    DoubleKind kind;
    // Zero and the subnormals have −1022 here, not 0 − 1023 = −1023.
    int power;
    // The digits times ten to the second number: {"25", -1} is 2.5. It carries no sign, and zero
    // has no digits, so −0 expects an empty Decimal.
    Decimal shortest;
    // Null where the digits are not listed; the test then skips that comparison.
    const char* exact; // its every digit, as Python's decimal.Decimal(float) gives them
};

// Bits and digits as Python's struct and decimal give them.
const DoubleRow doubleRows[] = {
    {"0.1",
     0.1,
     {false, 0x3FB, 0x999999999999A},
     DoubleKind::normal,
     -4,
     {"1", -1},
     "0.1000000000000000055511151231257827021181583404541015625"},
    {"0.3",
     0.3,
     {false, 0x3FD, 0x3333333333333},
     DoubleKind::normal,
     -2,
     {"3", -1},
     "0.299999999999999988897769753748434595763683319091796875"},
    {"2.5, held exactly",
     2.5,
     {false, 0x400, 0x4000000000000},
     DoubleKind::normal,
     1,
     {"25", -1},
     "2.5"},
    {"1.1",
     1.1,
     {false, 0x3FF, 0x199999999999A},
     DoubleKind::normal,
     0,
     {"11", -1},
     "1.100000000000000088817841970012523233890533447265625"},
    {"(4 · 1.1) · 1.1",
     4 * 1.1 * 1.1,
     {false, 0x401, 0x35C28F5C28F5D},
     DoubleKind::normal,
     2,
     {"4840000000000001", -15},
     "4.84000000000000074606987254810519516468048095703125"},
    {"1e-3",
     1e-3,
     {false, 0x3F5, 0x624DD2F1A9FC},
     DoubleKind::normal,
     -10,
     {"1", -3},
     "0.001000000000000000020816681711721685132943093776702880859375"},
    {"1, at a power of nought", 1.0, {false, 0x3FF, 0}, DoubleKind::normal, 0, {"1", 0}, "1"},
    {"−0", -0.0, {true, 0, 0}, DoubleKind::zero, -1022, {}, "0"},
    {"9999", 9999.0, {false, 0x40C, 0x3878000000000}, DoubleKind::normal, 13, {"9999", 0}, "9999"},
    {"the largest radius whose sum the area box takes",
     23170.47500322339,
     {false, 0x40D, 0x6A09E6673EB7D},
     DoubleKind::normal,
     14,
     {"2317047500322339", -11},
     "23170.47500322338964906521141529083251953125"},
    // At a power of two the double below lies half as far as the one above: the sixteen digits
    // nearest to this one read back as the double below, those on its other side as this one.
    {"a power of two, shortest on the far side of the nearest digits",
     7.120236347223045e-307,
     {false, 6, 0},
     DoubleKind::normal,
     -1017,
     {"7120236347223045", -322},
     nullptr},
    // Cut to sixteen digits it ends in a 0: the digits on the far side of the nearest are a unit
    // of the sixteenth digit away, not of the fifteenth.
    {"a power of two, shortest a unit of the sixteenth digit above its cut",
     6.256509672447191e-148,
     {false, 0x216, 0},
     DoubleKind::normal,
     -489,
     {"6256509672447191", -163},
     nullptr},
    // Its seventeen digits end in an exact half: either neighbour reads back, the even one is
    // the shortest as the C library writes it.
    {"2^-25, a half between seventeen digits to the even one",
     0x1p-25,
     {false, 0x3E6, 0},
     DoubleKind::normal,
     -25,
     {"29802322387695312", -24},
     "0.0000000298023223876953125"},
    {"the smallest subnormal",
     5e-324,
     {false, 0, 1},
     DoubleKind::subnormal,
     -1022,
     {"5", -324},
     nullptr},
    {"the largest subnormal",
     2.225073858507201e-308,
     {false, 0, 0xFFFFFFFFFFFFF},
     DoubleKind::subnormal,
     -1022,
     {"2225073858507201", -323},
     nullptr},
    {"the largest double",
     1.7976931348623157e308,
     {false, 0x7FE, 0xFFFFFFFFFFFFF},
     DoubleKind::normal,
     1023,
     {"17976931348623157", 292},
     nullptr},
};

// Rows run as Rows/Doubles. The plain TEST further down shares the name Doubles but does not use
// this fixture.
class Doubles : public testing::TestWithParam<DoubleRow> {};

TEST_P(Doubles, AreHeldInTheirFieldsAndWrittenExactlyAndAtTheirShortest)
{
    const DoubleRow& row = GetParam();
    const DoubleFields fields = fieldsOf(row.value);
    EXPECT_EQ(fields, row.fields);
    EXPECT_EQ(kindOf(fields), row.kind);
    EXPECT_EQ(powerOfTwo(fields), row.power);
    EXPECT_EQ(heldDouble(row.value).shortest, row.shortest);
    if (row.exact != nullptr) {
        EXPECT_EQ(pointedText(decimalOf(row.value)), row.exact);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Doubles, testing::ValuesIn(doubleRows), rowName);

TEST(Bits, AreGroupedFromTheLeft)
{
    // A group as wide as the count gives one string: 0x400 in 11 bits is a 1 and ten zeros.
    EXPECT_EQ(bitGroups(0x400, exponentFieldBits, exponentFieldBits),
              std::vector<std::string>{"10000000000"});
    const std::vector<std::string> fraction = bitGroups(0x3333333333333, fractionFieldBits, 4);
    // 52 bits in fours make 13 groups, one for each hexadecimal digit, so the leading 3 is 0011.
    EXPECT_EQ(fraction.size(), 13u);
    EXPECT_EQ(fraction.front(), "0011");
    // Leading zeros are kept: 0x19 = 16 + 8 + 1 fills only the last of four bytes.
    EXPECT_EQ(bitGroups(0x19, 32, 8),
              (std::vector<std::string>{"00000000", "00000000", "00000000", "00011001"}));
}

struct WholeBitsRow {
    const char* name;
    std::int32_t value;
    std::uint32_t bits;
};

// The smallest is written as a subtraction because 2147483648 does not fit a 32-bit int, and the
// minus sign is applied only after the literal has its type.
const WholeBitsRow wholeBitsRows[] = {
    {"25", 25, 0x19},
    {"the largest", 2147483647, 0x7FFFFFFF},
    {"−1", -1, 0xFFFFFFFF},
    {"the smallest", -2147483647 - 1, 0x80000000},
};

class WholeBits : public testing::TestWithParam<WholeBitsRow> {};

TEST_P(WholeBits, AreTwosComplement)
{
    EXPECT_EQ(wholeNumberBits(GetParam().value), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(Rows, WholeBits, testing::ValuesIn(wholeBitsRows), rowName);

struct OnesRow {
    const char* name;
    double value;
    std::vector<int> powers; // of the ones, the highest first
    const char* hexadecimal;
};

const OnesRow onesRows[] = {
    {"2.5 = 2¹ + 2⁻¹", 2.5, {1, -1}, "4004000000000000"},
    {"1 = 2⁰", 1.0, {0}, "3FF0000000000000"},
    {"−3 = −(2¹ + 2⁰), its sign bit the first hexadecimal digit's",
     -3.0,
     {1, 0},
     "C008000000000000"},
    {"−0, no ones but the sign bit", -0.0, {}, "8000000000000000"},
    {"the least double, 2⁻¹⁰⁷⁴", 5e-324, {-1074}, "0000000000000001"},
    {"a subnormal of two ones", 0x1.8p-1070, {-1070, -1071}, "0000000000000018"},
};

class Ones : public testing::TestWithParam<OnesRow> {};

TEST_P(Ones, AreThePowersOfTwoOfTheBitsAndTheirHexadecimalDigits)
{
    const DoubleFields fields = fieldsOf(GetParam().value);
    EXPECT_EQ(powersOfOnes(fields), GetParam().powers);
    EXPECT_EQ(hexadecimalDigits(fields), GetParam().hexadecimal);
}

INSTANTIATE_TEST_SUITE_P(Rows, Ones, testing::ValuesIn(onesRows), rowName);

TEST(Ones, OfZeroThreeAreItsPatternOfFourBits)
{
    const DoubleFields fields = fieldsOf(0.3);
    EXPECT_EQ(hexadecimalDigits(fields), "3FD3333333333333");
    // 1,0011 0011 … 0011₂ · 2⁻²: the leading one and two ones in each of 13 fours.
    EXPECT_EQ(powersOfOnes(fields).size(), 27u);
    EXPECT_EQ(powersOfOnes(fields).back(), -54);
}

} // namespace

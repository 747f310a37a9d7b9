#include "runtime/numbers.h"
#include "test_support/error_of.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace zantovel::runtime;
using zantovel::testing::errorOf;

namespace {

constexpr int noError = 0;
constexpr int overflow = 6;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

QByteArray formatted(double value)
{
    return QByteArray::number(value, 'g', 17);
}

} // namespace

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void toInt32_data();
    void toInt32();
    void toDecimalText_data();
    void toDecimalText();
};

void NumbersTest::leadingNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");

    const QByteArray tinyWithPositiveExponent = "0." + QByteArray(400, '0') + "1e+10";
    const QByteArray hugeInDigits = "1" + QByteArray(400, '0');
    const QByteArray hugeWithNegativeExponent = hugeInDigits + "e-50";

    QTest::newRow("empty") << QByteArray("") << 0.0 << noError;
    QTest::newRow("blanks only") << QByteArray("   ") << 0.0 << noError;
    QTest::newRow("letters") << QByteArray("abc") << 0.0 << noError;
    QTest::newRow("integer") << QByteArray("10") << 10.0 << noError;
    QTest::newRow("leading blanks and tab") << QByteArray("  \t12") << 12.0 << noError;
    QTest::newRow("blank ends the number") << QByteArray("1 2") << 1.0 << noError;
    QTest::newRow("plus sign") << QByteArray("+4") << 4.0 << noError;
    QTest::newRow("minus sign") << QByteArray("-4") << -4.0 << noError;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0 << noError;
    QTest::newRow("sign and period alone") << QByteArray("+.") << 0.0 << noError;
    QTest::newRow("period alone") << QByteArray(".") << 0.0 << noError;
    QTest::newRow("sign then letters") << QByteArray("-x5") << 0.0 << noError;
    QTest::newRow("two signs") << QByteArray("--5") << 0.0 << noError;
    QTest::newRow("fraction only") << QByteArray(".5") << 0.5 << noError;
    QTest::newRow("negative fraction only") << QByteArray("-.5") << -0.5 << noError;
    QTest::newRow("trailing period") << QByteArray("5.") << 5.0 << noError;
    QTest::newRow("second period ends it") << QByteArray("1.2.3") << 1.2 << noError;
    QTest::newRow("comma ends it") << QByteArray("1,5") << 1.0 << noError;
    QTest::newRow("exponent") << QByteArray("3E4") << 30000.0 << noError;
    QTest::newRow("lower-case exponent, signed") << QByteArray("25e-1") << 2.5 << noError;
    QTest::newRow("exponent with plus") << QByteArray("1e+2") << 100.0 << noError;
    QTest::newRow("exponent without digits") << QByteArray("7e") << 7.0 << noError;
    QTest::newRow("exponent sign without digits") << QByteArray("7e-x") << 7.0 << noError;
    QTest::newRow("other exponent letter") << QByteArray("7d2") << 7.0 << noError;
    QTest::newRow("text after exponent") << QByteArray("1e2.5") << 100.0 << noError;
    QTest::newRow("non-ASCII ends it") << QByteArray("12\xC3\xA9") << 12.0 << noError;
    QTest::newRow("non-ASCII digit is no digit") << QByteArray("\xEF\xBC\x91") << 0.0 << noError;
    QTest::newRow("fifteen digits")
        << QByteArray("123456789012.345") << 123456789012.345 << noError;
    QTest::newRow("nineteen digits")
        << QByteArray("1234567890123456789") << 1234567890123456789.0 << noError;
    QTest::newRow("largest exact power of ten") << QByteArray("1e22") << 1e22 << noError;
    QTest::newRow("first inexact power of ten") << QByteArray("1e23") << 1e23 << noError;
    QTest::newRow("smallest exact power of ten")
        << QByteArray("0.0000000000000000000001") << 1e-22 << noError;
    QTest::newRow("digits and exponent beyond the exact powers")
        << QByteArray("12.5e-22") << 12.5e-22 << noError;
    QTest::newRow("rounded correctly, tie to even")
        << QByteArray("9007199254740993") << 9007199254740992.0 << noError;
    QTest::newRow("long mantissa")
        << QByteArray("0.1000000000000000055511151231257827") << 0.1 << noError;
    QTest::newRow("subnormal") << QByteArray("4e-320") << 4e-320 << noError;
    QTest::newRow("below the smallest subnormal") << QByteArray("1e-400") << 0.0 << noError;
    QTest::newRow("tiny despite a positive exponent") << tinyWithPositiveExponent << 0.0 << noError;
    QTest::newRow("exponent beyond any integer")
        << QByteArray("9e-99999999999999999999") << 0.0 << noError;
    QTest::newRow("zero with a huge exponent") << QByteArray("0e999999") << 0.0 << noError;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max() << noError;
    QTest::newRow("just beyond the largest double")
        << QByteArray("1.7976931348623159e308") << 0.0 << overflow;
    QTest::newRow("huge exponent") << QByteArray("1e400") << 0.0 << overflow;
    QTest::newRow("huge and negative") << QByteArray("-1e400") << 0.0 << overflow;
    QTest::newRow("huge in plain digits") << hugeInDigits << 0.0 << overflow;
    QTest::newRow("huge despite a negative exponent")
        << hugeWithNegativeExponent << 0.0 << overflow;
    QTest::newRow("exponent beyond any integer, positive")
        << QByteArray("9e99999999999999999999") << 0.0 << overflow;
}

void NumbersTest::leadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QFETCH(int, error);

    double value = notANumber;
    QCOMPARE(errorOf([&] { value = zantovel::runtime::leadingNumber(text.toStdString()); }), error);
    if (error == noError) {
        QVERIFY2(value == expected, formatted(value) + " != " + formatted(expected));
    }
}

void NumbersTest::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");

    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();

    QTest::newRow("zero") << 0.0 << 0 << noError;
    QTest::newRow("below a half") << 0.49999999999999994 << 0 << noError;
    QTest::newRow("0.5 to even 0") << 0.5 << 0 << noError;
    QTest::newRow("1.5 to even 2") << 1.5 << 2 << noError;
    QTest::newRow("2.5 to even 2") << 2.5 << 2 << noError;
    QTest::newRow("above a half") << 2.5000000000000004 << 3 << noError;
    QTest::newRow("-0.5 to even 0") << -0.5 << 0 << noError;
    QTest::newRow("-1.5 to even -2") << -1.5 << -2 << noError;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2 << noError;
    QTest::newRow("0.64 to 1") << 0.64 << 1 << noError;
    QTest::newRow("largest") << 2147483647.0 << max << noError;
    QTest::newRow("just under largest + 0.5")
        << std::nextafter(2147483647.5, 0.0) << max << noError;
    QTest::newRow("largest + 0.5 to even, overflows") << 2147483647.5 << 0 << overflow;
    QTest::newRow("lowest - 0.5 to even, fits") << -2147483648.5 << min << noError;
    QTest::newRow("just beyond lowest - 0.5")
        << std::nextafter(-2147483648.5, -infinity) << 0 << overflow;
    QTest::newRow("lowest - 1.5 to even, overflows") << -2147483649.5 << 0 << overflow;
    QTest::newRow("far beyond") << 1e300 << 0 << overflow;
    QTest::newRow("NaN") << notANumber << 0 << overflow;
    QTest::newRow("infinity") << infinity << 0 << overflow;
    QTest::newRow("minus infinity") << -infinity << 0 << overflow;
}

void NumbersTest::toInt32()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(int, error);

    std::int32_t result = 0;
    QCOMPARE(errorOf([&] { result = zantovel::runtime::toInt32(value); }), error);
    QCOMPARE(result, expected);
}

void NumbersTest::toDecimalText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("positive, no blank") << 400 << QByteArray("400");
    QTest::newRow("negative") << -5 << QByteArray("-5");
    QTest::newRow("largest") << std::numeric_limits<int>::max() << QByteArray("2147483647");
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << QByteArray("-2147483648");
}

void NumbersTest::toDecimalText()
{
    QFETCH(int, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(zantovel::runtime::toDecimalText(value)), expected);
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "numbers_test.moc"

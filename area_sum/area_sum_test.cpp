#include "area_sum/area_sum.h"
#include "test_support/error_of.h"

#include <QTest>

#include <clocale>
#include <cstdlib>
#include <string>

using zantovel::areaSum;
using zantovel::testing::errorOf;

namespace {

constexpr int noError = 0;
constexpr int overflow = 6;

// Switches the C library to a locale for one test and back again.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    [[nodiscard]] bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

} // namespace

class AreaSumTest : public QObject {
    Q_OBJECT

private slots:
    void areaSum_data();
    void areaSum();
    void ignoresCommaDecimalLocale_data();
    void ignoresCommaDecimalLocale();
};

void AreaSumTest::areaSum_data()
{
    QTest::addColumn<QByteArray>("radius");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("error");

    QTest::newRow("preset") << QByteArray("10") << QByteArray("400") << noError;
    QTest::newRow("empty") << QByteArray("") << QByteArray("0") << noError;
    QTest::newRow("no number") << QByteArray("abc") << QByteArray("0") << noError;
    QTest::newRow("fraction") << QByteArray("2.5") << QByteArray("25") << noError;
    QTest::newRow("rounded down") << QByteArray("1.25") << QByteArray("6") << noError;
    QTest::newRow("under a half") << QByteArray("0.3") << QByteArray("0") << noError;
    QTest::newRow("over a half") << QByteArray("0.4") << QByteArray("1") << noError;
    QTest::newRow("leading period") << QByteArray(".5") << QByteArray("1") << noError;
    QTest::newRow("negative") << QByteArray("-5") << QByteArray("100") << noError;
    QTest::newRow("comma") << QByteArray("1,5") << QByteArray("4") << noError;
    QTest::newRow("largest of four digits")
        << QByteArray("9999") << QByteArray("399920004") << noError;
    QTest::newRow("exponent") << QByteArray("2E4") << QByteArray("1600000000") << noError;
    QTest::newRow("largest whole radius")
        << QByteArray("23170") << QByteArray("2147395600") << noError;
    QTest::newRow("exponent, overflow") << QByteArray("3E4") << QByteArray() << overflow;
    QTest::newRow("negative exponent radius, overflow")
        << QByteArray("-3E4") << QByteArray() << overflow;
    QTest::newRow("smallest whole radius to overflow")
        << QByteArray("23171") << QByteArray() << overflow;
    QTest::newRow("radius itself overflows") << QByteArray("1e999") << QByteArray() << overflow;
    QTest::newRow("square overflows a double") << QByteArray("1e200") << QByteArray() << overflow;
}

void AreaSumTest::areaSum()
{
    QFETCH(QByteArray, radius);
    QFETCH(QByteArray, expected);
    QFETCH(int, error);

    std::string area;
    QCOMPARE(errorOf([&] { area = zantovel::areaSum(radius.toStdString()); }), error);
    QCOMPARE(QByteArray::fromStdString(area), expected);
}

void AreaSumTest::ignoresCommaDecimalLocale_data()
{
    QTest::addColumn<QByteArray>("radius");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("comma is still no decimal point") << QByteArray("1,5") << QByteArray("4");
    QTest::newRow("period is still the decimal point") << QByteArray("2.5") << QByteArray("25");
}

void AreaSumTest::ignoresCommaDecimalLocale()
{
    QFETCH(QByteArray, radius);
    QFETCH(QByteArray, expected);

    const ScopedLocale bulgarian("bg_BG.UTF-8");
    if (!bulgarian.active()) {
        constexpr const char* missing =
            "bg_BG.UTF-8 is not generated here: localedef -i bg_BG -f UTF-8 bg_BG.UTF-8";
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL(missing);
        }
        QSKIP(missing);
    }
    QVERIFY2(std::strtod("1,5", nullptr) == 1.5, "the locale should read a comma as the point");

    QCOMPARE(QByteArray::fromStdString(zantovel::areaSum(radius.toStdString())), expected);
}

QTEST_APPLESS_MAIN(AreaSumTest)
#include "area_sum_test.moc"

#include "runtime/qt/icon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cmath>

// The icon is drawn by hand at the small sizes, as XPM text; every other size is the 32 x 32
// drawing with each pixel made a square. The files made from the drawings are read back here
// with Qt's own readers, which share nothing with the script that writes them.
class IconTest : public QObject {
    Q_OBJECT

private slots:
    void drawingsAreSmallAndFewColoured_data();
    void drawingsAreSmallAndFewColoured();
    void imagesAreThePictureAtTheirSize_data();
    void imagesAreThePictureAtTheirSize();
    void programFileIconHoldsEverySizeItsWindowsWay();
    void opaqueIconIsThePictureOnWhite_data();
    void opaqueIconIsThePictureOnWhite();
    void windowIconCarriesEveryDesktopSize();
    void windowIconUpToALargestSize();
    void windowIconBetweenSizesIsTheLargestThatFits_data();
    void windowIconBetweenSizesIsTheLargestThatFits();
    void aPictureIsExpandedOnlyWhenWhole_data();
    void aPictureIsExpandedOnlyWhenWhole();
};

namespace {

QList<int> sizes(const char* list)
{
    QList<int> result;
    for (const QString& size : QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts)) {
        result.append(size.toInt());
    }
    return result;
}

const QList<int> desktopSizes = sizes(ZANTOVEL_DESKTOP_ICON_SIZES);
const QList<int> programFileSizes = sizes(ZANTOVEL_PROGRAM_ICON_SIZES);
const QList<int> pageSizes = sizes(ZANTOVEL_PAGE_ICON_SIZES);
constexpr int homeScreenSize = ZANTOVEL_HOME_SCREEN_ICON_SIZE;
constexpr int maskableSize = ZANTOVEL_MASKABLE_ICON_SIZE;

QString drawingFile(int size)
{
    return QStringLiteral(ZANTOVEL_DRAWINGS_DIR "/zantovel-%1.xpm").arg(size);
}

QString madeFile(const QString& name)
{
    return QStringLiteral(ZANTOVEL_ICON_DIR "/") + name;
}

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What a size must show: its own drawing, or the 32 x 32 one with each pixel a square.
QImage expectedPicture(int size)
{
    if (QFile::exists(drawingFile(size))) {
        return argb(QImage(drawingFile(size)));
    }
    const QImage base = argb(QImage(drawingFile(32)));
    const int factor = size / 32;
    QImage picture(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.setPixel(x, y, base.pixel(x / factor, y / factor));
        }
    }
    return picture;
}

// The whole number that the drawing BASE is scaled by in the middle of IMAGE, on white: the one
// that puts its first row with a drawn pixel where IMAGE's first row that is not all white is;
// 0 when none does.
int scaleInTheMiddle(const QImage& image, const QImage& base)
{
    const auto rowHolds = [](const QImage& picture, int y, const auto& drawn) {
        for (int x = 0; x < picture.width(); ++x) {
            if (drawn(picture.pixel(x, y))) {
                return true;
            }
        }
        return false;
    };
    int top = 0;
    while (top < image.height() &&
           !rowHolds(image, top, [](QRgb pixel) { return pixel != qRgb(255, 255, 255); })) {
        ++top;
    }
    int firstDrawn = 0;
    while (firstDrawn < base.height() &&
           !rowHolds(base, firstDrawn, [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
        ++firstDrawn;
    }
    for (int factor = 1; factor * base.height() <= image.height(); ++factor) {
        if ((image.height() - base.height() * factor) / 2 + firstDrawn * factor == top) {
            return factor;
        }
    }
    return 0;
}

// Transparent pixels may keep any colour; what shows is what counts.
QRgb shown(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? 0 : pixel;
}

// The first pixel where two pictures differ, or an empty text.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) {
        return QStringLiteral("%1 x %2, not %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    const QImage a = argb(actual);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (shown(a.pixel(x, y)) != shown(expected.pixel(x, y))) {
                return QStringLiteral("pixel %1,%2 is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar(u'0'));
            }
        }
    }
    return {};
}

quint16 littleEndian16(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(bytes.at(at)) |
                                (static_cast<quint8>(bytes.at(at + 1)) << 8));
}

quint32 littleEndian32(const QByteArray& bytes, qsizetype at)
{
    return littleEndian16(bytes, at) | (static_cast<quint32>(littleEndian16(bytes, at + 2)) << 16);
}

} // namespace

void IconTest::drawingsAreSmallAndFewColoured_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48}) {
        QTest::addRow("%d", size) << size;
    }
}

void IconTest::drawingsAreSmallAndFewColoured()
{
    QFETCH(int, size);
    QImageReader reader(drawingFile(size));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    const QImage pixels = argb(image);
    QSet<QRgb> colours;
    bool anyTransparent = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            colours.insert(shown(pixels.pixel(x, y)));
            anyTransparent = anyTransparent || qAlpha(pixels.pixel(x, y)) == 0;
            QVERIFY2(qAlpha(pixels.pixel(x, y)) == 0 || qAlpha(pixels.pixel(x, y)) == 255,
                     "a partly transparent pixel blurs the edge");
        }
    }
    QVERIFY(colours.size() <= 256);
    QVERIFY(colours.size() >= 4);
    QVERIFY(anyTransparent);
}

void IconTest::imagesAreThePictureAtTheirSize_data()
{
    QTest::addColumn<int>("size");
    QList<int> all = desktopSizes + pageSizes;
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (int size : all) {
        QTest::addRow("%d", size) << size;
    }
}

// The PNGs of the desktops and the page: 8-bit indexed, as the 32 x 32 one must be.
void IconTest::imagesAreThePictureAtTheirSize()
{
    QFETCH(int, size);
    const QImage image(madeFile(QStringLiteral("zantovel-%1.png").arg(size)));
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QVERIFY(image.colorCount() <= 256);
    const QString difference = firstDifference(image, expectedPicture(size));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The program file's icon: every size in its directory, the small ones as 8-bit pictures
// with their masks, the 256 x 256 one as a PNG; each the picture at its size.
void IconTest::programFileIconHoldsEverySizeItsWindowsWay()
{
    QFile file(madeFile(QStringLiteral("zantovel.ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 6);
    QCOMPARE(littleEndian16(bytes, 2), 1); // an icon, not a cursor
    const int count = littleEndian16(bytes, 4);
    QCOMPARE(count, programFileSizes.size());

    QImageReader reader(file.fileName());
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = programFileSizes.at(i);
        const int side = static_cast<quint8>(bytes.at(entry));
        QCOMPARE(side == 0 ? 256 : side, size);
        const quint16 bits = littleEndian16(bytes, entry + 6);
        const QByteArray image =
            bytes.mid(littleEndian32(bytes, entry + 12), littleEndian32(bytes, entry + 8));
        if (size >= 256) {
            QVERIFY2(image.startsWith("\x89PNG\r\n\x1a\n"), "the 256 x 256 picture is no PNG");
        } else {
            QCOMPARE(bits, 8);
            QCOMPARE(littleEndian16(image, 14), 8); // the picture's own header agrees
        }

        QVERIFY(reader.jumpToImage(i));
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
        const QString difference = firstDifference(picture, expectedPicture(size));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(size).arg(difference)));
    }
}

// A phone's home screen shows no transparency: the whole picture on white, sharp, with a
// margin. An installed web app's maskable icon may be cut down to the circle in its middle,
// four fifths of its side across: the picture stands inside that circle, on white to the edges.
void IconTest::opaqueIconIsThePictureOnWhite_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("safeRadius"); // where the whole picture must stand; 0: anywhere
    QTest::newRow("home screen") << QStringLiteral("zantovel-home-%1.png").arg(homeScreenSize)
                                 << homeScreenSize << 0.0;
    QTest::newRow("maskable") << QStringLiteral("zantovel-maskable-%1.png").arg(maskableSize)
                              << maskableSize << 0.4 * maskableSize;
}

void IconTest::opaqueIconIsThePictureOnWhite()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(double, safeRadius);
    const QImage image(madeFile(file));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    // The picture is the drawing scaled by a whole number, in the middle: its scale is the one
    // that puts the drawing's first row where the icon's first row that is not all white is.
    const QImage base = expectedPicture(32);
    const int factor = scaleInTheMiddle(image, base);
    QVERIFY(factor > 0);
    const int margin = (size - 32 * factor) / 2;
    QVERIFY(margin > 0);
    if (safeRadius > 0) {
        const double halfDiagonal = 32 * factor / 2.0 * std::sqrt(2.0);
        QVERIFY2(halfDiagonal <= safeRadius,
                 qPrintable(QStringLiteral("the picture reaches %1 from the middle, beyond %2")
                                .arg(halfDiagonal)
                                .arg(safeRadius)));
    }
    QImage expected(size, size, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    for (int y = 0; y < 32 * factor; ++y) {
        for (int x = 0; x < 32 * factor; ++x) {
            if (const QRgb pixel = base.pixel(x / factor, y / factor); qAlpha(pixel) != 0) {
                expected.setPixel(margin + x, margin + y, pixel);
            }
        }
    }
    const QString difference = firstDifference(image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The window's own icon set, once its second step is taken: every desktop size, so that a
// window manager picks a sharp one.
void IconTest::windowIconCarriesEveryDesktopSize()
{
    const QIcon icon = zantovel::runtime::qt::windowIconSteps("zantovel", 48).later;
    QList<int> carried;
    for (const QSize& size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        carried.append(size.width());
    }
    std::sort(carried.begin(), carried.end());
    QCOMPARE(carried, desktopSizes);
    for (int size : desktopSizes) {
        const QString difference =
            firstDifference(icon.pixmap(QSize(size, size)).toImage(), expectedPicture(size));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(size).arg(difference)));
    }
    const auto missing = zantovel::runtime::qt::windowIconSteps("no such picture", 48);
    QVERIFY(missing.first.isNull());
    QVERIFY(missing.later.isNull());
}

// What the window hands a window manager before its first frame.
void IconTest::windowIconUpToALargestSize()
{
    QList<int> carried;
    for (const QSize& size :
         zantovel::runtime::qt::windowIconSteps("zantovel", 48).first.availableSizes()) {
        carried.append(size.width());
    }
    std::sort(carried.begin(), carried.end());
    QCOMPARE(carried, QList<int>({16, 24, 32, 48}));
}

void IconTest::windowIconBetweenSizesIsTheLargestThatFits_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::newRow("between 32 and 48") << 40 << 32;
    QTest::newRow("above every size") << 300 << 256;
    QTest::newRow("below every size, shrunk") << 10 << 10;
}

void IconTest::windowIconBetweenSizesIsTheLargestThatFits()
{
    QFETCH(int, asked);
    QFETCH(int, given);
    const QIcon icon = zantovel::runtime::qt::windowIconSteps("zantovel", 48).later;
    QCOMPARE(icon.pixmap(QSize(asked, asked)).size(), QSize(given, given));
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    if (given == asked) {
        return;
    }
    const QString difference =
        firstDifference(icon.pixmap(QSize(asked, asked)).toImage(), expectedPicture(given));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void IconTest::aPictureIsExpandedOnlyWhenWhole_data()
{
    // A 2 x 2 picture: a transparent pixel and three of one opaque red.
    const QByteArray whole = QByteArray::fromHex("0200"
                                                 "0200"
                                                 "00000000"
                                                 "0000ffff"
                                                 "00010101");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("whole") << whole << true;
    QTest::newRow("a pixel short") << whole.chopped(1) << false;
    QTest::newRow("a byte over") << whole + QByteArray(1, '\0') << false;
    QTest::newRow("an index past the palette")
        << whole.left(whole.size() - 1) + QByteArray(1, '\2') << false;
    QTest::newRow("no palette") << QByteArray::fromHex("0100"
                                                       "0000"
                                                       "00")
                                << false;
    QTest::newRow("no side") << QByteArray::fromHex("0000"
                                                    "0100"
                                                    "00000000")
                             << false;
    QTest::newRow("a header cut short") << QByteArray::fromHex("0200") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void IconTest::aPictureIsExpandedOnlyWhenWhole()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, expanded);
    const QImage image = zantovel::runtime::qt::expandedPicture(data);
    QCOMPARE(!image.isNull(), expanded);
    if (expanded) {
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixel(1, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    }
}

QTEST_MAIN(IconTest)
#include "icon_test.moc"

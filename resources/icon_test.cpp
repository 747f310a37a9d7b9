#include <QImage>
#include <QSet>
#include <QTest>

// The icon is drawn once, as XPM text; the PNG for desktops and the ICO for the Windows
// program file are made from it and must show the same picture.
class IconTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsSmallAndFewColoured();
    void derivedFilesMatchTheDrawing_data();
    void derivedFilesMatchTheDrawing();
};

namespace {

QImage drawing()
{
    return QImage(":/icons/zantovel.xpm").convertToFormat(QImage::Format_ARGB32);
}

// Transparent pixels may keep any colour; what shows is what counts.
QRgb shown(QRgb pixel)
{
    return qAlpha(pixel) == 0 ? 0 : pixel;
}

} // namespace

void IconTest::pictureIsSmallAndFewColoured()
{
    const QImage image = drawing();
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    bool anyTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(shown(image.pixel(x, y)));
            anyTransparent = anyTransparent || qAlpha(image.pixel(x, y)) == 0;
        }
    }
    QVERIFY(colours.size() <= 256);
    QVERIFY(colours.size() >= 4);
    QVERIFY(anyTransparent);
}

void IconTest::derivedFilesMatchTheDrawing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop icon") << "zantovel.png";
    QTest::newRow("program file icon") << "zantovel.ico";
}

void IconTest::derivedFilesMatchTheDrawing()
{
    QFETCH(QString, file);

    const QImage expected = drawing();
    const QImage actual = QImage(QStringLiteral(ZANTOVEL_RESOURCES_DIR "/") + file)
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            QVERIFY2(shown(actual.pixel(x, y)) == shown(expected.pixel(x, y)),
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"

#include "runtime/qt/icon.h"

#include "runtime/qt/qt_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zantovel::runtime::qt {

namespace {

// The string literals of an XPM file, which is C source, in their order; comments skipped.
std::vector<QByteArrayView> xpmStrings(QByteArrayView source)
{
    std::vector<QByteArrayView> strings;
    qsizetype i = 0;
    while (i < source.size()) {
        if (source.sliced(i).startsWith("/*")) {
            const qsizetype end = source.indexOf("*/", i + 2);
            if (end < 0) {
                break;
            }
            i = end + 2;
        } else if (source.at(i) == '"') {
            const qsizetype end = source.indexOf('"', i + 1);
            if (end < 0) {
                break;
            }
            strings.push_back(source.sliced(i + 1, end - i - 1));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return strings;
}

// The words of a string, split at blanks.
std::vector<QByteArrayView> words(QByteArrayView text)
{
    std::vector<QByteArrayView> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == ' ' || text.at(i) == '\t') {
            if (i > start) {
                result.push_back(text.sliced(start, i - start));
            }
            start = i + 1;
        }
    }
    return result;
}

std::optional<QRgb> xpmColour(QByteArrayView value)
{
    if (value.compare("None", Qt::CaseInsensitive) == 0) {
        return qRgba(0, 0, 0, 0);
    }
    if (value.size() != 7 || !value.startsWith('#')) {
        return std::nullopt;
    }
    bool ok = false;
    const uint rgb = value.sliced(1).toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    return qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The pictures are drawn, or scaled from a drawing, as XPM with one character a pixel and
// colours as #RRGGBB or None. Read here with one table lookup a pixel: Qt's own XPM reader
// takes ten times as long, which the big sizes would add to every start.
QImage xpmImage(QByteArrayView source)
{
    const std::vector<QByteArrayView> strings = xpmStrings(source);
    if (strings.empty()) {
        return {};
    }
    const std::vector<QByteArrayView> header = words(strings.front());
    if (header.size() < 4 || header[3] != "1") {
        return {};
    }
    const int width = header[0].toInt();
    const int height = header[1].toInt();
    const int colours = header[2].toInt();
    if (width <= 0 || height <= 0 || colours <= 0 || colours > 256 ||
        strings.size() < static_cast<std::size_t>(1 + colours + height)) {
        return {};
    }

    // Premultiplied, as a pixmap keeps it: no conversion after.
    std::array<std::optional<QRgb>, 256> colourOf{};
    for (int c = 0; c < colours; ++c) {
        const QByteArrayView line = strings[1 + c];
        if (line.isEmpty()) {
            return {};
        }
        const std::vector<QByteArrayView> spec = words(line.sliced(1));
        const std::optional<QRgb> colour =
            spec.size() >= 2 && spec[0] == "c" ? xpmColour(spec[1]) : std::nullopt;
        if (!colour) {
            return {};
        }
        colourOf[static_cast<uchar>(line.front())] = qPremultiply(*colour);
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const QByteArrayView row = strings[1 + colours + y];
        if (row.size() != width) {
            return {};
        }
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::optional<QRgb>& colour = colourOf[static_cast<uchar>(row[x])];
            if (!colour) {
                return {};
            }
            line[x] = *colour;
        }
    }
    return image;
}

// Each size is read only when it is asked for, and not kept: an X11 window manager takes every
// size at once and keeps them itself, the other platforms take none, and the big ones are most
// of the work and of the memory.
class PictureSizes final : public QIconEngine {
public:
    explicit PictureSizes(std::map<int, QString> files) : files_(std::move(files)) {}

    // The largest picture that fits, as QIcon promises; a smaller size than any, from the
    // smallest.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (files_.empty() || size.isEmpty()) {
            return {};
        }
        auto fit = files_.upper_bound(std::min(size.width(), size.height()));
        const bool fits = fit != files_.begin();
        const QPixmap picture = decoded(fits ? std::prev(fit)->first : files_.begin()->first);
        return fits ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& entry : files_) {
            sizes.append(QSize(entry.first, entry.first));
        }
        return sizes;
    }
    bool isNull() override { return files_.empty(); }
    QIconEngine* clone() const override { return new PictureSizes(*this); }

private:
    QPixmap decoded(int size) const
    {
        QFile file(files_.at(size));
        return QPixmap::fromImage(file.open(QIODevice::ReadOnly) ? xpmImage(file.readAll())
                                                                 : QImage());
    }

    std::map<int, QString> files_;
};

// One picture a size in the resources' icons folder, NAME-SIZE.xpm, by size.
std::map<int, QString> pictureFiles(std::string_view name)
{
    std::map<int, QString> files;
    if (name.empty()) {
        return files;
    }
    const QString folder = QStringLiteral(":/icons/");
    const QString prefix = toQString(name) + u'-';
    const QString suffix = QStringLiteral(".xpm");
    // Matched by hand: a name filter would bring in the regular-expression engine, its code and
    // its compiled pattern, for one prefix and one suffix.
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix)) {
            continue;
        }
        bool ok = false;
        const int size = file.sliced(prefix.size()).chopped(suffix.size()).toInt(&ok);
        if (ok && size > 0) {
            files.emplace(size, folder + file);
        }
    }
    return files;
}

QIcon iconOf(std::map<int, QString> files)
{
    return files.empty() ? QIcon() : QIcon(new PictureSizes(std::move(files)));
}

} // namespace

QIcon windowIcon(std::string_view name, int largest)
{
    std::map<int, QString> files = pictureFiles(name);
    files.erase(files.upper_bound(largest), files.end());
    return iconOf(std::move(files));
}

WindowIconSteps windowIconSteps(std::string_view name, int largestFirst)
{
    std::map<int, QString> every = pictureFiles(name);
    std::map<int, QString> first(every.begin(), every.upper_bound(largestFirst));
    if (first.empty() || first.size() == every.size()) {
        return {iconOf(std::move(every)), {}};
    }
    return {iconOf(std::move(first)), iconOf(std::move(every))};
}

} // namespace zantovel::runtime::qt

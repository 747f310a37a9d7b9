#include "runtime/qt/icon.h"

#include "runtime/qt/qt_text.h"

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
#include <utility>

namespace zantovel::runtime::qt {

namespace {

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
        return QPixmap::fromImage(file.open(QIODevice::ReadOnly) ? expandedPicture(file.readAll())
                                                                 : QImage());
    }

    std::map<int, QString> files_;
};

// One picture a size in the resources' icons folder, NAME-SIZE.pixels, by size.
std::map<int, QString> pictureFiles(std::string_view name)
{
    std::map<int, QString> files;
    if (name.empty()) {
        return files;
    }
    const QString folder = QStringLiteral(":/icons/");
    const QString prefix = toQString(name) + u'-';
    const QString suffix = QStringLiteral(".pixels");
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

QImage expandedPicture(QByteArrayView data)
{
    const auto byte = [&data](qsizetype at) {
        return static_cast<quint32>(static_cast<uchar>(data[at]));
    };
    const auto number16 = [&byte](qsizetype at) {
        return byte(at) | byte(at + 1) << 8;
    };
    constexpr qsizetype header = 4;
    if (data.size() < header) {
        return {};
    }
    const int side = static_cast<int>(number16(0));
    const qsizetype colours = number16(2);
    const qsizetype pixels = qsizetype{side} * side;
    if (side == 0 || colours == 0 || colours > 256 ||
        data.size() != header + 4 * colours + pixels) {
        return {};
    }
    std::array<QRgb, 256> palette{};
    for (qsizetype c = 0; c < colours; ++c) {
        const qsizetype at = header + 4 * c;
        palette[static_cast<std::size_t>(c)] =
            byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    }
    // Premultiplied, as a pixmap keeps it: no conversion after.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const auto* index = reinterpret_cast<const uchar*>(data.data()) + header + 4 * colours;
    for (int y = 0; y < side; ++y) {
        auto* const line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x, ++index) {
            if (*index >= colours) {
                return {};
            }
            line[x] = palette[*index];
        }
    }
    return image;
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

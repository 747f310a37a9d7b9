#include "runtime/qt/icon.h"

#include "runtime/qt/qt_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <vector>

namespace zantovel::runtime::qt {

namespace {

// The string literals of an XPM file, which is C source, in their order.
std::vector<QByteArray> xpmStrings(const QByteArray& source)
{
    std::vector<QByteArray> strings;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source.at(i) == '/' && i + 1 < source.size() && source.at(i + 1) == '*') {
            const qsizetype end = source.indexOf("*/", i + 2);
            if (end < 0) {
                break;
            }
            i = end + 1;
        } else if (source.at(i) == '"') {
            QByteArray string;
            for (++i; i < source.size() && source.at(i) != '"'; ++i) {
                if (source.at(i) == '\\' && i + 1 < source.size()) {
                    ++i;
                }
                string.append(source.at(i));
            }
            strings.push_back(string);
        }
    }
    return strings;
}

QImage xpmImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const std::vector<QByteArray> strings = xpmStrings(file.readAll());
    std::vector<const char*> lines;
    lines.reserve(strings.size());
    for (const QByteArray& string : strings) {
        lines.push_back(string.constData());
    }
    return lines.empty() ? QImage() : QImage(lines.data());
}

} // namespace

// The pictures are XPM files in the resources' icons folder, one a size, NAME-SIZE.xpm, each
// drawn or scaled for its size. They are read by Qt's own XPM reader straight from their
// strings: an image reader would first look through every image-format plugin installed.
QIcon windowIcon(std::string_view name)
{
    QIcon icon;
    if (name.empty()) {
        return icon;
    }
    const QString folder = QStringLiteral(":/icons/");
    const QStringList files =
        QDir(folder).entryList({toQString(name) + QStringLiteral("-*.xpm")}, QDir::Files);
    for (const QString& file : files) {
        if (const QImage image = xpmImage(folder + file); !image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

} // namespace zantovel::runtime::qt

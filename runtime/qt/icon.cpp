#include "runtime/qt/icon.h"

#include "runtime/qt/qt_text.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>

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

} // namespace

// The pictures are XPM drawings in the resources' icons folder. They are read by Qt's own XPM
// reader straight from their strings: an image reader would first look through every
// image-format plugin that is installed.
QIcon windowIcon(std::string_view name)
{
    QFile file(QStringLiteral(":/icons/") + toQString(name) + QStringLiteral(".xpm"));
    if (name.empty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const std::vector<QByteArray> strings = xpmStrings(file.readAll());
    std::vector<const char*> lines;
    lines.reserve(strings.size());
    for (const QByteArray& string : strings) {
        lines.push_back(string.constData());
    }
    return lines.empty() ? QIcon() : QIcon(QPixmap::fromImage(QImage(lines.data())));
}

} // namespace zantovel::runtime::qt

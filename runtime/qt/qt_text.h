#pragma once

#include <QString>

#include <string_view>

namespace zantovel::runtime::qt {

// The runtime's texts are UTF-8; Qt's are QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zantovel::runtime::qt

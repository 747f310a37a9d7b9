#pragma once

#include <string>
#include <string_view>

namespace zantovel::runtime::win32 {

// The runtime's texts are UTF-8; Windows' wide functions take UTF-16.
[[nodiscard]] std::wstring toWide(std::string_view text);
[[nodiscard]] std::string toUtf8(std::wstring_view text);

} // namespace zantovel::runtime::win32

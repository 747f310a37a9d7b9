#pragma once

#include <string>
#include <string_view>

namespace zantovel::runtime::json {

// A UTF-8 text as a JSON string, in its quotes.
[[nodiscard]] std::string quoted(std::string_view text);

} // namespace zantovel::runtime::json

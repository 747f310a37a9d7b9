#pragma once

#include <QIcon>

#include <string_view>

namespace zantovel::runtime::qt {

// The window's icon of the given name, from the program's own resources; an empty icon when
// the program carries no picture of that name.
[[nodiscard]] QIcon windowIcon(std::string_view name);

} // namespace zantovel::runtime::qt

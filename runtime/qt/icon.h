#pragma once

#include <QIcon>

#include <string_view>

namespace zantovel::runtime::qt {

// The window's icon of the given name at every size the program carries, from its own
// resources, each size read when it is first asked for; an empty icon when the program
// carries no picture of that name.
[[nodiscard]] QIcon windowIcon(std::string_view name);

} // namespace zantovel::runtime::qt

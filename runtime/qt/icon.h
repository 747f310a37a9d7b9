#pragma once

#include <QIcon>

#include <limits>
#include <string_view>

namespace zantovel::runtime::qt {

// The window's icon of the given name at every size the program carries up to the largest,
// from its own resources, each size read whenever it is asked for, and kept by whoever asks;
// an empty icon when the program carries no picture of that name.
[[nodiscard]] QIcon windowIcon(std::string_view name,
                               int largest = std::numeric_limits<int>::max());

} // namespace zantovel::runtime::qt

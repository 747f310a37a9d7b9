#pragma once

#include "runtime/keys.h"

class QKeyEvent;

namespace zantovel::runtime::qt {

// The key as the window's rules know it.
[[nodiscard]] KeyPress keyPressOf(const QKeyEvent& event);

} // namespace zantovel::runtime::qt

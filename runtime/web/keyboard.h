#pragma once

#include "runtime/keys.h"

#include <string_view>

namespace zantovel::runtime::web {

// A keydown as the window's rules know it, from the browser's name for the key
// (KeyboardEvent.key), its place on the keyboard (KeyboardEvent.code), the modifiers held and
// whether it repeats.
[[nodiscard]] KeyPress keyPressOf(std::string_view key, std::string_view code,
                                  const KeyModifiers& modifiers, bool autoRepeat) noexcept;

} // namespace zantovel::runtime::web

#pragma once

#include "runtime/keys.h"

#include <windows.h>

namespace zantovel::runtime::win32 {

// A WM_KEYDOWN or WM_SYSKEYDOWN as the window's rules know it, with the modifiers held as it came.
[[nodiscard]] KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags);

} // namespace zantovel::runtime::win32

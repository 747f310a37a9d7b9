#pragma once

#include "runtime/keys.h"

#include <windows.h>

namespace zantovel::runtime::win32 {

// A WM_KEYDOWN as the window's rules know it, with the modifiers held as it came.
[[nodiscard]] KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags);

// Whether the character is what Tab, Enter or Escape type. The rules take those keys, and an
// edit control would still beep at, or take, the character that follows them.
[[nodiscard]] constexpr bool isCharacterOfATakenKey(WPARAM character) noexcept
{
    return character == L'\t' || character == L'\r' || character == L'\n' || character == 0x1B;
}

} // namespace zantovel::runtime::win32

#pragma once

#include "runtime/keys.h"

#include <windows.h>

#include <functional>

namespace zantovel::runtime::win32 {

// A WM_KEYDOWN or WM_SYSKEYDOWN as the window's rules know it, with the modifiers held as it came.
[[nodiscard]] KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags);

// A control's keyboard messages in the session's terms. A key that goes down, with Alt or
// without, is the session's to decide on; the character that it types comes next and goes
// where the key went.
class ControlKeyMessages {
public:
    // The session's answer to a key: true where it handled it.
    using KeyHandled = std::function<bool(const KeyPress& key)>;

    // Whether the message stops here, before the control and Windows behind it see it.
    [[nodiscard]] bool stops(UINT message, WPARAM wParam, LPARAM lParam,
                             const KeyHandled& keyHandled);

private:
    bool swallowCharacter_ = false; // the session handled the key whose character comes next
};

} // namespace zantovel::runtime::win32

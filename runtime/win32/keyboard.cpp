/*
 * Translates Windows key messages into the session's key presses and decides which of them a
 * control never sees. A key-down asks the session and stores its answer; the next character
 * message uses that answer up. Messages must therefore be passed in the order they arrive, with
 * one object following one stream.
 */
#include "runtime/win32/keyboard.h"

#include <utility>

namespace zantovel::runtime::win32 {

namespace {

bool keyDown(int key)
{
    // The high bit of the state means held, which makes the short negative.
    return GetKeyState(key) < 0;
}

constexpr LPARAM extendedKey = 1 << 24; // keypad Enter, beside Return
constexpr LPARAM wasDown = 1 << 30;     // the key is held and repeats

Key keyOf(WPARAM virtualKey, LPARAM flags)
{
    switch (virtualKey) {
    case VK_TAB:
        return Key::tab;
    case VK_RETURN:
        return (flags & extendedKey) != 0 ? Key::keypadEnter : Key::returnKey;
    case VK_SPACE:
        return Key::space;
    case VK_ESCAPE:
        return Key::escape;
    default:
        return Key::other;
    }
}

} // namespace

KeyPress keyPressOf(WPARAM virtualKey, LPARAM flags)
{
    return {.key = keyOf(virtualKey, flags),
            .modifiers = {.shift = keyDown(VK_SHIFT),
                          .control = keyDown(VK_CONTROL),
                          .alt = keyDown(VK_MENU),
                          .meta = keyDown(VK_LWIN) || keyDown(VK_RWIN)},
            .autoRepeat = (flags & wasDown) != 0};
}

bool ControlKeyMessages::stops(UINT message, WPARAM wParam, LPARAM lParam,
                               const KeyHandled& keyHandled)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Each key-down overwrites the last answer, so a handled key that types no character
        // cannot swallow a later key's.
        swallowCharacter_ = keyHandled(keyPressOf(wParam, lParam));
        return swallowCharacter_;
    case WM_CHAR:
    case WM_SYSCHAR:
        // Reading clears the flag: one handled key stops one character at most.
        return std::exchange(swallowCharacter_, false);
    default:
        return false;
    }
}

} // namespace zantovel::runtime::win32

#include "runtime/win32/keyboard.h"

namespace zantovel::runtime::win32 {

namespace {

bool keyDown(int key)
{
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

} // namespace zantovel::runtime::win32

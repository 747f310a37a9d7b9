/*
 * Turns a Qt key event into the toolkit-free KeyPress that the window's rules work on.
 */
#include "runtime/qt/keyboard.h"

#include <QKeyEvent>
#include <QWidget>

namespace zantovel::runtime::qt {

namespace {

// Return and the keypad's Enter stay apart, and both Tab codes become one key, whose direction is
// left to the shift flag.
Key keyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::tab;
    case Qt::Key_Return:
        return Key::returnKey;
    case Qt::Key_Enter:
        return Key::keypadEnter;
    case Qt::Key_Space:
        return Key::space;
    case Qt::Key_Escape:
        return Key::escape;
    default:
        return Key::other;
    }
}

} // namespace

KeyPress keyPressOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Key_Backtab counts as shift even without the modifier, so Shift+Tab always comes out as tab
    // with shift set.
    return {.key = keyOf(event.key()),
            // X11 and Wayland send Shift+Tab as a key of its own.
            .modifiers = {.shift = modifiers.testFlag(Qt::ShiftModifier) ||
                                   event.key() == Qt::Key_Backtab,
                          .control = modifiers.testFlag(Qt::ControlModifier),
                          .alt = modifiers.testFlag(Qt::AltModifier),
                          .meta = modifiers.testFlag(Qt::MetaModifier)},
            .autoRepeat = event.isAutoRepeat()};
}

} // namespace zantovel::runtime::qt

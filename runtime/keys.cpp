/*
 * Decides what a key press does from the kind of control, the key and its modifiers alone, keeping
 * no state. Tab is settled first, whatever the target; only then do buttons and text boxes apply
 * rules of their own.
 */
#include "runtime/keys.h"

namespace zantovel::runtime {

namespace {

bool anyModifier(const KeyModifiers& modifiers) noexcept
{
    return modifiers != KeyModifiers{};
}

KeyAction tabAction(const KeyModifiers& modifiers) noexcept
{
    // Tested before Shift, so Ctrl+Shift+Tab goes to the control and does not move the focus back.
    if (modifiers.control || modifiers.alt || modifiers.meta) {
        return KeyAction::toControl;
    }
    return modifiers.shift ? KeyAction::focusPrevious : KeyAction::focusNext;
}

KeyAction buttonAction(const KeyPress& key) noexcept
{
    // A repeat is not plain, so holding Return gives pressButton once and then nothing.
    const bool plain = !anyModifier(key.modifiers) && !key.autoRepeat;
    switch (key.key) {
    case Key::returnKey:
    case Key::keypadEnter:
        return plain ? KeyAction::pressButton : KeyAction::nothing;
    case Key::space:
        // The button's own Space shows it sunk while the key is down.
        if (plain) {
            return KeyAction::toControl;
        }
        // The modifiers must match exactly: Alt+Shift+Space gives nothing. Repeats of Alt+Space
        // still go to the system.
        return key.modifiers == KeyModifiers{.alt = true} ? KeyAction::toSystem
                                                          : KeyAction::nothing;
    case Key::escape:
        return KeyAction::nothing;
    case Key::tab:
    case Key::other:
        break;
    }
    return KeyAction::toControl;
}

} // namespace

KeyAction keyAction(ControlKind target, const KeyPress& key) noexcept
{
    if (key.key == Key::tab) {
        return tabAction(key.modifiers);
    }
    switch (target) {
    case ControlKind::pushButton:
        return buttonAction(key);
    case ControlKind::textBox:
        switch (key.key) {
        case Key::returnKey:
        case Key::keypadEnter:
        case Key::escape:
            return KeyAction::nothing;
        default:
            return KeyAction::toControl;
        }
    case ControlKind::label:
        break;
    }
    return KeyAction::toControl;
}

} // namespace zantovel::runtime

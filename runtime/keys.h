#pragma once

#include "runtime/form_description.h"

namespace zantovel::runtime {

// The keys that mean something to a window; each platform turns its own key codes into these.
enum class Key { tab, returnKey, keypadEnter, space, escape, other };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false; // the Windows or Command key

    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

struct KeyPress {
    Key key = Key::other;
    KeyModifiers modifiers{};
    bool autoRepeat = false; // sent again because the key is held down
};

// What a key that went to a control of the given kind does.
enum class KeyAction {
    toControl,     // the control takes it as its kind does: typing, moving the caret, or a
                   // button's Space, which sinks it and presses it when let go
    toSystem,      // the system's own, never the control's: Alt+Space opens the window's menu
    nothing,       // taken, and nothing happens
    pressButton,   // the focused button is pressed
    focusNext,     // along the tab chain
    focusPrevious, // back along it
};

// Tab moves the focus, as Shift+Tab moves it back; with Ctrl, Alt or the Windows key it is the
// control's. A focused button is pressed by Space, Return or keypad Enter, once however long
// the key is held and never with a modifier; Alt+Space on it is the system's, as it is on a
// box. A window has no default or cancel button, so Return, Enter and Escape do nothing
// anywhere else.
[[nodiscard]] KeyAction keyAction(ControlKind target, const KeyPress& key) noexcept;

} // namespace zantovel::runtime

#include "runtime/web/keyboard.h"

#include <algorithm>
#include <iterator>

namespace zantovel::runtime::web {

namespace {

struct BrowserKey {
    std::string_view name;
    Key key;
};

// Older browsers' names too: "Esc" and "Spacebar".
constexpr BrowserKey browserKeys[] = {
    {"Tab", Key::tab},        {"Enter", Key::returnKey}, {" ", Key::space},
    {"Spacebar", Key::space}, {"Escape", Key::escape},   {"Esc", Key::escape},
};

// Both Enter keys are named "Enter"; the keypad's is told by its place.
constexpr std::string_view keypadEnterCode = "NumpadEnter";

Key keyOf(std::string_view name, std::string_view code) noexcept
{
    const auto found = std::find_if(std::begin(browserKeys), std::end(browserKeys),
                                    [name](const BrowserKey& key) { return key.name == name; });
    if (found == std::end(browserKeys)) {
        return Key::other;
    }
    return found->key == Key::returnKey && code == keypadEnterCode ? Key::keypadEnter : found->key;
}

} // namespace

KeyPress keyPressOf(std::string_view key, std::string_view code, const KeyModifiers& modifiers,
                    bool autoRepeat) noexcept
{
    return {.key = keyOf(key, code), .modifiers = modifiers, .autoRepeat = autoRepeat};
}

} // namespace zantovel::runtime::web

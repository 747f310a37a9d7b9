#pragma once

// What the monkey plays: the kinds of its steps and how often each comes, the characters it
// types, the texts it pastes, the keys it presses, and the numbers that pick them. The page's
// monkey reads the same lists (rows_json exports them) and draws them the same way, so that
// one seed is one run on every platform.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zantovel::testing::monkey {

enum class Key {
    backspace,
    deleteKey,
    left,
    right,
    home,
    shiftEnd,
    tab,
    shiftTab,
    returnKey,
    keypadEnter,
    escape,
    space,
    selectAll,
    copy,
    cut,
    paste,
    undo,
    pageDown,
};

inline constexpr std::array everyKey = {
    Key::backspace, Key::deleteKey, Key::left,      Key::right,       Key::home,   Key::shiftEnd,
    Key::tab,       Key::shiftTab,  Key::returnKey, Key::keypadEnter, Key::escape, Key::space,
    Key::selectAll, Key::copy,      Key::cut,       Key::paste,       Key::undo,   Key::pageDown,
};

enum class StepKind { type, key, paste, clickControl, clickWindow, calculate };

struct WeightedStep {
    StepKind kind;
    std::string_view name;
    int weight;
};

// Calculate is pressed often enough, and the pastes carry radii that overflow often enough,
// that every run meets many overflows.
inline constexpr std::array stepWeights = {
    WeightedStep{StepKind::type, "type", 3},
    WeightedStep{StepKind::key, "key", 3},
    WeightedStep{StepKind::paste, "paste", 2},
    WeightedStep{StepKind::clickControl, "clickControl", 2},
    WeightedStep{StepKind::clickWindow, "clickWindow", 1},
    WeightedStep{StepKind::calculate, "calculate", 1},
};

// Texts that reach the interesting cases often: overflows (3E4, 1e9, -4E4, 5E5), fractions,
// no number at all.
inline constexpr std::array<std::string_view, 16> pasteTexts = {
    "3E4", "2.5", "-5",  "abc", "1,5", ".5",   "99999", "1e",
    "0.4", " 7",  "1e9", "",    "2E4", "-4E4", "5E5",   "Лице"};
inline constexpr std::array<std::string_view, 19> typedCharacters = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "e", "E", "+", "-", " ", "z", "а"};

inline constexpr std::uint32_t defaultSeed = 20261218;

// xorshift32: the same numbers from the same seed in C++ and in the page's script.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}

    std::size_t below(std::size_t bound)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % bound;
    }
    double fraction() { return static_cast<double>(below(10'000)) / 10'000.0; }

private:
    std::uint32_t state_;
};

inline StepKind pickStep(Random& random)
{
    int total = 0;
    for (const WeightedStep& step : stepWeights) {
        total += step.weight;
    }
    int drawn = static_cast<int>(random.below(static_cast<std::size_t>(total)));
    for (const WeightedStep& step : stepWeights) {
        if (drawn < step.weight) {
            return step.kind;
        }
        drawn -= step.weight;
    }
    return stepWeights.back().kind;
}

} // namespace zantovel::testing::monkey

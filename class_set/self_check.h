#pragma once

#include "class_set/class_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A pupil's answers to their sheet's three tasks, each found right, or the mistake named that
// gives it, or another sheet's answer, or only wrong: never a guessed cause.
namespace zantovel::class_set {

enum class Task {
    exact, // S = 4 · R², exactly
    shown, // the whole number that the area box shows
    bits,  // that number in 32 bits
};
inline constexpr std::array<Task, 3> tasks = {Task::exact, Task::shown, Task::bits};

enum class Verdict {
    right,
    fourForgotten,
    fourTimesR,
    firstSquare,
    diameter,
    otherRounding,
    comma,
    notTheirR, // another sheet's answer, or the answer for R with two neighbouring digits swapped
    wrong,
    empty,
    unreadable, // not a number as the task asks for one
};

// A number a pupil writes exactly: units · 10^−places, with no zeros at its end past the comma.
struct Exact {
    std::int64_t units = 0;
    int places = 0;

    friend bool operator==(const Exact&, const Exact&) = default;
};

// 4 · R² and its mistakes exactly, for a radius text of the class set's kinds.
[[nodiscard]] Exact exactOf(std::string_view radiusText, Verdict mistake);

// An answer with a decimal comma or point, blanks between its groups of digits.
[[nodiscard]] std::optional<Exact> readExact(std::string_view answer);
// Thirty-two binary digits, blanks between groups of them.
[[nodiscard]] std::optional<std::uint32_t> readBits(std::string_view answer);
// A whole number's 32 bits as the key writes them, in bytes: "00000000 … 01011111".
[[nodiscard]] std::string bitsOf(std::int32_t number);

// The seats whose answers a pupil's could be copied from: the class's first forty.
[[nodiscard]] std::vector<Seat> classmatesOf(const Settings& settings, int slot);

[[nodiscard]] Verdict judge(const Seat& seat, Task task, std::string_view answer,
                            const std::vector<Seat>& classmates);

} // namespace zantovel::class_set

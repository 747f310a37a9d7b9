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
// The typical mistakes, in the order that the key lists them and an answer is matched to them.
inline constexpr std::array<Verdict, 6> mistakes = {Verdict::fourForgotten, Verdict::fourTimesR,
                                                    Verdict::firstSquare,   Verdict::diameter,
                                                    Verdict::otherRounding, Verdict::comma};

// A number a pupil writes exactly: units · 10^−places, with no zeros at its end past the comma.
struct Exact {
    std::int64_t units = 0;
    int places = 0;

    friend bool operator==(const Exact&, const Exact&) = default;
};

// What the area box shows for the seat's R where the verdict's mistake is made (its answer for
// right); none for a mistake that its R cannot be given, or a verdict that is no mistake.
[[nodiscard]] std::optional<std::int64_t> shownFor(const Seat& seat, Verdict verdict);

// 4 · R² and its mistakes exactly, for a radius text of the class set's kinds.
[[nodiscard]] Exact exactOf(std::string_view radiusText, Verdict mistake);
// With a decimal comma: "94,8676".
[[nodiscard]] std::string exactText(const Exact& number);

// An answer with a decimal comma or point, blanks between its groups of digits.
[[nodiscard]] std::optional<Exact> readExact(std::string_view answer);
// Thirty-two binary digits, blanks between groups of them.
[[nodiscard]] std::optional<std::uint32_t> readBits(std::string_view answer);
// A whole number's 32 bits as the key writes them, in bytes: "00000000 … 01011111".
[[nodiscard]] std::string bitsOf(std::int32_t number);

// The seats whose answers a pupil's could be copied from: the class's first forty, but the
// pupil's own slot.
[[nodiscard]] std::vector<Seat> classmatesOf(Draws& draws, int slot);

[[nodiscard]] Verdict judge(const Seat& seat, Task task, std::string_view answer,
                            const std::vector<Seat>& classmates);

} // namespace zantovel::class_set

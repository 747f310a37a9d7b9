#pragma once

#include "construction/construction.h"
#include "construction/math_text.h"

#include <optional>
#include <string>
#include <vector>

// The informatics side of the exercise, for the R read: how the program holds R, how it
// multiplies it, how it makes the whole number and how that fits the area box's 32 bits. Before
// any press, the same in words and letters.
namespace zantovel::construction {

// One field of a number's bits: its name in words, its bits in groups, and what they stand for;
// a double's marked as its binary form marks them.
struct BitField {
    std::string name{};
    std::vector<std::string> groups{};
    MathText meaning{};
    MathText::Field field = MathText::Field::none;

    friend bool operator==(const BitField&, const BitField&) = default;
};

struct BitTable {
    MathText caption{};
    std::vector<BitField> fields{};

    friend bool operator==(const BitTable&, const BitTable&) = default;
};

// Worked out line by line, as on the board: what is done, its lines, and what comes of them.
struct WorkedLines {
    MathText lead{};
    std::vector<MathText> lines{};
    std::vector<MathText> after{};

    friend bool operator==(const WorkedLines&, const WorkedLines&) = default;
};

// What stands one step away, behind a disclosure named by its summary: every digit.
struct Disclosure {
    std::string summary{};
    std::vector<MathText> sentences{};

    friend bool operator==(const Disclosure&, const Disclosure&) = default;
};

// One step of the chain, under its own heading; where it shows bits, its first sentence leads
// to them and the rest follow; then what it works out line by line, then every digit.
struct InformaticsStep {
    std::string heading{};
    std::optional<BitTable> bits{};
    std::vector<MathText> sentences{};
    std::vector<WorkedLines> workings{};
    std::optional<Disclosure> everyDigit{};
};

[[nodiscard]] std::vector<InformaticsStep> informaticsOf(const Construction& construction);

// The area box's number as its 32 bits: the sign bit and the other 31, in groups of eight from
// the right.
[[nodiscard]] BitTable wholeNumberTable(std::int32_t value);
// R's 64 bits by their fields, the fraction in groups of four.
[[nodiscard]] BitTable doubleTable(const MathText& caption, const HeldDouble& value);

// What the area box would show for the level's partial sum, as the table of levels writes it:
// the conversion of the sum's double, as the area box makes its own sum whole: "12 (½ → четно)"
// for a half, "препълване" beyond the largest whole number.
[[nodiscard]] MathText wholeOfSumText(const Level& level);

} // namespace zantovel::construction

#pragma once

#include "area_sum/area_sum.h"
#include "construction/bulgarian_numbers.h"
#include "construction/decimal.h"
#include "construction/math_text.h"
#include "construction/quantity.h"
#include "construction/window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The construction that the window's statement describes, for the R that the area sum reads:
// a circle of radius R, the square inscribed in it, the circle inscribed in that square, and so
// on; the areas of the squares, their partial sums closing in on 4·R², and how 4·R² becomes
// the whole number in the area box. Plain C++: it knows no platform and no page.
namespace zantovel::construction {

// The nth circle and the nth square inscribed in it. Lengths are of a negative R's size.
struct Level {
    int n = 0;
    Quantity circleRadius{}; // rₙ = R / (√2)ⁿ⁻¹
    Quantity side{};         // bₙ = rₙ · √2
    Quantity area{};         // aₙ = bₙ² = 2 · R² / 2ⁿ⁻¹
    Quantity partialSum{};   // Sₙ = a₁ + … + aₙ = 4 · R² · (1 − 1/2ⁿ)
    // The same as exact decimals, where the radius text fixes them: none where √2 stays in.
    struct Exact {
        std::optional<Decimal> circleRadius{};
        std::optional<Decimal> side{};
        std::optional<Decimal> area{};
        std::optional<Decimal> partialSum{};
    } exact{};
};

enum class Measure { circleRadius, side, area, partialSum };

// A level's length or area as a textbook writes it: exactly, or rounded.
[[nodiscard]] Written written(const Level& level, Measure measure,
                              Notation notation = Notation::chosen);

// What the construction can show.
enum class Stage {
    beforePress,   // no R read yet: everything in letters
    beyondReading, // the radius text begins with a number beyond what the program reads
    zero,          // R read as 0: no squares, so the lengths stay in letters
    numbers,       // R read: the lengths, areas and sums for it
};

// What the area box shows for the radius, and why.
enum class Outcome {
    whole,      // 4·R·R is a whole number, shown as it is
    rounded,    // rounded to the nearest whole number
    tieToEven,  // exactly halfway: rounded to the even neighbour
    overflow,   // beyond the largest whole number the program keeps: an overflow is reported
    unreadable, // R itself is beyond what the program reads: an overflow is reported
};

struct Construction {
    Stage stage = Stage::beforePress;
    std::string radiusText{};        // the radius box, as it was
    std::size_t radiusBoxLength = 0; // the most characters the radius box takes; 0: no limit
    double radius = 0.0;             // R as read
    MathText reading{};              // which R was read from the text, and why
    std::vector<MathText> notes{};   // what a pupil may not expect of the reading
    std::vector<Level> levels{};
    std::optional<Decimal> exactRadius{}; // |R|, exactly as it was typed
    Quantity limit{};                     // 4·R², the sum of every area
    std::optional<Decimal> exactLimit{};
    MathText working{};         // S = a₁ / (1 − q) = … with R put in
    ComputedAreaSum computed{}; // the area sum as the program computes it
    Outcome outcome = Outcome::whole;
    std::optional<std::int32_t> areaBoxNumber{}; // none on an overflow
    MathText explanation{};                      // how 4·R² becomes the area box's number
    // What a screen reader hears after the press: the area box's number and why. Nothing after
    // an overflow, whose report speaks first.
    MathText announcement{};
};

// The construction before any press: in letters, asking for R by the window's captions.
[[nodiscard]] Construction constructionBeforePress(const WindowCaptions& captions,
                                                   std::size_t radiusBoxLength);
// The construction for the radius box's text, with the first `levels` squares.
[[nodiscard]] Construction constructionFor(const PressedWindow& window, int levels);

// Where the doubles are too small for what was typed: R read as 0 from a text that is not, or a
// product of an R that is not 0 rounded to 0, the nearest double.
[[nodiscard]] bool radiusReadAsZero(const Construction& construction);
[[nodiscard]] bool productUnderflows(const Construction& construction);

// The nth level in numbers; none where the construction has no numbers for it.
[[nodiscard]] const Level* levelAt(const Construction& construction, int n);

// A level in letters, for before any R is read: "R · √2 / 2", "R² / 2", "7 · R² / 2".
struct LetteredLevel {
    int n = 0;
    MathText circleRadius{};
    MathText side{};
    MathText area{};
    MathText partialSum{};
};

// Lengths in terms of `length`: R, or |R| for a negative R.
[[nodiscard]] std::vector<LetteredLevel> letteredLevels(int levels, const MathText& length);
[[nodiscard]] std::vector<LetteredLevel> letteredLevels(int levels);

// From the drawing to the sum, as on the board, a line a step: the first square's side and
// area from its diagonal, the next circle's radius and the ratio, and the progression's sums,
// up to the sum itself, which the working gives. With the construction's numbers, if any.
[[nodiscard]] std::vector<MathText> derivation(const Construction& construction);
// The nth square counted: its circle's radius, its side and its area.
[[nodiscard]] std::vector<MathText> stepLengths(const Construction& construction, int step);

// What R = 0 gives: no squares.
[[nodiscard]] MathText noSquares();

// How the program makes the sum whole, in letters.
[[nodiscard]] MathText roundingRule();

// R as a textbook writes it, exactly or rounded, and 4 · R².
[[nodiscard]] Written writtenRadius(const Construction& construction);
[[nodiscard]] Written writtenLimit(const Construction& construction,
                                   Notation notation = Notation::chosen);
// The notation of a measure's column in the table of levels, one for the whole column: with a
// power of ten where any of its values needs one. The sums' column holds 4 · R² too.
[[nodiscard]] Notation columnNotation(const Construction& construction, Measure measure);

// R, or |R| where the lengths are of a negative R's size.
[[nodiscard]] MathText lengthOfRadius(const Construction& construction);

// "b₁ = R · √2", and its value where the level has one: "b₁ = R · √2 ≈ 3,53553".
[[nodiscard]] MathText valued(const MathText& letters, const Level* level, Measure measure);

} // namespace zantovel::construction

#pragma once

#include "construction/binary.h"
#include "construction/conversion.h"
#include "construction/decimal.h"
#include "construction/drawing.h"
#include "construction/levels.h"
#include "construction/quantity.h"
#include "construction/radius_box.h"
#include "construction/reading.h"
#include "construction/window.h"
#include "runtime/numbers.h"

#include <optional>
#include <string>
#include <vector>

// The construction that the window's statement describes, for the R that the area sum reads:
// a circle of radius R, the square inscribed in it, the circle inscribed in that square, and so
// on; the areas of the squares, their partial sums closing in on 4·R², and how 4·R² becomes
// the whole number in the area box. Facts alone, each worked out once: the sentences that tell
// them are written from them elsewhere. Plain C++: it knows no platform and no page.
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
    // Sₙ as a double, and the whole number that the area box would make of it, as it makes its
    // own sum whole: none beyond 32 bits.
    HeldDouble partialSumDouble{};
    std::optional<runtime::RoundedWhole> wholeSum{};
};

enum class Measure { circleRadius, side, area, partialSum };

// A level's length or area, and its exact decimal, if any.
struct Measured {
    Quantity size;
    const std::optional<Decimal>& exact;
};
[[nodiscard]] Measured measured(const Level& level, Measure measure);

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
    WindowCaptions captions{}; // those that the texts quote
    RadiusBox box{};           // what the radius box lets a pupil type
    std::string radiusText{};  // the radius box at the press
    std::string areaText{};    // the area box at the press, which an overflow leaves as it is
    Reading reading{};         // what the program read of the radius text
    // |R| exactly as typed, where a worked example holds it, and R as the program holds it.
    std::optional<Decimal> typedRadius{};
    HeldDouble radius{};
    // The typed |R|'s significant binary digits: none where it has no finite binary form, or no
    // exact decimal.
    std::optional<int> typedBinaryDigits{};
    // The typed |R| turned into binary by hand; the double less the typed R, exactly, and the two
    // doubles that the typed R falls between: none where R is held as typed, or was typed with
    // no exact decimal.
    std::optional<BinaryConversion> conversion{};
    std::optional<SignedDecimal> radiusError{};
    std::optional<Neighbours> radiusNeighbours{};
    std::vector<Level> levels{};
    // 4·R², the sum of every area, as the program holds it: its product, or where that is beyond
    // every double the size of 4·R² itself.
    Quantity limit{};
    std::optional<Decimal> exactLimit{}; // 4·R² of the typed R
    // The area sum as the program computes it: 4·R, then (4·R)·R, rounded to a double from the
    // exact product of the two doubles (none where 4·R is already beyond a double).
    HeldDouble fourTimesRadius{};
    HeldDouble product{};
    std::optional<Decimal> exactProduct{};
    std::optional<SignedDecimal> productError{};  // the product's double less the exact product
    bool ordersAgree = true;                      // 4·(R·R) gives the same double
    std::optional<runtime::RoundedWhole> whole{}; // the area box's number; none on an overflow
    Outcome outcome = Outcome::whole;
    // Sₙ over 4·R², level by level: 1 − 1/2ⁿ where there are no numbers; and the plot that sets
    // them, every sum on its axis for R = 0.
    std::vector<double> sharesOfLimit{};
    Plot plot{};
};

// The construction before any press: in letters, asking for R by the window's captions.
[[nodiscard]] Construction constructionBeforePress(const WindowCaptions& captions,
                                                   std::size_t radiusBoxLength);
// The construction for the radius box's text.
[[nodiscard]] Construction constructionFor(const PressedWindow& window);

// Where the doubles are too small for what was typed: R read as 0 from a text that is not, or a
// product of an R that is not 0 rounded to 0, the nearest double.
[[nodiscard]] bool radiusReadAsZero(const Construction& construction);
[[nodiscard]] bool productUnderflows(const Construction& construction);
// Where R or its product is held with fewer binary digits than a double's 53, or as 0, so that
// the typed number's digits are no longer the doubles'.
[[nodiscard]] bool doublesDigitsLost(const Construction& construction);

// The nth level in numbers; none where the construction has no numbers for it.
[[nodiscard]] const Level* levelAt(const Construction& construction, int n);

} // namespace zantovel::construction

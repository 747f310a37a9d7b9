#pragma once

#include "construction/bulgarian_numbers.h"
#include "construction/construction.h"
#include "construction/math_text.h"

#include <vector>

// The mathematics of the construction as on the board: its lengths, areas and sums in letters
// and for the R read, the derivation, the working with R put in, and how 4 · R² becomes the
// area box's number.
namespace zantovel::construction {

// A level's length or area as a textbook writes it: exactly, or rounded.
[[nodiscard]] Written written(const Level& level, Measure measure);
// R as a textbook writes it, exactly or rounded, and 4 · R².
[[nodiscard]] Written writtenRadius(const Construction& construction);
[[nodiscard]] Written writtenLimit(const Construction& construction);

// R, or |R| where the lengths are of a negative R's size.
[[nodiscard]] MathText lengthOfRadius(const Construction& construction);

// "b₁ = R · √2", and its value where the level has one: "b₁ = R · √2 ≈ 3,53553".
[[nodiscard]] MathText valued(const MathText& letters, const Level* level, Measure measure);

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
// n = 3: S₃ = a₁ + a₂ + a₃ = 23,4375, with letters before a press.
[[nodiscard]] MathText stepSum(const Construction& construction, int step);

// What R = 0 gives: no squares.
[[nodiscard]] MathText noSquares();

// S = a₁ / (1 − q) = … with the typed R put in; where its digits are not the doubles', 4 · R² of
// the typed R, and apart from it the doubles that the program multiplies and their product's
// rounding.
[[nodiscard]] MathText working(const Construction& construction);
// How 4 · R² becomes the area box's number, or why it becomes none; before a press, the rule.
[[nodiscard]] MathText explanation(const Construction& construction);
// What a screen reader hears after the press: the area box's number and why. Nothing after
// an overflow, whose report speaks first.
[[nodiscard]] MathText announcement(const Construction& construction);

// The rounding rule's two parts, as every sentence on a rounding says them: "до най-близкото
// цяло число" and, for a half, "към четното от двете".
[[nodiscard]] MathText toNearestWhole();
[[nodiscard]] MathText toEvenOfTheTwo();

// " е точно по средата между 3 и 4": where the product lies halfway between two whole
// numbers, of which the area box shows the even one.
[[nodiscard]] MathText halfwayBetween(double product, double shown);

// "… е по-голямо от 2 147 483 647, най-голямото цяло число от 32 бита …": why a value makes the
// program report an overflow.
[[nodiscard]] MathText beyondLargestWhole(const MathText& value);

} // namespace zantovel::construction

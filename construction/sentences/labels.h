#pragma once

#include "construction/bulgarian_numbers.h"
#include "construction/construction.h"
#include "construction/math_text.h"

#include <string>

// The construction's headings, labels, captions and descriptions, which stand around its
// numbers on the page: in Bulgarian, for the eye and for screen readers.
namespace zantovel::construction {

[[nodiscard]] std::string constructionHeading();
[[nodiscard]] std::string derivationLabel();
// The heading of how the program holds and computes its numbers, and its bit tables' columns.
[[nodiscard]] std::string informaticsHeading();
struct BitTableHeadings {
    std::string field{};
    std::string bits{};
    std::string meaning{};
};
[[nodiscard]] BitTableHeadings bitTableHeadings();
[[nodiscard]] MathText stepControlLabel();

// The table of levels: its caption, its columns' headings, and the last row's, of the limit.
[[nodiscard]] MathText tableCaption(const Construction& construction);
struct TableHeadings {
    MathText n{};
    MathText side{};
    MathText area{};
    MathText partialSum{};
    MathText wholeSum{}; // the partial sum rounded as the area box rounds
    MathText limit{};
};
[[nodiscard]] TableHeadings tableHeadings();
// A value standing alone, as in a table's cell: a rounded one after "≈".
[[nodiscard]] MathText alone(const Written& value);

// What the drawing shows, for a screen reader: its levels and, of the first `step` squares
// counted, their sum; with letters for the lengths before any R is read.
[[nodiscard]] std::string drawingDescription(const Construction& construction, int step);
// What the plot of the partial sums shows, for a screen reader.
[[nodiscard]] std::string plotDescription(const Construction& construction, int step);

} // namespace zantovel::construction

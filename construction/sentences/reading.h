#pragma once

#include "construction/bulgarian_numbers.h"
#include "construction/construction.h"
#include "construction/math_text.h"

#include <optional>
#include <string_view>
#include <vector>

// What the construction tells a pupil of the reading of R: which R, what the program left out,
// and what a pupil may not expect of it.
namespace zantovel::construction {

// A number read from the text: exactly where the text gives its decimal, as it mostly does.
[[nodiscard]] Written writtenSigned(const ReadNumber& number);

// "R = 2,5", "От „  7 “ програмата чете R = 7: прескача …", or before a press what to do.
[[nodiscard]] MathText readingSentence(const Construction& construction);
// A decimal comma, an exponent, a negative R, a full box.
[[nodiscard]] std::vector<MathText> readingNotes(const Construction& construction);

// Where the radius box holds another text than the one read, that what stands here is still
// for the one read, until the calculate button reads the box; nothing where it holds the same,
// or before any press.
[[nodiscard]] MathText editedNote(const Construction& construction, std::string_view boxText);

} // namespace zantovel::construction

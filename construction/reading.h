#pragma once

#include "construction/bulgarian_numbers.h"
#include "construction/decimal.h"
#include "construction/math_text.h"
#include "construction/window.h"
#include "runtime/numbers.h"

#include <optional>
#include <string_view>
#include <vector>

// What the program read of the radius box's text, as the construction tells a pupil: which R,
// what it left out, and what a pupil may not expect of the reading.
namespace zantovel::construction {

// A number read from the text: exactly where the text gives its decimal, as it mostly does.
[[nodiscard]] Written writtenSigned(double value, const std::optional<Decimal>& exact);

// "R = 2,5", or "От „  7 “ програмата чете R = 7: прескача …".
[[nodiscard]] MathText readingOf(std::string_view text, const runtime::NumberReading& read,
                                 double radius, const std::optional<Decimal>& exact);
// A decimal comma, an exponent, a full box.
[[nodiscard]] std::vector<MathText> notesOf(const PressedWindow& window,
                                            const runtime::NumberReading& read, double radius,
                                            const std::optional<Decimal>& exact);

// The same where the text begins with a number beyond what the program reads.
[[nodiscard]] MathText beyondReadingOf(std::string_view text);
[[nodiscard]] std::vector<MathText> notesBeyondReading(const PressedWindow& window);

} // namespace zantovel::construction

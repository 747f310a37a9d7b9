#pragma once

#include "construction/math_text.h"

#include <string>
#include <string_view>

// A MathText as the page sets it, variables in italic.
namespace zantovel::construction::page {

// In HTML: each index and exponent with the letter or number it stands on as a small MathML
// formula (b₁² as b with the index 1 and the exponent 2), which screen readers speak as such;
// the rest as text, so that a line still breaks inside a long formula, as MathML's own does not.
[[nodiscard]] std::string htmlText(const MathText& text);
// The class that marks a double's field, in its bits and in its binary form alike: none for
// a run of no field.
[[nodiscard]] std::string fieldClass(MathText::Field field);
// In SVG's text: raised and lowered by a baseline shift.
[[nodiscard]] std::string svgText(const MathText& text);

// A text escaped for HTML, a number's thin spaces joined to the digits after them, so that no
// line breaks inside a number ("2 147 483 647" stays on one line).
[[nodiscard]] std::string joinedText(std::string_view text);
// The same, an operation's sides joined too ("2 · R", "1 − q", "b₁ / 2"), so that no line breaks
// inside a formula; a line may still break after an equals sign.
[[nodiscard]] std::string formulaText(std::string_view text);

} // namespace zantovel::construction::page

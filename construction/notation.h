#pragma once

#include "construction/glyphs.h"
#include "construction/math_text.h"

#include <string_view>

// The construction's quotes and formulas in letters, each written here alone, set with the
// signs of glyphs.h.
namespace zantovel::construction {

// The text in Bulgarian quotes: „Лице“.
[[nodiscard]] MathText quoted(const MathText& text);

// A quantity's letter with its index: "S₁₂"; and with the general index: "Sₙ".
[[nodiscard]] MathText indexed(std::string_view name, int index);
[[nodiscard]] MathText indexedByN(std::string_view name);

// left · right
[[nodiscard]] MathText multiplied(const MathText& left, const MathText& right);

// R²
[[nodiscard]] MathText radiusSquared();
// 4 · R², the sum of every area.
[[nodiscard]] MathText fourRadiusSquared();
// S = 4 · R²
[[nodiscard]] MathText sumIsFourRadiusSquared();
// S = a₁ / (1 − q) = 2 · R² / (1 − ½) = 4 · R²
[[nodiscard]] MathText sumFormula();
// (4 · R) · R, as the program multiplies, with R or a number for it.
[[nodiscard]] MathText programProduct(const MathText& radius);

// The text as a screen reader should say it where it gives a name, in which no formula is
// spoken: "S индекс n", "R на квадрат", "10 на степен минус 6".
[[nodiscard]] std::string spokenText(const MathText& text);
// Whether the text has an index or an exponent, which a name would lose.
[[nodiscard]] bool hasScripts(const MathText& text);

} // namespace zantovel::construction

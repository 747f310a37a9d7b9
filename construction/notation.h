#pragma once

#include "construction/math_text.h"

#include <string_view>

// The signs, spaces and quotes that the construction's texts are set with, and its formulas in
// letters, each written here alone.
namespace zantovel::construction {

namespace notation {
inline constexpr std::string_view minusSign = "\u2212";
inline constexpr std::string_view approximately = "\u2248";
inline constexpr std::string_view dot = " \u00B7 ";     // of a product, one spacing for all
inline constexpr std::string_view thinSpace = "\u2009"; // between a number's groups of three
// Where a line may break inside a number too long for one, after its thin space.
inline constexpr std::string_view breakHere = "\u200B";
inline constexpr std::string_view ellipsis = "\u2026";
inline constexpr std::string_view infinity = "\u221E";
inline constexpr std::string_view rootOfTwo = "\u221A2";
inline constexpr std::string_view half = "\u00BD";
// The base of a binary number, after its digits: Unicode's own lowered 2, as text, since a
// number of 53 digits set as MathML's base would not break across lines.
inline constexpr std::string_view binary = "\u2082";
} // namespace notation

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

} // namespace zantovel::construction

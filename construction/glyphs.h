#pragma once

#include <string_view>

// The signs and spaces that the construction's texts are set with, each written here alone.
// Plain characters, so that the texts' own type, which knows the minus sign, can stand on them.
namespace zantovel::construction {

namespace notation {
inline constexpr std::string_view minusSign = "\u2212";
inline constexpr std::string_view approximately = "\u2248";
inline constexpr std::string_view dot = " \u00B7 ";     // of a product, one spacing for all
inline constexpr std::string_view minus = " \u2212 ";   // of a difference, spaced as the dot
inline constexpr std::string_view thinSpace = "\u2009"; // between a number's groups of three
// Where a line may break inside a number too long for one, after its thin space.
inline constexpr std::string_view breakHere = "\u200B";
inline constexpr std::string_view ellipsis = "\u2026";
inline constexpr std::string_view infinity = "\u221E";
inline constexpr std::string_view rootOfTwo = "\u221A2";
inline constexpr std::string_view half = "\u00BD";
inline constexpr std::string_view arrow = " \u2192 "; // what a rule makes of a value, spaced
// The base of a binary number, after its digits: Unicode's own lowered 2, as text, since a
// number of 53 digits set as MathML's base would not break across lines.
inline constexpr std::string_view binary = "\u2082";
} // namespace notation

} // namespace zantovel::construction

#pragma once

// The construction's chain of circles and squares, which its numbers and its drawing share.
namespace zantovel::construction {

// How many circles, each with its square, the construction counts: as many as its drawing
// still tells apart.
inline constexpr int levelCount = 8;

// 1/√2: each circle's radius to the one around it, the square between them having its corners
// on the outer circle and its sides touching the inner one.
inline constexpr double inverseRootOfTwo = 0.70710678118654752440;

} // namespace zantovel::construction

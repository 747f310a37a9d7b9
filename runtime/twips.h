#pragma once

namespace zantovel::runtime {

constexpr int twipsPerInch = 1440;
constexpr int pointsPerInch = 72;
constexpr int standardDotsPerInch = 96; // where 15 twips make a pixel

// The nearest whole pixel, a half going away from zero, at the screen's density.
constexpr int twipsToPixels(int twips, int dotsPerInch = standardDotsPerInch) noexcept
{
    const long long scaled = static_cast<long long>(twips) * dotsPerInch;
    const long long half = twipsPerInch / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / twipsPerInch
                                        : -((-scaled + half) / twipsPerInch));
}

// A font's size in whole pixels at the screen's density, rounded as twips are.
constexpr int pointsToPixels(int points, int dotsPerInch = standardDotsPerInch) noexcept
{
    return twipsToPixels(points * (twipsPerInch / pointsPerInch), dotsPerInch);
}

} // namespace zantovel::runtime

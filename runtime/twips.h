#pragma once

namespace zantovel::runtime {

constexpr int twipsPerPixel = 15; // at 96 dots per inch; Qt scales pixels on denser screens

constexpr int twipsToPixels(int twips) noexcept
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace zantovel::runtime

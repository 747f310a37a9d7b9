#pragma once

#include "construction/binary.h"
#include "construction/reading.h"

#include <cstddef>
#include <optional>
#include <string>

// What the radius box's length lets a pupil type: the largest R whose sum the area box takes,
// and whether any text that fits makes a product fall halfway.
namespace zantovel::construction {

// The largest double R whose area sum the area box still takes: at the next one the product
// rounds to 2³¹ and overflows. Its test steps there from the bound's square root.
inline constexpr double largestRadiusTaken = 23170.47500322339;

// No radius text of up to this many characters makes the product fall exactly halfway between
// two whole numbers; a test reads every such text.
inline constexpr std::size_t longestRadiusWithoutHalfway = 4;

// The radius text of at most `radiusBoxLength` characters with the largest value whose sum the
// area box takes: "23E3" for four. None where the box has no limit, or holds the text of
// largestRadiusTaken itself.
[[nodiscard]] std::optional<std::string> largestTypedRadius(std::size_t radiusBoxLength);

struct RadiusBox {
    std::size_t length = 0; // the most characters it takes; 0: no limit
    HeldDouble largestRadius{};
    std::optional<TypedNumber> largestTyped{}; // largestTypedRadius() and what it reads
    bool halfwaysRuledOut = false;             // no text that fits makes a product fall halfway
};

[[nodiscard]] RadiusBox radiusBoxOf(std::size_t length);

} // namespace zantovel::construction

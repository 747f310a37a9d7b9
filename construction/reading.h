#pragma once

#include "construction/decimal.h"
#include "construction/window.h"
#include "runtime/numbers.h"

#include <optional>
#include <string>

// What the program read of the radius box's text: which number, what it left out, and the facts
// behind what a pupil may not expect of the reading.
namespace zantovel::construction {

// A number as the program reads it, and exactly as it was typed where a worked example holds it.
struct ReadNumber {
    double value = 0.0;
    std::optional<Decimal> exact{};
};

// Whether the number is below 0 as it was typed: "-1e-400" is, though the double it is read as is
// the zero with the sign bit set; "-0" is not.
[[nodiscard]] bool isNegative(const ReadNumber& number);

// A text, and the number that the program reads from it.
struct TypedNumber {
    std::string text{};
    ReadNumber number{};
};

struct Reading {
    std::string blanks{}; // skipped before the number
    std::string number{}; // the characters read as the number: none where the text has none
    std::string rest{};   // left after it
    // A decimal comma that ended the number: what to type for the number meant, and it read.
    std::optional<TypedNumber> comma{};
    // An exponent written: the number before it, and the power of ten.
    struct Exponent {
        ReadNumber mantissa{};
        int power = 0;
    };
    std::optional<Exponent> exponent{};
    bool fillsBox = false; // as many characters as the radius box takes
    bool negative = false; // a minus before the number
    bool notZero = false;  // a digit other than 0, however near 0 the number is
};

[[nodiscard]] ReadNumber readNumberOf(const runtime::DecimalNumber& number);
[[nodiscard]] Reading readingOf(const PressedWindow& window, const runtime::NumberReading& read);
// Where the text begins with a number beyond what the program reads: only whether it fills the
// box, and the number's sign.
[[nodiscard]] Reading readingBeyond(const PressedWindow& window,
                                    const runtime::NumberReading& read);

} // namespace zantovel::construction

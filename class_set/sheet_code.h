#pragma once

#include "class_set/class_set.h"

#include <optional>
#include <string>
#include <string_view>

// A sheet's code, which a pupil types to check their answers: the generator's version and the
// kind of R, the class code, the sheet's slot and a check digit over all of them, in groups:
// "11-2027-07-3". Digits only, as a Bulgarian keyboard types them alike in either alphabet.
namespace zantovel::class_set {

struct SheetCode {
    RadiusKind kind = RadiusKind::twoDecimals;
    std::string classCode{};
    int slot = 1;

    friend bool operator==(const SheetCode&, const SheetCode&) = default;
};

// What keeps a text from being a sheet's code.
enum class CodeProblem {
    empty,
    notDigits,  // a letter or a sign where digits belong
    groups,     // not four groups of digits
    checkDigit, // a digit wrong or two swapped
    version,    // from a generator this page does not have
    slot,       // no sheet has that place
};

struct CodeReading {
    std::optional<SheetCode> code{};
    CodeProblem problem = CodeProblem::empty; // where there is no code
};

[[nodiscard]] std::string textOf(const SheetCode& code);
// Groups apart by hyphens, dashes, blanks, points or commas; blanks around it ignored.
[[nodiscard]] CodeReading readSheetCode(std::string_view text);

// The code of a class set's seat.
[[nodiscard]] SheetCode sheetCodeOf(const Settings& settings, const Seat& seat);

} // namespace zantovel::class_set

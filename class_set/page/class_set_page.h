#pragma once

#include "class_set/class_set.h"
#include "class_set/page/texts.h"
#include "class_set/self_check.h"
#include "class_set/tally.h"
#include "runtime/form_companion.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The class set's part of the page as HTML: the links to it, the teacher's part, where the set
// is made, printed and the class's answers counted, and the pupil's, where a sheet is checked.
// The page shows each part where the address names it (#class, #check).
namespace zantovel::class_set::page {

namespace ids {
inline constexpr std::string_view teacher = "class";
inline constexpr std::string_view pupil = "check";
inline constexpr std::string_view settingsForm = "class-settings";
inline constexpr std::string_view pupils = "class-pupils";
inline constexpr std::string_view kind = "class-kind";
inline constexpr std::string_view code = "class-code";
inline constexpr std::string_view names = "class-names";
inline constexpr std::string_view status = "class-status";
inline constexpr std::string_view overview = "class-overview";
inline constexpr std::string_view printed = "class-printed";
inline constexpr std::string_view answersForm = "class-answers-form";
inline constexpr std::string_view answers = "class-answers";
inline constexpr std::string_view tally = "class-tally";
inline constexpr std::string_view checkForm = "check-form";
inline constexpr std::string_view sheetCode = "check-code";
inline constexpr std::array<std::string_view, tasks.size()> answer = {
    "check-answer-1", "check-answer-2", "check-answer-3"};
inline constexpr std::string_view checkResult = "check-result";
} // namespace ids

// The names of the buttons that send the forms.
namespace actions {
inline constexpr std::string_view make = "class-make";
inline constexpr std::string_view pick = "class-pick";
inline constexpr std::string_view clearNames = "class-clear-names";
inline constexpr std::string_view reroll = "class-reroll"; // its value the seat
inline constexpr std::string_view count = "class-count";
inline constexpr std::string_view check = "check-sheet";
} // namespace actions

// One of the forms' fields: where it is, what it holds, and what keeps it from being taken.
struct Field {
    std::string_view id;
    std::string value{};
    std::string note{}; // none where it is taken
};

[[nodiscard]] std::string frameHtml(const Captions& captions);

// A field again, with its value and its note, where the page sets its value: the element that
// holds it is the field's id followed by "-field". Never the field that has the focus.
[[nodiscard]] runtime::FormCompanion::Part fieldPart(const Field& field, std::string_view label);
[[nodiscard]] std::string fieldElementId(std::string_view fieldId);
// Its note alone, which leaves the field, and where it is typed, as it is: the element's id is
// the field's followed by "-note".
[[nodiscard]] runtime::FormCompanion::Part notePart(const Field& field);
[[nodiscard]] std::string noteElementId(std::string_view fieldId);

// The set on the screen, each seat with its reroll, and the printed sheets with their key.
[[nodiscard]] std::string overviewHtml(const ClassSet& set, const std::vector<std::string>& names);
[[nodiscard]] std::vector<runtime::FormCompanion::Part>
seatParts(const ClassSet& set, int seat, const std::vector<std::string>& names);
[[nodiscard]] std::string printedHtml(const ClassSet& set, const std::vector<std::string>& names,
                                      const Captions& captions);

[[nodiscard]] std::string tallyHtml(const Tally& tally, int pupils);

// A pupil's sheet checked: each task's verdict.
[[nodiscard]] std::string checkedHtml(const Seat& seat,
                                      const std::array<Verdict, tasks.size()>& verdicts,
                                      const Captions& captions);

} // namespace zantovel::class_set::page

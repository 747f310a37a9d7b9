#pragma once

#include "construction/construction.h"
#include "runtime/form_companion.h"

#include <string>
#include <vector>

// The construction as the page shows it beside the window, as HTML and SVG: the drawing with
// its step control, the reading of R, the working, the explanation and the table of levels.
// Before any press (no construction) it stands in letters.
namespace zantovel::construction::page {

// The step that the page starts at, and goes back to: the first square counted.
inline constexpr int firstStep = 1;

// The ids of the elements whose contents change, and of the step control.
namespace ids {
inline constexpr std::string_view drawing = "construction-drawing";
inline constexpr std::string_view step = "construction-step";
inline constexpr std::string_view stepControl = "construction-step-control";
inline constexpr std::string_view stepSum = "construction-step-sum";
inline constexpr std::string_view stepLengths = "construction-step-lengths";
inline constexpr std::string_view reading = "construction-reading";
inline constexpr std::string_view edited = "construction-edited";
inline constexpr std::string_view informaticsEdited = "construction-informatics-edited";
inline constexpr std::string_view notes = "construction-notes";
inline constexpr std::string_view derivation = "construction-derivation";
inline constexpr std::string_view working = "construction-working";
inline constexpr std::string_view explanation = "construction-explanation";
inline constexpr std::string_view announcement = "construction-announcement";
inline constexpr std::string_view table = "construction-table";
inline constexpr std::string_view plot = "construction-plot";
inline constexpr std::string_view informatics = "construction-informatics";
} // namespace ids

// The construction as the page loads: the heading, the drawing in letters and the step control
// at the first step, with room for the texts, which textParts() fill in.
[[nodiscard]] std::string frameHtml();
// The parts with texts: the step's sum and lengths, the reading of R and its notes, the
// derivation, the working, the explanation, the table and the plot; the first n = step squares
// counted.
[[nodiscard]] std::vector<runtime::FormCompanion::Part> textParts(const Construction& construction,
                                                                  int step);
// The parts that follow the step alone: the drawing, the step's sum and lengths, the table and
// the plot.
[[nodiscard]] std::vector<runtime::FormCompanion::Part> stepParts(const Construction& construction,
                                                                  int step);
// The parts that follow an edit of the radius box: whether it still holds the text read, beside
// the reading and atop how the program holds R; heard once, as the note appears, where it was
// not shown before.
[[nodiscard]] std::vector<runtime::FormCompanion::Part>
editedParts(const Construction& construction, std::string_view radiusBoxText, bool noteShown);
// The parts that follow R too: all of them.
[[nodiscard]] std::vector<runtime::FormCompanion::Part> allParts(const Construction& construction,
                                                                 int step);

} // namespace zantovel::construction::page

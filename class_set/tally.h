#pragma once

#include "class_set/class_set.h"
#include "class_set/self_check.h"
#include "class_set/sheet_code.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The class's answers, pasted a line a sheet ("code; answer; answer; answer", or apart by tabs
// as a spreadsheet copies them): for each task, how many were right and how many made each
// mistake. Lines that are no sheet of this class are told, and counted nowhere.
namespace zantovel::class_set {

enum class LineProblem {
    notCodeAndAnswers,
    code,       // not a sheet's code: see the code's own problem
    otherClass, // a sheet of another class code or kind of R
    seatBeyond, // beyond the class's pupils
    twice,      // a sheet already counted
};

struct LineNote {
    int line = 0; // from 1
    LineProblem problem = LineProblem::notCodeAndAnswers;
    CodeProblem codeProblem = CodeProblem::empty;
    int seat = 0; // beyond the class, or counted twice
};

struct Tally {
    int sheets = 0;
    std::array<std::map<Verdict, int>, tasks.size()> verdicts{};
    std::vector<LineNote> notes{};
};

[[nodiscard]] Tally tallyOf(const ClassSet& set, std::string_view pasted);

} // namespace zantovel::class_set

#include "class_set/tally.h"

#include <algorithm>
#include <set>

namespace zantovel::class_set {

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find_first_of(separators);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

bool blank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

Tally tallyOf(const ClassSet& set, std::string_view pasted)
{
    Tally tally;
    const Settings& settings = set.settings();
    Draws draws(settings);
    std::set<int> counted;
    int number = 0;
    for (std::string_view line : split(pasted, "\n")) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (blank(line)) {
            continue;
        }
        const std::vector<std::string_view> fields = split(line, ";\t");
        if (fields.size() < 2 || fields.size() > tasks.size() + 1) {
            tally.notes.push_back({.line = number});
            continue;
        }
        const CodeReading reading = readSheetCode(fields.front());
        if (!reading.code) {
            tally.notes.push_back(
                {.line = number, .problem = LineProblem::code, .codeProblem = reading.problem});
            continue;
        }
        const SheetCode& code = *reading.code;
        if (code.classCode != settings.code || code.kind != settings.kind) {
            tally.notes.push_back({.line = number, .problem = LineProblem::otherClass});
            continue;
        }
        const int seat = seatOfSlot(code.slot);
        const Seat* const drawn = draws.at(code.slot);
        if (seat > settings.pupils || drawn == nullptr) {
            tally.notes.push_back(
                {.line = number, .problem = LineProblem::seatBeyond, .seat = seat});
            continue;
        }
        if (!counted.insert(seat).second) {
            tally.notes.push_back({.line = number, .problem = LineProblem::twice, .seat = seat});
            continue;
        }
        ++tally.sheets;
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            const std::string_view answer = task + 1 < fields.size() ? fields[task + 1] : "";
            ++tally.verdicts[task][judge(*drawn, tasks[task], answer, set.seats())];
        }
    }
    return tally;
}

} // namespace zantovel::class_set

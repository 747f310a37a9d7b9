#include "class_set/sheet_code.h"

#include "class_set/check_digit.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zantovel::class_set {

namespace {

// The second digit of the first group (the first is the generator's version): 1 for the first
// kind, and so on.
char kindDigit(RadiusKind kind)
{
    const auto at = std::find(radiusKinds.begin(), radiusKinds.end(), kind) - radiusKinds.begin();
    return static_cast<char>('1' + at);
}

std::string slotText(int slot)
{
    return (slot < 10 ? "0" : "") + std::to_string(slot);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Hyphen-minus, blank, and in UTF-8 the hyphen, the non-breaking hyphen, the en dash, the minus
// sign and the no-break space, which a pasted code may hold; and a point or a comma, which a
// phone's keypad for numbers has where it has no hyphen.
std::size_t separatorLength(std::string_view text)
{
    if (std::string_view("- \t.,").find(text.front()) != std::string_view::npos) {
        return 1;
    }
    for (const std::string_view separator :
         {"\u2010", "\u2011", "\u2013", "\u2212", "\u00A0", "\u202F"}) {
        if (text.starts_with(separator)) {
            return separator.size();
        }
    }
    return 0;
}

} // namespace

std::string textOf(const SheetCode& code)
{
    const std::string head = std::to_string(generatorVersion) + kindDigit(code.kind);
    const std::string slot = slotText(code.slot);
    const char check = *checkDigit(head + code.classCode + slot);
    return head + "-" + code.classCode + "-" + slot + "-" + check;
}

CodeReading readSheetCode(std::string_view text)
{
    std::vector<std::string> groups;
    bool apart = true;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = separatorLength(text.substr(at)); length != 0) {
            apart = true;
            at += length;
        } else if (isDigit(text[at])) {
            if (apart) {
                groups.emplace_back();
                apart = false;
            }
            groups.back() += text[at];
            ++at;
        } else {
            return {.problem = CodeProblem::notDigits};
        }
    }
    if (groups.empty()) {
        return {.problem = CodeProblem::empty};
    }
    if (groups.size() != 4 || groups[0].size() != 2 || groups[3].size() != 1 ||
        !isClassCode(groups[1]) || groups[2].size() < 2 || groups[2].size() > 3) {
        return {.problem = CodeProblem::groups};
    }
    if (!isChecked(groups[0] + groups[1] + groups[2] + groups[3])) {
        return {.problem = CodeProblem::checkDigit};
    }
    const char kind = groups[0][1];
    if (groups[0][0] != static_cast<char>('0' + generatorVersion) || kind < '1' ||
        kind > static_cast<char>('0' + radiusKinds.size())) {
        return {.problem = CodeProblem::version};
    }
    const int slot = std::stoi(groups[2]);
    if (slot < 1 || slotText(slot) != groups[2]) {
        return {.problem = CodeProblem::slot};
    }
    return {.code = SheetCode{.kind = radiusKinds[static_cast<std::size_t>(kind - '1')],
                              .classCode = groups[1],
                              .slot = slot}};
}

SheetCode sheetCodeOf(const Settings& settings, const Seat& seat)
{
    return {.kind = settings.kind, .classCode = settings.code, .slot = seat.slot};
}

} // namespace zantovel::class_set

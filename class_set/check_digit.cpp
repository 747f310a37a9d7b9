#include "class_set/check_digit.h"

#include <array>

namespace zantovel::class_set {

namespace {

// Row: the interim digit so far, column: the next digit.
constexpr std::array<std::array<char, 10>, 10> table = {{
    {0, 3, 1, 7, 5, 9, 8, 6, 4, 2},
    {7, 0, 9, 2, 1, 5, 4, 8, 6, 3},
    {4, 2, 0, 6, 8, 7, 1, 3, 5, 9},
    {1, 7, 5, 0, 9, 8, 3, 4, 2, 6},
    {6, 1, 2, 3, 0, 4, 5, 9, 7, 8},
    {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
    {5, 8, 6, 9, 7, 2, 0, 1, 3, 4},
    {8, 9, 4, 5, 3, 6, 2, 0, 1, 7},
    {9, 4, 3, 8, 6, 1, 7, 2, 0, 5},
    {2, 5, 8, 1, 4, 3, 6, 7, 9, 0},
}};

std::optional<int> interim(std::string_view digits)
{
    int at = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        at = table[static_cast<std::size_t>(at)][static_cast<std::size_t>(digit - '0')];
    }
    return at;
}

} // namespace

std::optional<char> checkDigit(std::string_view digits)
{
    const std::optional<int> at = interim(digits);
    if (!at) {
        return std::nullopt;
    }
    return static_cast<char>('0' + *at);
}

bool isChecked(std::string_view digits)
{
    const std::optional<int> at = interim(digits);
    return !digits.empty() && at && *at == 0;
}

} // namespace zantovel::class_set

#include "class_set/self_check.h"

#include "area_sum/area_sum.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <string>

namespace zantovel::class_set {

namespace {

Exact normalised(Exact number)
{
    while (number.places > 0 && number.units % 10 == 0) {
        number.units /= 10;
        --number.places;
    }
    return number;
}

// Blanks that may stand between groups of digits: the space, the no-break and the thin ones.
std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        bool blank = false;
        for (const std::string_view space : {" ", "\t", "\u00A0", "\u2009", "\u202F"}) {
            if (text.substr(at).starts_with(space)) {
                at += space.size();
                blank = true;
                break;
            }
        }
        if (!blank) {
            kept += text[at++];
        }
    }
    return kept;
}

// R with two neighbouring digits swapped, the point where it was: "3.47" gives "4.37", "3.74".
std::vector<std::string> swappedRadii(const std::string& text)
{
    std::vector<std::size_t> digits;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '.') {
            digits.push_back(at);
        }
    }
    std::vector<std::string> swapped;
    for (std::size_t at = 0; at + 1 < digits.size(); ++at) {
        std::string other = text;
        std::swap(other[digits[at]], other[digits[at + 1]]);
        if (other != text && other.front() != '0') {
            swapped.push_back(other);
        }
    }
    return swapped;
}

// What the answer reads as, for a task: its exact number, or the whole number it is.
struct Reading {
    bool read = false;
    std::optional<Exact> exact{};
    std::int64_t whole = 0;
};

Reading readFor(Task task, std::string_view answer)
{
    switch (task) {
    case Task::exact:
        if (const auto exact = readExact(answer)) {
            return {.read = true, .exact = exact};
        }
        return {};
    case Task::shown:
        if (const auto exact = readExact(answer); exact && exact->places == 0) {
            return {.read = true, .whole = exact->units};
        }
        return {};
    case Task::bits:
        if (const auto bits = readBits(answer)) {
            return {.read = true, .whole = static_cast<std::int32_t>(*bits)};
        }
        return {};
    }
    return {};
}

bool matches(const Reading& reading, Task task, const Seat& seat, Verdict verdict)
{
    if (task == Task::exact) {
        if (verdict == Verdict::otherRounding || verdict == Verdict::comma) {
            return false;
        }
        return *reading.exact == exactOf(seat.radiusText, verdict);
    }
    const std::optional<std::int64_t> number = shownFor(seat, verdict);
    return number && *number == reading.whole;
}

} // namespace

std::optional<std::int64_t> shownFor(const Seat& seat, Verdict verdict)
{
    switch (verdict) {
    case Verdict::right:
        return seat.answer;
    case Verdict::fourForgotten:
        return seat.mistakes.fourForgotten;
    case Verdict::fourTimesR:
        return seat.mistakes.fourTimesR;
    case Verdict::firstSquare:
        return seat.mistakes.firstSquare;
    case Verdict::diameter:
        return seat.mistakes.diameter;
    case Verdict::otherRounding:
        return seat.mistakes.otherRounding;
    case Verdict::comma:
        return seat.mistakes.comma;
    default:
        return std::nullopt;
    }
}

Exact exactOf(std::string_view radiusText, Verdict mistake)
{
    std::int64_t units = 0;
    int places = 0;
    bool afterPoint = false;
    for (const char c : radiusText) {
        if (c == '.') {
            afterPoint = true;
        } else {
            units = units * 10 + (c - '0');
            places += afterPoint ? 1 : 0;
        }
    }
    const Exact squared{units * units, 2 * places};
    switch (mistake) {
    case Verdict::fourForgotten:
        return normalised(squared);
    case Verdict::fourTimesR:
        return normalised({4 * units, places});
    case Verdict::firstSquare:
        return normalised({2 * squared.units, squared.places});
    case Verdict::diameter:
        return normalised({16 * squared.units, squared.places});
    default:
        return normalised({4 * squared.units, squared.places});
    }
}

std::optional<Exact> readExact(std::string_view answer)
{
    const std::string text = withoutBlanks(answer);
    Exact number;
    bool separator = false;
    int digits = 0;
    for (const char c : text) {
        if ((c == ',' || c == '.') && !separator && digits > 0) {
            separator = true;
        } else if (c >= '0' && c <= '9' && digits < 17) {
            number.units = number.units * 10 + (c - '0');
            number.places += separator ? 1 : 0;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || text.back() == ',' || text.back() == '.') {
        return std::nullopt;
    }
    return normalised(number);
}

std::optional<std::uint32_t> readBits(std::string_view answer)
{
    const std::string text = withoutBlanks(answer);
    if (text.size() != 32 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; })) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (const char c : text) {
        bits = (bits << 1U) | static_cast<std::uint32_t>(c - '0');
    }
    return bits;
}

std::string bitsOf(std::int32_t number)
{
    std::string bits;
    for (int bit = 31; bit >= 0; --bit) {
        bits += (static_cast<std::uint32_t>(number) >> static_cast<unsigned>(bit)) & 1U ? '1' : '0';
        if (bit % 8 == 0 && bit != 0) {
            bits += ' ';
        }
    }
    return bits;
}

std::string exactText(const Exact& number)
{
    const auto places = static_cast<std::size_t>(number.places);
    std::string digits = std::to_string(number.units);
    if (places == 0) {
        return digits;
    }
    if (digits.size() <= places) {
        digits = std::string(places - digits.size() + 1, '0') + digits;
    }
    const std::size_t whole = digits.size() - places;
    return digits.substr(0, whole) + "," + digits.substr(whole);
}

std::vector<Seat> classmatesOf(Draws& draws, int slot)
{
    std::vector<Seat> classmates;
    for (int other = 1; other <= mostPupils; ++other) {
        if (const Seat* const seat = draws.at(other); seat != nullptr && other != slot) {
            classmates.push_back(*seat);
        }
    }
    return classmates;
}

Verdict judge(const Seat& seat, Task task, std::string_view answer,
              const std::vector<Seat>& classmates)
{
    if (withoutBlanks(answer).empty()) {
        return Verdict::empty;
    }
    const Reading reading = readFor(task, answer);
    if (!reading.read) {
        return Verdict::unreadable;
    }
    if (matches(reading, task, seat, Verdict::right)) {
        return Verdict::right;
    }
    for (const Verdict mistake : mistakes) {
        if (matches(reading, task, seat, mistake)) {
            return mistake;
        }
    }
    std::vector<Seat> others = classmates;
    for (const std::string& swapped : swappedRadii(seat.radiusText)) {
        const ComputedAreaSum computed = computedAreaSum(runtime::leadingNumber(swapped));
        if (computed.whole) {
            others.push_back({.radiusText = swapped, .answer = computed.whole->value});
        }
    }
    const bool another = std::any_of(others.begin(), others.end(), [&](const Seat& other) {
        return matches(reading, task, other, Verdict::right);
    });
    return another ? Verdict::notTheirR : Verdict::wrong;
}

} // namespace zantovel::class_set

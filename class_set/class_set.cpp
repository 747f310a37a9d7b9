#include "class_set/class_set.h"

#include "area_sum/area_sum.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace zantovel::class_set {

namespace {

struct Pool {
    std::uint32_t low;
    std::uint32_t high;
};

// R as hundredths, tenths or itself.
Pool poolOf(RadiusKind kind)
{
    switch (kind) {
    case RadiusKind::twoDecimals:
        return {100, 999};
    case RadiusKind::oneDecimal:
        return {10, 99};
    case RadiusKind::whole:
        break;
    }
    return {10, 9999};
}

// "3.47", "3.4", "347": at most four characters, with a point, as the radius box takes them.
std::string textOf(RadiusKind kind, std::uint32_t value)
{
    std::string digits = std::to_string(value);
    if (kind != RadiusKind::whole) {
        digits.insert(1, ".");
    }
    return digits;
}

// What the area box shows for a sum, as the program makes it whole.
std::optional<std::int64_t> shown(double sum)
{
    const std::optional<runtime::RoundedWhole> whole = wholeNumberOf(sum);
    return whole ? std::optional<std::int64_t>(whole->value) : std::nullopt;
}

bool contains(const std::vector<std::int64_t>& numbers, std::int64_t number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

std::optional<Seat> seatOf(RadiusKind kind, const std::string& text)
{
    const double radius = runtime::leadingNumber(text);
    const ComputedAreaSum computed = computedAreaSum(radius);
    if (!computed.whole) {
        return std::nullopt;
    }
    const bool decimals = kind != RadiusKind::whole;
    if (decimals && computed.whole->rounding == runtime::Rounding::none) {
        return std::nullopt;
    }
    const auto squared = shown(radius * radius);
    const auto fourTimes = shown(4 * radius);
    const auto first = shown(2 * radius * radius);
    const auto diameter = shown(16 * radius * radius);
    if (!squared || !fourTimes || !first || !diameter) {
        return std::nullopt;
    }
    Seat seat{.radiusText = text,
              .answer = computed.whole->value,
              .mistakes = {.fourForgotten = *squared,
                           .fourTimesR = *fourTimes,
                           .firstSquare = *first,
                           .diameter = *diameter}};
    if (decimals) {
        const std::int64_t answer = seat.answer;
        seat.mistakes.otherRounding = computed.product < answer ? answer - 1 : answer + 1;
        std::string comma = text;
        std::replace(comma.begin(), comma.end(), '.', ',');
        seat.mistakes.comma = shown(computedAreaSum(runtime::leadingNumber(comma)).product);
    }
    std::vector<std::int64_t> numbers = seat.mistakes.all();
    numbers.push_back(seat.answer);
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
        return std::nullopt;
    }
    return seat;
}

std::uint32_t Generator::next() noexcept
{
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 32U);
}

std::uint32_t Generator::below(std::uint32_t bound) noexcept
{
    // 2³² mod bound: the draws below it are those the last, short round would favour.
    const std::uint32_t short_ = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t draw = next();
        if (draw >= short_) {
            return draw % bound;
        }
    }
}

std::vector<std::int64_t> Mistakes::all() const
{
    std::vector<std::int64_t> numbers = {fourForgotten, fourTimesR, firstSquare, diameter};
    for (const std::optional<std::int64_t>& number : {otherRounding, comma}) {
        if (number) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::uint64_t seedOf(const Settings& settings)
{
    return fnv1a(std::to_string(generatorVersion) + ":" +
                 std::to_string(static_cast<int>(settings.kind)) + ":" + settings.code);
}

std::string fingerprintOf(const ClassSet& set)
{
    std::string key = std::to_string(seedOf(set.settings()));
    for (const Seat& seat : set.seats()) {
        key += ":" + std::to_string(seat.slot) + "=" + seat.radiusText;
    }
    const std::string digits = std::to_string(fnv1a(key) % 1000000 + 1000000);
    return digits.substr(1);
}

bool isClassCode(std::string_view code)
{
    return !code.empty() && code.size() <= longestClassCode &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Draws::Draws(const Settings& settings)
    : kind_(settings.kind), generator_(seedOf(settings)),
      drawn_(poolOf(settings.kind).high - poolOf(settings.kind).low + 1, false)
{
}

const Seat* Draws::at(int slot)
{
    if (slot < 1) {
        return nullptr;
    }
    const Pool pool = poolOf(kind_);
    while (taken_.size() < static_cast<std::size_t>(slot) && drawnCount_ < drawn_.size()) {
        const std::uint32_t offset = generator_.below(static_cast<std::uint32_t>(drawn_.size()));
        if (drawn_[offset]) {
            continue;
        }
        drawn_[offset] = true;
        ++drawnCount_;
        std::optional<Seat> candidate = seatOf(kind_, textOf(kind_, pool.low + offset));
        if (!candidate || contains(answers_, candidate->answer) ||
            contains(mistakes_, candidate->answer)) {
            continue;
        }
        const std::vector<std::int64_t> own = candidate->mistakes.all();
        if (std::any_of(own.begin(), own.end(),
                        [&](std::int64_t number) { return contains(answers_, number); })) {
            continue;
        }
        candidate->slot = static_cast<int>(taken_.size()) + 1;
        answers_.push_back(candidate->answer);
        mistakes_.insert(mistakes_.end(), own.begin(), own.end());
        taken_.push_back(*candidate);
    }
    return taken_.size() >= static_cast<std::size_t>(slot)
               ? &taken_[static_cast<std::size_t>(slot - 1)]
               : nullptr;
}

std::optional<ClassSet> ClassSet::of(const Settings& settings)
{
    if (!isClassCode(settings.code) || settings.pupils < fewestPupils ||
        settings.pupils > mostPupils) {
        return std::nullopt;
    }
    return ClassSet(settings);
}

ClassSet::ClassSet(const Settings& settings) : settings_(settings), draws_(settings)
{
    for (int seat = 1; seat <= settings.pupils; ++seat) {
        const Seat* const drawn = draws_.at(seat);
        if (drawn == nullptr) {
            break;
        }
        seats_.push_back(*drawn);
    }
}

bool ClassSet::reroll(int seat)
{
    if (seat < 1 || static_cast<std::size_t>(seat) > seats_.size()) {
        return false;
    }
    Seat& rerolled = seats_[static_cast<std::size_t>(seat - 1)];
    const Seat* const next = draws_.at(rerolled.slot + mostPupils);
    if (next == nullptr) {
        return false;
    }
    rerolled = *next;
    return true;
}

} // namespace zantovel::class_set

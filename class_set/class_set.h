#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class set: every pupil their own R, drawn from a class code by a generator of our own, so
// that the same code and settings give the same sheets on any device; each R's right answer and
// the numbers its typical mistakes give, none of them another pupil's right answer. Plain C++,
// which the page and the native tests both run.
namespace zantovel::class_set {

// Which R the teacher asks for.
enum class RadiusKind {
    twoDecimals, // 1.00–9.99
    oneDecimal,  // 1.0–9.9
    whole,       // 10–9999, whose sums fill many of the 32 bits
};

// Every kind, in the order that the sheets' codes and the teacher's choice number them.
inline constexpr std::array<RadiusKind, 3> radiusKinds = {
    RadiusKind::twoDecimals, RadiusKind::oneDecimal, RadiusKind::whole};

inline constexpr int fewestPupils = 1;
inline constexpr int mostPupils = 40;
inline constexpr int defaultPupils = 26;

// The generator's version, part of every class code's seed: a later generator gives a later
// version's codes their own sheets and an earlier code its old ones.
inline constexpr std::uint32_t generatorVersion = 1;

// A 64-bit linear congruential generator: x ← x · 6364136223846793005 + 1442695040888963407
// (mod 2⁶⁴), each draw the top 32 bits of the new x. Written down here to the integer, so that
// it gives the same numbers wherever it runs.
class Generator {
public:
    explicit Generator(std::uint64_t seed) noexcept : state_(seed) {}

    std::uint32_t next() noexcept;
    // A draw below the bound, each value as likely: draws at and above the largest multiple of
    // the bound are drawn again.
    std::uint32_t below(std::uint32_t bound) noexcept;

private:
    std::uint64_t state_;
};

// The numbers, as the area box shows them, that a pupil's typical mistakes give.
// None where the mistake cannot be made: no rounding to get wrong, or no comma, for a whole R.
struct Mistakes {
    std::int64_t fourForgotten = 0;              // R²
    std::int64_t fourTimesR = 0;                 // 4 · R
    std::int64_t firstSquare = 0;                // 2 · R², the first square only
    std::int64_t diameter = 0;                   // 16 · R², the diameter taken for R
    std::optional<std::int64_t> otherRounding{}; // rounded the other way
    std::optional<std::int64_t> comma{}; // what the program reads with a comma for the point

    [[nodiscard]] std::vector<std::int64_t> all() const;
};

// A sheet's place in its class's draws, from 1: seats 1–40 take the first forty suitable R in
// the order drawn, each seat's first reroll its slot forty on, the next forty further, so that
// a sheet's code, which holds its slot, gives its R alone.
[[nodiscard]] constexpr int seatOfSlot(int slot) noexcept
{
    return (slot - 1) % mostPupils + 1;
}
[[nodiscard]] constexpr int slotOf(int seat, int rerolls) noexcept
{
    return rerolls * mostPupils + seat;
}

struct Seat {
    int slot = 0;             // from 1
    std::string radiusText{}; // as it must be typed, with a point
    std::int32_t answer = 0;  // what the area box shows
    Mistakes mistakes{};

    [[nodiscard]] int seat() const noexcept { return seatOfSlot(slot); }
};

struct Settings {
    std::string code{}; // the class code, digits only
    RadiusKind kind = RadiusKind::twoDecimals;
    int pupils = defaultPupils;
};

// A class code's suitable R, in the order its generator draws them without replacement, each
// one's answer and mistakes apart from every earlier one's answer, and its answer from their
// mistakes.
class Draws {
public:
    // Its code's and kind's; the count of pupils plays no part.
    explicit Draws(const Settings& settings);

    // None where the pool holds no more.
    [[nodiscard]] const Seat* at(int slot);

private:
    RadiusKind kind_;
    Generator generator_;
    std::vector<bool> drawn_; // every value of the pool drawn so far, taken or not
    std::size_t drawnCount_ = 0;
    std::vector<Seat> taken_;
    std::vector<std::int64_t> answers_;
    std::vector<std::int64_t> mistakes_;
};

// A class's seats: seat N + 1 only extends seats 1…N, and a reroll gives one seat the next
// suitable R and leaves the others.
class ClassSet {
public:
    // None where the code is empty, longer than a code may be or holds anything but digits, or
    // the count of pupils is out of bounds. Fewer seats than pupils where the pool has no more
    // suitable R.
    [[nodiscard]] static std::optional<ClassSet> of(const Settings& settings);

    [[nodiscard]] const Settings& settings() const noexcept { return settings_; }
    [[nodiscard]] const std::vector<Seat>& seats() const noexcept { return seats_; }
    // False where no suitable R is left for it.
    bool reroll(int seat);

private:
    explicit ClassSet(const Settings& settings);

    Settings settings_;
    Draws draws_;
    std::vector<Seat> seats_;
};

inline constexpr std::size_t longestClassCode = 8;

// Whether a text is a class code: one to eight digits.
[[nodiscard]] bool isClassCode(std::string_view code);

// The seat for a radius text, if it is one a pupil can be given: its sum needs its rounding
// where R has decimals, and its mistakes give numbers apart from the right one and each other.
// Its slot 0.
[[nodiscard]] std::optional<Seat> seatOf(RadiusKind kind, const std::string& radiusText);

// Six digits of the whole set, on every sheet and on the key: a sheet from another set shows.
[[nodiscard]] std::string fingerprintOf(const ClassSet& set);

// The seed of a code with its settings: the code's digits, its kind and the generator's version.
[[nodiscard]] std::uint64_t seedOf(const Settings& settings);

} // namespace zantovel::class_set

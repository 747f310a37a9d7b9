// libFuzzer target for the area sum: properties that every radius text must keep.

#include "area_sum/area_sum.h"
#include "runtime/error.h"
#include "runtime/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The area text, or nothing for the overflow error; any other exception escapes and is a
// finding.
std::optional<std::string> areaOf(std::string_view radius)
{
    try {
        return zantovel::areaSum(radius);
    } catch (const zantovel::runtime::Error& error) {
        if (error.number() != 6) {
            throw;
        }
        return std::nullopt;
    }
}

[[noreturn]] void fail(const char* property, std::string_view input)
{
    std::fprintf(stderr, "%s does not hold for \"%.*s\"\n", property,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

bool isCanonicalWholeNumber(const std::string& text)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// Made only of the characters a number is written with, and starting without a blank, a
// text means the same to strtod in the "C" locale, which this process keeps, as it does to
// the runtime: a correctly rounded reference for the conversion's own fast path.
void checkAgainstStrtod(std::string_view input)
{
    for (const char c : input) {
        if (!isNumberCharacter(c)) {
            return;
        }
    }
    const std::string text(input);
    errno = 0;
    const double expected = std::strtod(text.c_str(), nullptr);
    const bool overflows = errno == ERANGE && std::isinf(expected);
    try {
        const double actual = zantovel::runtime::leadingNumber(text);
        if (overflows || actual != expected) {
            fail("agreement with strtod", input);
        }
    } catch (const zantovel::runtime::Error&) {
        if (!overflows) {
            fail("agreement with strtod on overflow", input);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> area = areaOf(input);

    if (area && !isCanonicalWholeNumber(*area)) {
        fail("a canonical whole number", input);
    }
    if (areaOf(std::string(input) + "z") != area) {
        fail("a trailing non-number character changing nothing", input);
    }
    if (areaOf("  \t" + std::string(input)) != area) {
        fail("leading blanks changing nothing", input);
    }
    if (!input.empty() && input.front() >= '0' && input.front() <= '9' &&
        areaOf("-" + std::string(input)) != area) {
        fail("a minus sign changing nothing", input);
    }
    checkAgainstStrtod(input);
    return 0;
}

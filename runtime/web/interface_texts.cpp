/*
 * Picks the text of the error report's button by comparing the main part of a language tag with a
 * small table, falling back to English.
 */
#include "runtime/web/interface_texts.h"

#include <algorithm>
#include <iterator>

namespace zantovel::runtime::web {

namespace {

struct Translation {
    std::string_view language;
    std::string_view ok;
};

constexpr Translation translations[] = {
    {"bg", "Добре"},
};

constexpr std::string_view englishOk = "OK";

// "bg-BG" is Bulgarian as "bg" is.
std::string_view primaryLanguage(std::string_view tag) noexcept
{
    // Without a separator find_first_of gives npos, and substr then keeps the whole tag; an empty
    // tag stays empty.
    return tag.substr(0, tag.find_first_of("-_"));
}

} // namespace

std::string_view okButtonText(std::string_view language) noexcept
{
    const std::string_view primary = primaryLanguage(language);
    // The comparison is case-sensitive, so "BG" gets the English text.
    const auto found =
        std::find_if(std::begin(translations), std::end(translations),
                     [primary](const Translation& t) { return t.language == primary; });
    return found == std::end(translations) ? englishOk : found->ok;
}

} // namespace zantovel::runtime::web

/*
 * Replaces the characters that HTML would read as markup with references, through one routine that
 * serves both element content and attribute values.
 */
#include "runtime/html.h"

namespace zantovel::runtime::html {

namespace {

std::string escaped(std::string_view text, bool inAttribute)
{
    std::string result;
    result.reserve(text.size());
    // One pass, so the ampersand of a new reference is not escaped again: < gives &lt;, not
    // &amp;lt;.
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += inAttribute ? "&quot;" : "\"";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

} // namespace

std::string escapedText(std::string_view text)
{
    return escaped(text, false);
}

std::string escapedAttribute(std::string_view text)
{
    return escaped(text, true);
}

} // namespace zantovel::runtime::html

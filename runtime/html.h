#pragma once

#include <string>
#include <string_view>

// Texts put into HTML as the text they are, never as markup.
namespace zantovel::runtime::html {

// For an element's content: &, < and > as references.
[[nodiscard]] std::string escapedText(std::string_view text);
// For an attribute's value in double quotes: " too.
[[nodiscard]] std::string escapedAttribute(std::string_view text);

} // namespace zantovel::runtime::html

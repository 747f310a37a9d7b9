#pragma once

#include <string_view>

namespace zantovel::runtime::web {

// The error report's button in the interface's language (a language tag such as "bg" or
// "bg-BG"), where the page knows that language, and in English elsewhere. The desktop
// platforms take theirs from the toolkit's own translations; a page has none.
[[nodiscard]] std::string_view okButtonText(std::string_view language) noexcept;

} // namespace zantovel::runtime::web

#pragma once

#include "runtime/form_description.h"
#include "runtime/win32/gdi.h"

#include <windows.h>

#include <string_view>

namespace zantovel::runtime::win32 {

[[nodiscard]] COLORREF toColorRef(Colour colour);

// The character set of the fonts that show the given language's script.
[[nodiscard]] int characterSetFor(std::string_view language);

// The window's font with an em of the given pixels.
[[nodiscard]] Font createFont(const runtime::Font& font, int characterSet, int pixels);

// A button that shows its own colour: its face, a raised edge that sinks while it is pressed,
// its text, and the focus mark while it has the focus.
void drawColouredButton(const DRAWITEMSTRUCT& item, std::wstring_view text, HBRUSH face,
                        HFONT font);

} // namespace zantovel::runtime::win32

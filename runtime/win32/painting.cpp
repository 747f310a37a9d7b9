/*
 * Supplies the window's drawing: colours and fonts converted from the project's description to
 * GDI's terms, and the painting of buttons that have a colour of their own. The font made here
 * belongs to the caller, while the button painter only borrows its brush and font.
 */
#include "runtime/win32/painting.h"

#include "runtime/win32/wide_text.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>

namespace zantovel::runtime::win32 {

COLORREF toColorRef(Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

int characterSetFor(std::string_view language)
{
    constexpr std::array cyrillic = {"bg", "be", "mk", "ru", "sr", "uk"};
    // Compares whole codes by content, so "ru" matches but "ru-RU" gets the default character set.
    const bool isCyrillic = std::find(cyrillic.begin(), cyrillic.end(), language) != cyrillic.end();
    return isCyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET;
}

Font createFont(const runtime::Font& font, int characterSet, int pixels)
{
    LOGFONTW description{};
    description.lfHeight = -pixels; // the em, not the cell
    description.lfWeight = font.weight;
    description.lfCharSet = static_cast<BYTE>(characterSet);
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = toWide(font.family);
    // Copies at most 31 characters; the zeroed structure supplies the terminator when a longer
    // name is cut.
    std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&description));
}

void drawColouredButton(const DRAWITEMSTRUCT& item, std::wstring_view text, HBRUSH face, HFONT font)
{
    HDC const dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &rect, face != nullptr ? face : GetSysColorBrush(COLOR_BTNFACE));
    // BF_ADJUST shrinks rect to the area inside the edge, which the text and focus mark below rely
    // on.
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);

    // Puts the old font back on return, so the caller's font is not left selected in the device
    // context.
    const ScopedSelection selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(
        dc, GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT textRect = rect;
    if (pressed) {
        // The text moves one pixel right and down with the sunken face.
        OffsetRect(&textRect, 1, 1);
    }
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &textRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = rect;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

} // namespace zantovel::runtime::win32

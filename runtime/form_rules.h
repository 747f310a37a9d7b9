#pragma once

#include "runtime/form_description.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What each control of a window is, shows and where it goes, decided once for every platform.
namespace zantovel::runtime {

struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The place and the size, each to its nearest pixel.
[[nodiscard]] PixelRect pixelRect(const TwipRect& bounds, int dotsPerInch);

// The window at a density: its client area, every control's place and the font's height.
struct Layout {
    struct Place {
        ControlId id;
        PixelRect bounds;
    };

    int dotsPerInch = 0;
    PixelSize client{};
    std::vector<Place> controls{}; // in the order of creation
    int fontPixels = 0;            // the font's height, its em, in pixels
};

[[nodiscard]] Layout layoutAt(const FormDescription& form, int dotsPerInch);

// Where a window of the given outer size opens: in the middle of the screen's work area.
[[nodiscard]] PixelPoint centredIn(const PixelRect& workArea, PixelSize frame) noexcept;

[[nodiscard]] constexpr bool isSingleLineTextBox(const ControlDescription& control) noexcept
{
    return control.kind == ControlKind::textBox && !control.multiLine;
}

[[nodiscard]] constexpr bool isMultiLineTextBox(const ControlDescription& control) noexcept
{
    return control.kind == ControlKind::textBox && control.multiLine;
}

[[nodiscard]] const ControlDescription* findControl(std::span<const ControlDescription> controls,
                                                    const ControlId& id) noexcept;

// The label that names the control, or null.
[[nodiscard]] const ControlDescription* namingLabel(std::span<const ControlDescription> controls,
                                                    const ControlId& id) noexcept;

// The name that the platform gives the control for screen readers: the caption of the label
// that names it, as it stands, or else the name that the control's description gives it.
// None for a label: every platform's screen readers read a label as its text.
[[nodiscard]] std::string_view accessibleName(std::span<const ControlDescription> controls,
                                              const ControlDescription& control) noexcept;

// The control's caption as a text quotes it: a label's without the colon that ends it.
[[nodiscard]] std::string_view quotedCaption(std::span<const ControlDescription> controls,
                                             const ControlId& id) noexcept;

// The lines of a text are stored with CR LF between them; this gives them the platform's.
[[nodiscard]] std::string withLineEnds(std::string_view stored, std::string_view lineEnd);

} // namespace zantovel::runtime

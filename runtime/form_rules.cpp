/*
 * Turns a window's design measures into pixels at a given density, and answers lookups over its
 * controls by id and by naming label. The lookups scan the caller's span in order, take the first
 * match and return a pointer into it, so a result lasts as long as that array. The names and
 * captions built on them are views of the description's own text.
 */
#include "runtime/form_rules.h"

#include "runtime/twips.h"

#include <algorithm>

namespace zantovel::runtime {

PixelRect pixelRect(const TwipRect& bounds, int dotsPerInch)
{
    // Each value is rounded alone, so a right edge can fall a pixel short of its own rounding: at
    // 96 dpi a left of 7 and a width of 7 twips both give 0, though 14 twips give 1.
    return {twipsToPixels(bounds.left, dotsPerInch), twipsToPixels(bounds.top, dotsPerInch),
            twipsToPixels(bounds.width, dotsPerInch), twipsToPixels(bounds.height, dotsPerInch)};
}

Layout layoutAt(const FormDescription& form, int dotsPerInch)
{
    Layout layout{.dotsPerInch = dotsPerInch,
                  .client = {twipsToPixels(form.window.clientWidth, dotsPerInch),
                             twipsToPixels(form.window.clientHeight, dotsPerInch)},
                  .fontPixels = pointsToPixels(form.window.font.pointSize, dotsPerInch)};
    layout.controls.reserve(form.controls.size());
    for (const ControlDescription& control : form.controls) {
        layout.controls.push_back({control.id, pixelRect(control.bounds, dotsPerInch)});
    }
    return layout;
}

PixelPoint centredIn(const PixelRect& workArea, PixelSize frame) noexcept
{
    // The halving drops fractions toward zero, and a frame wider than the area hangs over on both
    // sides: 400 less 467 gives -33.
    return {workArea.left + (workArea.width - frame.width) / 2,
            workArea.top + (workArea.height - frame.height) / 2};
}

const ControlDescription* findControl(std::span<const ControlDescription> controls,
                                      const ControlId& id) noexcept
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&id](const ControlDescription& c) { return c.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

const ControlDescription* namingLabel(std::span<const ControlDescription> controls,
                                      const ControlId& id) noexcept
{
    const auto found =
        std::find_if(controls.begin(), controls.end(), [&id](const ControlDescription& c) {
            // A label with no buddy holds an empty optional, which equals no id, so it never
            // matches.
            return c.kind == ControlKind::label && c.buddy == id;
        });
    return found == controls.end() ? nullptr : &*found;
}

std::string_view accessibleName(std::span<const ControlDescription> controls,
                                const ControlDescription& control) noexcept
{
    if (control.kind == ControlKind::label) {
        return {};
    }
    if (const ControlDescription* const label = namingLabel(controls, control.id)) {
        return label->text;
    }
    return control.accessibleName;
}

std::string_view quotedCaption(std::span<const ControlDescription> controls,
                               const ControlId& id) noexcept
{
    const ControlDescription* const control = findControl(controls, id);
    if (control == nullptr) {
        return {};
    }
    std::string_view caption = control->text;
    // One colon at most goes, and a button's text keeps its own.
    if (control->kind == ControlKind::label && caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return caption;
}

std::string withLineEnds(std::string_view stored, std::string_view lineEnd)
{
    constexpr std::string_view storedEnd = "\r\n";
    std::string text;
    text.reserve(stored.size());
    for (std::size_t at = 0; at < stored.size();) {
        const std::size_t end = stored.find(storedEnd, at);
        if (end == std::string_view::npos) {
            text.append(stored.substr(at));
            break;
        }
        text.append(stored.substr(at, end - at)).append(lineEnd);
        // After a final line end this equals the size, and the loop stops.
        at = end + storedEnd.size();
    }
    return text;
}

} // namespace zantovel::runtime

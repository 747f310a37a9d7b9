#pragma once

#include "runtime/form_description.h"

#include <functional>
#include <span>
#include <vector>

namespace zantovel::runtime {

// Labels never take the keyboard focus; every other control does while it is visible.
[[nodiscard]] constexpr bool takesFocus(const ControlDescription& control) noexcept
{
    return control.kind != ControlKind::label;
}

// Every control by rising tab place, labels among them; among equal places, the one created
// first comes first.
[[nodiscard]] std::vector<const ControlDescription*>
inTabOrder(std::span<const ControlDescription> controls);

// What Tab does past either end of the chain: a window of its own wraps around; one that
// stands among other controls, as a page's does, leaves the focus to them.
enum class ChainEnds { wrap, leave };

// The controls that Tab visits, in tab order. Hidden controls are in the chain: moving along
// it passes over them.
class TabChain {
public:
    using IsVisible = std::function<bool(const ControlId&)>;

    explicit TabChain(std::span<const ControlDescription> controls);

    [[nodiscard]] const std::vector<ControlId>& controls() const noexcept { return chain_; }

    // Where the focus goes when the window opens: the first visible control in the chain.
    [[nodiscard]] const ControlId* first(const IsVisible& isVisible) const;

    // The visible control after (or before) the given one: past the chain's end, where it
    // wraps, the first visible one again, and the given one itself when no other is visible;
    // null where it leaves, and null when none is visible; the first visible one when the
    // given one is not in the chain.
    [[nodiscard]] const ControlId* next(const ControlId& current, bool forward,
                                        const IsVisible& isVisible,
                                        ChainEnds ends = ChainEnds::wrap) const;

private:
    std::vector<ControlId> chain_;
};

} // namespace zantovel::runtime

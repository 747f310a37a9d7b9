/*
 * Orders a form's controls for Tab and finds the focus's next stop. The chain is built once from
 * the sorted controls and holds their ids, while visibility is asked through the caller's
 * predicate on each move, so hiding or showing a control needs no rebuild.
 */
#include "runtime/tab_order.h"

#include <algorithm>
#include <cstddef>

namespace zantovel::runtime {

std::vector<const ControlDescription*> inTabOrder(std::span<const ControlDescription> controls)
{
    // These pointers lead into the caller's span, whose controls must outlive them.
    std::vector<const ControlDescription*> ordered;
    ordered.reserve(controls.size());
    for (const ControlDescription& control : controls) {
        ordered.push_back(&control);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    return ordered;
}

TabChain::TabChain(std::span<const ControlDescription> controls)
{
    for (const ControlDescription* control : inTabOrder(controls)) {
        if (takesFocus(*control)) {
            chain_.push_back(control->id);
        }
    }
}

const ControlId* TabChain::first(const IsVisible& isVisible) const
{
    const auto found = std::find_if(chain_.begin(), chain_.end(), isVisible);
    // The pointer leads into the chain itself, so it is good for as long as the chain is.
    return found == chain_.end() ? nullptr : &*found;
}

const ControlId* TabChain::next(const ControlId& current, bool forward, const IsVisible& isVisible,
                                ChainEnds ends) const
{
    const auto at = std::find(chain_.begin(), chain_.end(), current);
    if (at == chain_.end()) {
        return first(isVisible);
    }
    const std::size_t size = chain_.size();
    const auto start = static_cast<std::size_t>(at - chain_.begin());
    // Where the chain leaves at its ends, only the controls on the near side of the end count.
    const std::size_t steps = ends == ChainEnds::wrap ? size : (forward ? size - 1 - start : start);
    for (std::size_t step = 1; step <= steps; ++step) {
        // Adding size before subtracting keeps the unsigned index from falling below zero: from 0
        // of 4, one step back is (0 + 4 - 1) % 4 = 3.
        const std::size_t i = forward ? (start + step) % size : (start + size - step) % size;
        if (isVisible(chain_[i])) {
            return &chain_[i];
        }
    }
    return nullptr;
}

} // namespace zantovel::runtime

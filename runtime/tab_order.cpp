#include "runtime/tab_order.h"

#include <algorithm>
#include <cstddef>

namespace zantovel::runtime {

TabChain::TabChain(std::span<const ControlDescription> controls)
{
    std::vector<const ControlDescription*> ordered;
    for (const ControlDescription& control : controls) {
        if (takesFocus(control)) {
            ordered.push_back(&control);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    chain_.reserve(ordered.size());
    for (const ControlDescription* control : ordered) {
        chain_.push_back(control->id);
    }
}

const ControlId* TabChain::first(const IsVisible& isVisible) const
{
    const auto found = std::find_if(chain_.begin(), chain_.end(), isVisible);
    return found == chain_.end() ? nullptr : &*found;
}

const ControlId* TabChain::next(const ControlId& current, bool forward,
                                const IsVisible& isVisible) const
{
    const auto at = std::find(chain_.begin(), chain_.end(), current);
    if (at == chain_.end()) {
        return first(isVisible);
    }
    const std::size_t size = chain_.size();
    const auto start = static_cast<std::size_t>(at - chain_.begin());
    for (std::size_t step = 1; step <= size; ++step) {
        const std::size_t i = forward ? (start + step) % size : (start + size - step) % size;
        if (isVisible(chain_[i])) {
            return &chain_[i];
        }
    }
    return nullptr;
}

} // namespace zantovel::runtime

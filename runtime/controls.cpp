/*
 * Looks up text boxes in two steps: by array name, then by index.
 */
#include "runtime/controls.h"

#include "runtime/error.h"

#include <algorithm>

namespace zantovel::runtime {

// Matches the stored index, not the position, so an array may have gaps.
TextBox& TextBoxArray::element(std::int16_t index) const
{
    const auto found =
        std::find_if(elements_.begin(), elements_.end(),
                     [index](const Element& element) { return element.index == index; });
    if (found == elements_.end()) {
        throw missingElementError(index);
    }
    return *found->box;
}

// An unknown name gives an empty array, whose element() throws for each index.
TextBoxArray Controls::textBoxArray(std::string_view name) const
{
    std::vector<TextBoxArray::Element> elements;
    for (const Entry& entry : entries_) {
        if (entry.id.name == name && entry.textBox != nullptr) {
            elements.push_back({entry.id.index, entry.textBox});
        }
    }
    return TextBoxArray(std::move(elements));
}

} // namespace zantovel::runtime

#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zantovel::runtime {

// The name that a control goes by outside the handlers: its array's name and its index, as in
// "Text2-1". Qt's object names, the page's element ids and the tests use it.
[[nodiscard]] std::string controlName(const ControlId& id);

// A window's controls as a platform made them: each description beside the platform's own
// handle for it (a widget, a window handle, an element id) and, for a single-line text box,
// the handlers' view of it. Kept in the order of creation.
template <class Handle> class ControlTable {
public:
    struct Entry {
        const ControlDescription* description;
        Handle handle;
        std::unique_ptr<TextBox> textBox; // for single-line boxes alone
    };

    void add(const ControlDescription& description, Handle handle,
             std::unique_ptr<TextBox> textBox = nullptr)
    {
        entries_.push_back({&description, std::move(handle), std::move(textBox)});
    }
    void reserve(std::size_t count) { entries_.reserve(count); }

    [[nodiscard]] const Entry* find(const ControlId& id) const noexcept
    {
        return findIf([&id](const Entry& entry) { return entry.description->id == id; });
    }
    [[nodiscard]] const Entry* find(const Handle& handle) const noexcept
    {
        return findIf([&handle](const Entry& entry) { return entry.handle == handle; });
    }
    // The id of the control with that handle, or null.
    [[nodiscard]] const ControlId* idOf(const Handle& handle) const noexcept
    {
        const Entry* const entry = find(handle);
        return entry == nullptr ? nullptr : &entry->description->id;
    }
    // The handle, or a default one (a null pointer, an empty id) where the window has no such
    // control.
    [[nodiscard]] Handle handle(const ControlId& id) const
    {
        const Entry* const entry = find(id);
        return entry == nullptr ? Handle{} : entry->handle;
    }
    [[nodiscard]] TextBox& textBox(const ControlId& id) const
    {
        const Entry* const entry = find(id);
        if (entry == nullptr || entry->textBox == nullptr) {
            throw std::logic_error("no single-line box was made for the control");
        }
        return *entry->textBox;
    }

    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }

private:
    template <class Predicate> const Entry* findIf(Predicate predicate) const noexcept
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(), predicate);
        return found == entries_.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries_;
};

} // namespace zantovel::runtime

#pragma once

#include "runtime/form_description.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zantovel::runtime {

// A single-line text box, as the handlers see it: texts in UTF-8. Each platform makes its
// own; it lives as long as its window.
class TextBox {
public:
    virtual ~TextBox() = default;

    [[nodiscard]] virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    // How many characters the user may type or paste.
    virtual void setMaxLength(int characters) = 0;

protected:
    TextBox() = default;
    TextBox(const TextBox&) = default;
    TextBox& operator=(const TextBox&) = default;
};

// The single-line text boxes that share one name.
class TextBoxArray {
public:
    struct Element {
        std::int16_t index;
        TextBox* box;
    };

    explicit TextBoxArray(std::vector<Element> elements) : elements_(std::move(elements)) {}

    // Throws the runtime error for a missing element when the index has none.
    [[nodiscard]] TextBox& element(std::int16_t index) const;

private:
    std::vector<Element> elements_;
};

// A window's controls, looked up by name the way the handlers name them.
class Controls {
public:
    struct Entry {
        ControlId id;
        TextBox* textBox; // null for every control that is no single-line text box
    };

    explicit Controls(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    [[nodiscard]] TextBoxArray textBoxArray(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

} // namespace zantovel::runtime

#pragma once

#include "runtime/form_description.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace zantovel::runtime {

// A single-line text box, as the handlers see it: texts in UTF-8. Valid while its window is.
class TextBox {
public:
    explicit TextBox(QLineEdit& box) : box_(&box) {}

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text);
    // How many characters the user may type or paste.
    void setMaxLength(int characters);

private:
    QLineEdit* box_;
};

// The single-line text boxes that share one name.
class TextBoxArray {
public:
    struct Element {
        std::int16_t index;
        QLineEdit* box;
    };

    explicit TextBoxArray(std::vector<Element> elements) : elements_(std::move(elements)) {}

    // Throws the runtime error for a missing element when the index has none.
    [[nodiscard]] TextBox element(std::int16_t index) const;

private:
    std::vector<Element> elements_;
};

// A window's controls, looked up by name the way the handlers name them.
class Controls {
public:
    struct Entry {
        ControlId id;
        QWidget* widget;
    };

    explicit Controls(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    [[nodiscard]] TextBoxArray textBoxArray(std::string_view name) const;
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace zantovel::runtime

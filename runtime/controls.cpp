#include "runtime/controls.h"

#include "runtime/error.h"
#include "runtime/qt_text.h"

#include <QLineEdit>

#include <algorithm>

namespace zantovel::runtime {

std::string TextBox::text() const
{
    return box_->text().toStdString();
}

void TextBox::setText(std::string_view text)
{
    box_->setText(toQString(text));
}

void TextBox::setMaxLength(int characters)
{
    box_->setMaxLength(characters);
}

TextBox TextBoxArray::element(std::int16_t index) const
{
    const auto found =
        std::find_if(elements_.begin(), elements_.end(),
                     [index](const Element& element) { return element.index == index; });
    if (found == elements_.end()) {
        throw missingElementError(index);
    }
    return TextBox(*found->box);
}

TextBoxArray Controls::textBoxArray(std::string_view name) const
{
    std::vector<TextBoxArray::Element> elements;
    for (const Entry& entry : entries_) {
        if (entry.id.name != name) {
            continue;
        }
        if (auto* const box = qobject_cast<QLineEdit*>(entry.widget)) {
            elements.push_back({entry.id.index, box});
        }
    }
    return TextBoxArray(std::move(elements));
}

} // namespace zantovel::runtime

#include "runtime/qt/form.h"

#include "runtime/qt/application.h"
#include "runtime/qt/qt_text.h"
#include "runtime/qt/widgets.h"
#include "runtime/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <stdexcept>

namespace zantovel::runtime::qt {

Form::Form(const ProjectDescription& project)
    : project_(project), buttonStyle_(QStyleFactory::create(QStringLiteral("Windows"))),
      window_(createWindow(project.startupForm.window)),
      keys_([this](QWidget& widget, const KeyPress& key) {
          const Control* const control = find(widget);
          return control != nullptr && session_.keyPressed(control->id, key);
      }),
      controls_(createControls(project.startupForm.controls)), session_(project, *this)
{
    for (const ControlDescription& description : project.startupForm.controls) {
        if (description.buddy) {
            if (auto* const label = qobject_cast<QLabel*>(widget(description.id))) {
                label->setBuddy(widget(*description.buddy));
            }
        }
    }
    // Qt's own chain, which its accessibility and focus fallbacks follow, is the session's.
    // Qt ignores a whole setTabOrder() call when either widget takes no focus, and the chain
    // holds only those that do.
    QWidget* previous = nullptr;
    for (const ControlId& id : session_.tabChain().controls()) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget(id));
        }
        previous = widget(id);
    }
    applyLayout(layoutAt(project.startupForm, standardDotsPerInch));
    connectButtons();
    afterFirstFrame(*window_, [this] { loadQtTexts(); });
}

void Form::loadQtTexts()
{
    if (qtTexts_.isEmpty()) {
        installQtTranslation(qtTexts_, project_);
    }
}

Form::~Form() = default;

std::vector<Form::Control> Form::createControls(std::span<const ControlDescription> descriptions)
{
    std::vector<Control> controls;
    controls.reserve(descriptions.size());
    const ScopedApplicationFont windowFont(window_->font());
    for (const ControlDescription& description : descriptions) {
        QWidget* const made =
            createControl(descriptions, description, *window_, buttonStyle_.get());
        auto* const lineEdit = qobject_cast<QLineEdit*>(made);
        controls.push_back(
            {description.id, made,
             lineEdit != nullptr ? std::make_unique<LineEditTextBox>(*lineEdit) : nullptr});
        keys_.watch(*made);
    }
    return controls;
}

void Form::connectButtons()
{
    for (const Control& control : controls_) {
        if (auto* const button = qobject_cast<QPushButton*>(control.widget)) {
            QObject::connect(button, &QPushButton::clicked, window_.get(),
                             [this, id = control.id] { session_.pressed(id); });
        }
    }
}

const Form::Control* Form::find(const ControlId& id) const noexcept
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&id](const Control& control) { return control.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

QWidget* Form::widget(const ControlId& id) const noexcept
{
    const Control* const control = find(id);
    return control == nullptr ? nullptr : control->widget;
}

const Form::Control* Form::find(const QWidget& widget) const noexcept
{
    const auto found =
        std::find_if(controls_.begin(), controls_.end(),
                     [&widget](const Control& control) { return control.widget == &widget; });
    return found == controls_.end() ? nullptr : &*found;
}

TextBox& Form::textBox(const ControlId& id)
{
    const Control* const control = find(id);
    if (control == nullptr || control->textBox == nullptr) {
        throw std::logic_error("no single-line box was made for the control");
    }
    return *control->textBox;
}

bool Form::canTakeFocus(const ControlId& id) const
{
    const QWidget* const control = widget(id);
    return control != nullptr && control->isVisibleTo(window_.get()) && control->isEnabled();
}

void Form::focus(const ControlId& id, bool byKeyboard, bool selectText)
{
    QWidget* const control = widget(id);
    if (control == nullptr) {
        return;
    }
    control->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    if (auto* const lineEdit = qobject_cast<QLineEdit*>(control);
        lineEdit != nullptr && selectText) {
        lineEdit->selectAll();
    }
}

PixelRect Form::workArea() const
{
    const QRect available = window_->screen()->availableGeometry();
    return {available.x(), available.y(), available.width(), available.height()};
}

// The frame is the window manager's, which Qt learns of only once the window is shown.
PixelSize Form::frameSize() const
{
    return {window_->width(), window_->height()};
}

void Form::showAt(PixelPoint topLeft)
{
    window_->move(topLeft.x, topLeft.y);
    window_->show();
    placeCaretsAtStart(*window_);
}

// Qt's pixels are independent of the density, which Qt applies itself.
void Form::applyLayout(const Layout& layout)
{
    window_->setFixedSize(layout.client.width, layout.client.height);
    for (const Layout::Place& place : layout.controls) {
        if (QWidget* const control = widget(place.id)) {
            control->setGeometry(place.bounds.left, place.bounds.top, place.bounds.width,
                                 place.bounds.height);
        }
    }
}

void Form::reportError(std::string_view title, std::string_view text) noexcept
{
    try {
        loadQtTexts();
        QMessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok,
                        window_.get());
        box.exec();
    } catch (...) {
        // Nothing more can be told to the user, and the window goes on.
    }
}

} // namespace zantovel::runtime::qt

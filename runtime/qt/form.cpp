/*
 * Builds the window and its controls from the project's description and stands between them and
 * the session, which is told what the user does. Keys, label clicks and activation come in through
 * events_, button presses through Qt's clicked signal, and controls_ translates between widgets
 * and ids. In the other direction the session holds the form itself, whose methods set the focus,
 * lay out, place and show the window, and report errors.
 */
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

namespace zantovel::runtime::qt {

// createControls() uses window_, buttonStyle_ and events_, so the class must declare these before
// controls_: members are initialised in the order of their declaration. The handlers reach
// controls_ and session_ through this, and only when an event arrives.
Form::Form(const ProjectDescription& project)
    : project_(project), buttonStyle_(QStyleFactory::create(QStringLiteral("Windows"))),
      window_(createWindow(project.startupForm.window)), lastFrameBeforeClose_(*window_),
      events_(*window_, {.key =
                             [this](QWidget& widget, const KeyPress& key) {
                                 const ControlId* const id = controls_.idOf(&widget);
                                 return id != nullptr && session_.keyPressed(*id, key);
                             },
                         .labelClicked =
                             [this](QWidget& label) {
                                 if (const ControlId* const id = controls_.idOf(&label)) {
                                     session_.pressed(*id);
                                 }
                             },
                         .activation =
                             [this](bool active) {
                                 session_.activationChanged(active,
                                                            controls_.idOf(window_->focusWidget()));
                             }}),
      controls_(createControls(project.startupForm.controls)), session_(project, *this)
{
    // A pass of its own, after all the controls are made, since a label may come before the
    // control it belongs to.
    for (const auto& control : controls_) {
        if (control.description->buddy) {
            if (auto* const label = qobject_cast<QLabel*>(control.handle)) {
                label->setBuddy(controls_.handle(*control.description->buddy));
            }
        }
    }
    // Qt's own chain, which its accessibility and focus fallbacks follow, is the session's.
    // Qt ignores a whole setTabOrder() call when either widget takes no focus, and the chain
    // holds only those that do.
    QWidget* previous = nullptr;
    // Links neighbours in pairs: for A, B, C the calls are (A, B) and (B, C).
    for (const ControlId& id : session_.tabChain().controls()) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, controls_.handle(id));
        }
        previous = controls_.handle(id);
    }
    connectButtons();
    afterFirstFrame(*window_, [this] { loadQtTexts(); });
}

void Form::loadQtTexts()
{
    // An empty translator has loaded nothing yet, so a second call after a success does nothing,
    // and one after a failure tries again.
    if (qtTexts_.isEmpty()) {
        installQtTranslation(qtTexts_, project_);
    }
}

Form::~Form()
{
    // The body runs before the members are destroyed, so the window still exists here.
    awaitLastFrame(*window_);
}

ControlTable<QWidget*> Form::createControls(std::span<const ControlDescription> descriptions)
{
    ControlTable<QWidget*> controls;
    controls.reserve(descriptions.size());
    const ScopedApplicationFont windowFont(window_->font());
    for (const ControlDescription& description : descriptions) {
        QWidget* const made =
            createControl(descriptions, description, *window_, buttonStyle_.get());
        auto* const lineEdit = qobject_cast<QLineEdit*>(made);
        // Only line edits get a text box adapter; other controls are entered with none.
        controls.add(description, made,
                     lineEdit != nullptr ? std::make_unique<LineEditTextBox>(*lineEdit) : nullptr);
        events_.watch(*made);
    }
    return controls;
}

void Form::connectButtons()
{
    for (const auto& control : controls_) {
        if (auto* const button = qobject_cast<QPushButton*>(control.handle)) {
            // With the window as context, Qt drops the connection when the window goes. The id is
            // captured as a copy, so the handler does not lean on the loop's variable.
            QObject::connect(button, &QPushButton::clicked, window_.get(),
                             [this, id = control.description->id] { session_.pressed(id); });
        }
    }
}

TextBox& Form::textBox(const ControlId& id)
{
    return controls_.textBox(id);
}

bool Form::canTakeFocus(const ControlId& id) const
{
    const QWidget* const control = controls_.handle(id);
    // isVisibleTo() asks whether the control would show once the window does, so the answer is
    // right before show() too, when isVisible() would be false.
    return control != nullptr && control->isVisibleTo(window_.get()) && control->isEnabled();
}

void Form::focus(const ControlId& id, bool selectText)
{
    QWidget* const control = controls_.handle(id);
    if (control == nullptr) {
        return;
    }
    // With this reason a line edit does not select its text by itself, as it may after Tab, so
    // selectText alone decides.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* const lineEdit = qobject_cast<QLineEdit*>(control);
        lineEdit != nullptr && selectText) {
        lineEdit->selectAll();
    }
}

// The window manager sees a key before the window does.
SystemSeesKeys Form::systemSeesKeys() const
{
    return SystemSeesKeys::beforeWindow;
}

// Qt's pixels are independent of the density, which Qt applies itself.
int Form::dotsPerInch() const
{
    return standardDotsPerInch;
}

// A Wayland compositor places its windows itself. Elsewhere the frame is the window
// manager's, which Qt learns of only once the window is shown: until then, the window's own
// size stands for it.
std::optional<PlacementArea> Form::placementArea() const
{
    if (onWayland()) {
        return std::nullopt;
    }
    const QRect available = window_->screen()->availableGeometry();
    return PlacementArea{{available.x(), available.y(), available.width(), available.height()},
                         {window_->width(), window_->height()}};
}

void Form::show(std::optional<PixelPoint> topLeft)
{
    if (topLeft) {
        window_->move(topLeft->x, topLeft->y);
    }
    window_->show();
    placeCaretsAtStart(*window_);
}

void Form::applyLayout(const Layout& layout)
{
    // Fixes the size of the client area, which also keeps the user from resizing the window.
    window_->setFixedSize(layout.client.width, layout.client.height);
    for (const Layout::Place& place : layout.controls) {
        if (QWidget* const control = controls_.handle(place.id)) {
            control->setGeometry(place.bounds.left, place.bounds.top, place.bounds.width,
                                 place.bounds.height);
        }
    }
}

// The work stays inside the try because an exception leaving a noexcept function would end the
// program.
void Form::reportError(std::string_view title, std::string_view text) noexcept
{
    try {
        // An error can come before the first frame has loaded the texts, and the box needs them
        // for its button.
        loadQtTexts();
        MessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok,
                       window_.get());
        box.exec();
    } catch (...) {
        // Nothing more can be told to the user, and the window goes on.
    }
}

} // namespace zantovel::runtime::qt

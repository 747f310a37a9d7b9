/*
 * Builds a window of Qt widgets from a form description and runs its handlers. The constructor
 * creates the window, its controls and the tab chain, then passes the controls to the
 * description's factory for the handler object; the buttons are connected after that. start() runs
 * the load handler while the window is still hidden, then places and shows the window and picks
 * the first focus. The load handler and the clicks both pass through runHandler(), which turns an
 * exception into a message box over the window.
 */
#include "runtime/form.h"

#include "runtime/error.h"
#include "runtime/form_code.h"
#include "runtime/qt_text.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <exception>
#include <vector>

namespace zantovel::runtime {

namespace {

QColor toQColor(Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QString objectNameOf(const ControlId& id)
{
    return toQString(id.name) + '(' + QString::number(id.index) + ')';
}

QRect pixelRect(const TwipRect& bounds)
{
    return {twipsToPixels(bounds.left), twipsToPixels(bounds.top), twipsToPixels(bounds.width),
            twipsToPixels(bounds.height)};
}

// Anything but centre falls back to left.
Qt::Alignment horizontalAlignment(TextAlignment alignment)
{
    return alignment == TextAlignment::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Changes one role in a copy of the widget's palette and sets the copy back, so the other roles
// keep their colours.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour));
    widget.setPalette(palette);
}

// Read in the format its name ends with: QIcon's own loader probes every image plugin first,
// which costs start-up a few milliseconds.
QIcon loadIcon(const QString& path)
{
    // The suffix names the format: "app.ico" is read as "ico". A file that can't be read gives a
    // null image and so an empty icon, without an error.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Without this the reader could still probe other formats when the named one does not fit.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

std::unique_ptr<QWidget> createWindow(const WindowDescription& description)
{
    // CustomizeWindowHint drops the default decorations, so the title bar has just what is listed
    // here: a title, a system menu and a close button, with no minimise or maximise.
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
    window->setAccessibleName(toQString(description.accessibleName));
    if (!description.icon.empty()) {
        window->setWindowIcon(loadIcon(toQString(description.icon)));
    }
    // The size is that of the client area; the frame and title bar come on top of it.
    window->setFixedSize(twipsToPixels(description.clientWidth),
                         twipsToPixels(description.clientHeight));
    setPaletteColour(*window, QPalette::Window, description.background);

    QFont font(toQString(description.font.family));
    font.setPointSize(description.font.pointSize);
    font.setWeight(static_cast<QFont::Weight>(description.font.weight));
    // Child widgets inherit this font, so the controls need none of their own.
    window->setFont(font);
    return window;
}

QWidget* createLabel(const ControlDescription& description, QWidget& parent)
{
    // The parent owns the label and deletes it, as it does the other controls made below.
    auto* const label = new QLabel(toQString(description.text), &parent);
    // By default a label guesses the format, and a text that looks like HTML would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontalAlignment(description.alignment) | Qt::AlignTop);
    if (description.background) {
        // A label does not fill its own background by default, so the palette colour alone would
        // not show.
        label->setAutoFillBackground(true);
        setPaletteColour(*label, QPalette::Window, *description.background);
    }
    return label;
}

QWidget* createLineEdit(const ControlDescription& description, QWidget& parent)
{
    auto* const box = new QLineEdit(toQString(description.text), &parent);
    box->setAlignment(horizontalAlignment(description.alignment) | Qt::AlignVCenter);
    box->setReadOnly(description.readOnly);
    return box;
}

QWidget* createMultiLineBox(const ControlDescription& description, QWidget& parent)
{
    auto* const box = new QPlainTextEdit(&parent);
    // Lines are stored with CR LF between them; Qt separates them with LF alone.
    box->setPlainText(toQString(description.text).replace(QStringLiteral("\r\n"), "\n"));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(description.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of inserting a tab character.
    box->setTabChangesFocus(true);
    // setReadOnly() resets the interaction flags, so it must come before the flags set below.
    box->setReadOnly(description.readOnly);
    if (description.readOnly) {
        // Read-only still lets the user move, select and copy with the keyboard.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return box;
}

// A push button that Enter presses when it has the focus, as Space does. Qt leaves Enter to a
// dialog's default button, and this window has none.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Handles plain Enter itself and leaves every other key, Space and Ctrl+Enter among them, to
    // QPushButton.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad's Enter arrives with KeypadModifier set; masking it out lets that key count
        // as unmodified.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // Repeats are accepted too, so that they do not travel on to the parent.
        event->accept();
        // Held down, Enter would otherwise press again with every repeat.
        if (!event->isAutoRepeat()) {
            click();
        }
    }
};

QWidget* createButton(const ControlDescription& description, QWidget& parent, QStyle* colourStyle)
{
    auto* const button = new PushButton(toQString(description.text), &parent);
    button->setAutoDefault(false);
    if (description.background) {
        // Not every platform style paints a button in its palette's colour; this one does.
        if (colourStyle != nullptr) {
            // setStyle() does not take ownership: the style must outlive the button.
            button->setStyle(colourStyle);
        }
        setPaletteColour(*button, QPalette::Button, *description.background);
    }
    return button;
}

QWidget* createControl(const ControlDescription& description, QWidget& parent, QStyle* buttonStyle)
{
    // A kind without a case would leave this null, and the calls after the switch dereference it;
    // a new kind needs its own case.
    QWidget* control = nullptr;
    switch (description.kind) {
    case ControlKind::label:
        control = createLabel(description, parent);
        break;
    case ControlKind::textBox:
        control = description.multiLine ? createMultiLineBox(description, parent)
                                        : createLineEdit(description, parent);
        break;
    case ControlKind::pushButton:
        control = createButton(description, parent, buttonStyle);
        break;
    }
    control->setObjectName(objectNameOf(description.id));
    control->setGeometry(pixelRect(description.bounds));
    control->setAccessibleName(toQString(description.accessibleName));
    // The window is still hidden here, so true shows nothing yet; false keeps the control hidden
    // when the window appears.
    control->setVisible(description.visible);
    return control;
}

// Returns the first entry with the id, or null when there is none.
QWidget* findControl(const std::vector<Controls::Entry>& entries, const ControlId& id)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&id](const Controls::Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : found->widget;
}

// Runs once all the controls exist, because a label's buddy may come later in the descriptions
// than the label. With a buddy set, the label's shortcut moves the focus there: "&Name" answers to
// Alt+N.
void setBuddies(std::span<const ControlDescription> descriptions,
                const std::vector<Controls::Entry>& entries)
{
    for (const ControlDescription& description : descriptions) {
        if (!description.buddy) {
            continue;
        }
        auto* const label = qobject_cast<QLabel*>(findControl(entries, description.id));
        QWidget* const buddy = findControl(entries, *description.buddy);
        if (label != nullptr && buddy != nullptr) {
            label->setBuddy(buddy);
        }
    }
}

bool takesTabFocus(const QWidget& control)
{
    // Tests one bit, so StrongFocus, which includes TabFocus, passes as well; a plain label's
    // NoFocus does not.
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

// The controls that Tab visits, by rising tab place.
std::vector<QWidget*> tabChain(std::span<const ControlDescription> descriptions,
                               const std::vector<Controls::Entry>& entries)
{
    std::vector<const ControlDescription*> ordered;
    ordered.reserve(descriptions.size());
    for (const ControlDescription& description : descriptions) {
        ordered.push_back(&description);
    }
    // Sorts pointers, leaving the descriptions in place. Being stable, it keeps controls with
    // equal tab places in description order: places 2, 0, 0 give the second, the third, then the
    // first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<QWidget*> chain;
    for (const ControlDescription* description : ordered) {
        // Dereferenced below without a null check: this relies on createControls() having made an
        // entry for each description.
        QWidget* const control = findControl(entries, description->id);
        // Qt ignores a whole setTabOrder() call when either widget takes no focus.
        if (takesTabFocus(*control)) {
            chain.push_back(control);
        }
    }
    return chain;
}

// Links neighbours from the front, so A, B, C takes two calls, A to B and then B to C. A chain of
// one control, or of none, makes no call.
void setTabOrder(const std::vector<QWidget*>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

Controls createControls(std::span<const ControlDescription> descriptions, QWidget& window,
                        QStyle* buttonStyle)
{
    std::vector<Controls::Entry> entries;
    entries.reserve(descriptions.size());
    for (const ControlDescription& description : descriptions) {
        entries.push_back({description.id, createControl(description, window, buttonStyle)});
    }
    setBuddies(descriptions, entries);
    return Controls(std::move(entries));
}

// Blocks until the user closes the box; exec() runs its own event loop meanwhile.
void reportError(QWidget& window, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, &window);
    box.exec();
}

} // namespace

// Members are initialised in the order the class declares them, and each step uses earlier ones:
// the controls need the window and style, the handlers the controls. The factory gives null when
// Qt has no such style, which createButton() allows for.
Form::Form(const FormDescription& description)
    : buttonStyle_(QStyleFactory::create(QStringLiteral("Windows"))),
      window_(createWindow(description.window)),
      controls_(createControls(description.controls, *window_, buttonStyle_.get())),
      tabChain_(tabChain(description.controls, controls_.entries())),
      code_(description.createCode(controls_))
{
    setTabOrder(tabChain_);
    connectButtons();
}

// Defined here, where FormCode and the Qt classes are complete types, as the unique_ptr members
// need in order to delete them.
Form::~Form() = default;

void Form::connectButtons()
{
    for (const Controls::Entry& entry : controls_.entries()) {
        if (auto* const button = qobject_cast<QPushButton*>(entry.widget)) {
            // The lambda keeps its own copy of the id, so it does not depend on the entry. The
            // window as context ends the connection when it is destroyed.
            QObject::connect(button, &QPushButton::clicked, window_.get(), [this, id = entry.id] {
                runHandler([this, &id] { code_->click(id.name, id.index); });
            });
        }
    }
}

// Error derives from std::exception, so its catch must stay first or its number would be lost. The
// function is noexcept: a handler that throws some other type ends the program.
template <class Handler> void Form::runHandler(Handler&& handler) noexcept
{
    // Errors end here, at the handler's boundary: none may unwind through Qt's event loop.
    try {
        handler();
    } catch (const Error& error) {
        reportError(*window_, QStringLiteral("Грешка при изпълнение '%1':\n\n%2")
                                  .arg(error.number())
                                  .arg(QString::fromStdString(error.description())));
    } catch (const std::exception& error) {
        reportError(
            *window_,
            QStringLiteral("Неочаквана грешка:\n\n%1").arg(QString::fromUtf8(error.what())));
    }
}

void Form::start()
{
    // An error in the load handler is reported here, and the window is still shown afterwards.
    runHandler([this] { code_->load(); });

    // The available area leaves out space such as the taskbar. In one of 1920 by 1040 at the
    // origin, a 400 by 300 window goes to 760, 370.
    const QRect available = window_->screen()->availableGeometry();
    window_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_->size(), available)
                      .topLeft());
    window_->show();

    // Skips controls that are hidden within the window, whether by their description or by the
    // load handler. If none is left, the focus is not set here.
    const auto first = std::find_if(tabChain_.begin(), tabChain_.end(), [this](QWidget* control) {
        return control->isVisibleTo(window_.get());
    });
    if (first != tabChain_.end()) {
        (*first)->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zantovel::runtime

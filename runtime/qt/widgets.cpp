#include "runtime/qt/widgets.h"

#include "runtime/control_table.h"
#include "runtime/form_rules.h"
#include "runtime/qt/icon.h"
#include "runtime/qt/line_edit_accessible.h"
#include "runtime/qt/qt_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

namespace zantovel::runtime::qt {

namespace {

QColor toQColor(Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

Qt::Alignment horizontalAlignment(TextAlignment alignment)
{
    return alignment == TextAlignment::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour));
    widget.setPalette(palette);
}

QWidget* createLabel(const ControlDescription& description, QWidget& parent)
{
    auto* const label = new QLabel(toQString(description.text), &parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontalAlignment(description.alignment) | Qt::AlignTop);
    if (description.background) {
        label->setAutoFillBackground(true);
        setPaletteColour(*label, QPalette::Window, *description.background);
    }
    return label;
}

QWidget* createLineEdit(const ControlDescription& description, QWidget& parent)
{
    installLineEditAccessibility();
    auto* const box = new QLineEdit(toQString(description.text), &parent);
    box->setAlignment(horizontalAlignment(description.alignment) | Qt::AlignVCenter);
    box->setReadOnly(description.readOnly);
    return box;
}

QWidget* createMultiLineBox(const ControlDescription& description, QWidget& parent)
{
    auto* const box = new QPlainTextEdit(&parent);
    // The text goes straight into the document: the box's own setPlainText() would lay it out
    // at once, at the box's default width, to bring the cursor into view, and again at its
    // real width when it is first shown (a hidden box, never).
    box->document()->setPlainText(toQString(withLineEnds(description.text, "\n")));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(description.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setReadOnly(description.readOnly);
    if (description.readOnly) {
        // Read-only still lets the user move, select and copy with the keyboard.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return box;
}

QWidget* createButton(const ControlDescription& description, QWidget& parent, QStyle* colourStyle)
{
    auto* const button = new QPushButton(toQString(description.text), &parent);
    button->setAutoDefault(false);
    if (description.background) {
        // Not every platform style paints a button in its palette's colour; this one does.
        if (colourStyle != nullptr) {
            button->setStyle(colourStyle);
        }
        setPaletteColour(*button, QPalette::Button, *description.background);
    }
    return button;
}

// The sizes that a window manager shows as the window appears: its title bar's and its
// switcher's, at up to twice the density.
constexpr int firstIconSize = 48;

// An X11 window manager reads every size of the icon, through the X server, before it maps the
// window; the big ones, which only a large switcher shows (desktops take those from the icon
// theme), come after the first frame.
void setIconInTwoSteps(QWidget& window, std::string_view name)
{
    WindowIconSteps icon = windowIconSteps(name, firstIconSize);
    if (!icon.first.isNull()) {
        window.setWindowIcon(icon.first);
    }
    if (!icon.later.isNull()) {
        afterFirstFrame(window,
                        [&window, later = std::move(icon.later)] { window.setWindowIcon(later); });
    }
}

} // namespace

std::string LineEditTextBox::text() const
{
    return box_->text().toStdString();
}

void LineEditTextBox::setText(std::string_view text)
{
    box_->setText(toQString(text));
}

void LineEditTextBox::setMaxLength(int characters)
{
    box_->setMaxLength(characters);
}

std::unique_ptr<QWidget> createWindow(const WindowDescription& description)
{
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
    window->setAccessibleName(toQString(description.accessibleName));
    setIconInTwoSteps(*window, description.icon);
    setPaletteColour(*window, QPalette::Window, description.background);

    QFont font(toQString(description.font.family));
    font.setPointSize(description.font.pointSize);
    font.setWeight(static_cast<QFont::Weight>(description.font.weight));
    window->setFont(font);
    return window;
}

QWidget* createControl(std::span<const ControlDescription> controls,
                       const ControlDescription& description, QWidget& window, QStyle* colourStyle)
{
    QWidget* control = nullptr;
    switch (description.kind) {
    case ControlKind::label:
        control = createLabel(description, window);
        break;
    case ControlKind::textBox:
        control = isMultiLineTextBox(description) ? createMultiLineBox(description, window)
                                                  : createLineEdit(description, window);
        break;
    case ControlKind::pushButton:
        control = createButton(description, window, colourStyle);
        break;
    }
    control->setObjectName(QString::fromStdString(controlName(description.id)));
    if (const std::string_view name = accessibleName(controls, description); !name.empty()) {
        control->setAccessibleName(toQString(name));
    }
    // A child shows with its window unless hidden; showing it now, before it has its size,
    // would have it measure itself for a size that it never takes.
    if (!description.visible) {
        control->hide();
    }
    return control;
}

namespace {

constexpr std::chrono::milliseconds settleTime{200};

// Runs an action once, a moment after the window's first frame is on the screen.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget& window, std::function<void()> action)
        : QObject(&window), window_(window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // The frame is flushed once this paint is done; a moment later the window manager
            // has shown it too, long before a user can open a menu or switch windows.
            QTimer::singleShot(settleTime, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> action_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> action)
{
    new AfterFirstFrame(window, std::move(action));
}

void placeCaretsAtStart(QWidget& window)
{
    for (auto* const box : window.findChildren<QPlainTextEdit*>()) {
        // Moving the caret lays its line out; a hidden box would never need it.
        if (box->isVisible()) {
            box->moveCursor(QTextCursor::Start);
        }
    }
}

ScopedApplicationFont::ScopedApplicationFont(const QFont& font) : previous_(QApplication::font())
{
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont()
{
    QApplication::setFont(previous_);
}

} // namespace zantovel::runtime::qt

#include "runtime/qt/form.h"

#include "runtime/form_code.h"
#include "runtime/handler_boundary.h"
#include "runtime/qt/qt_text.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QFile>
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
#include <QTextDocument>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace zantovel::runtime::qt {

namespace {

// A single-line text box of the handlers, on a QLineEdit that its window owns.
class LineEditTextBox final : public TextBox {
public:
    explicit LineEditTextBox(QLineEdit& box) : box_(&box) {}

    [[nodiscard]] std::string text() const override { return box_->text().toStdString(); }
    void setText(std::string_view text) override { box_->setText(toQString(text)); }
    void setMaxLength(int characters) override { box_->setMaxLength(characters); }

private:
    QLineEdit* box_;
};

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

// The string literals of an XPM file, which is C source, in their order.
std::vector<QByteArray> xpmStrings(const QByteArray& source)
{
    std::vector<QByteArray> strings;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source.at(i) == '/' && i + 1 < source.size() && source.at(i + 1) == '*') {
            const qsizetype end = source.indexOf("*/", i + 2);
            if (end < 0) {
                break;
            }
            i = end + 1;
        } else if (source.at(i) == '"') {
            QByteArray string;
            for (++i; i < source.size() && source.at(i) != '"'; ++i) {
                if (source.at(i) == '\\' && i + 1 < source.size()) {
                    ++i;
                }
                string.append(source.at(i));
            }
            strings.push_back(string);
        }
    }
    return strings;
}

// An XPM icon is read by Qt's own XPM reader straight from its strings: any image reader
// would first look through every image-format plugin that is installed. Other formats go
// through the reader of the format that their name ends with.
QIcon loadIcon(const QString& path)
{
    if (path.endsWith(QLatin1String(".xpm"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const std::vector<QByteArray> strings = xpmStrings(file.readAll());
            std::vector<const char*> lines;
            lines.reserve(strings.size());
            for (const QByteArray& string : strings) {
                lines.push_back(string.constData());
            }
            if (!lines.empty()) {
                return QIcon(QPixmap::fromImage(QImage(lines.data())));
            }
        }
    }
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// The application's font for a while. A QLineEdit lays out its text once in the
// application's font before it takes its own, which loads that font's file at start-up too.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font) : previous_(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ScopedApplicationFont() { QApplication::setFont(previous_); }
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont previous_;
};

std::unique_ptr<QWidget> createWindow(const WindowDescription& description)
{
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
    window->setFixedSize(twipsToPixels(description.clientWidth),
                         twipsToPixels(description.clientHeight));
    setPaletteColour(*window, QPalette::Window, description.background);

    QFont font(toQString(description.font.family));
    font.setPointSize(description.font.pointSize);
    font.setWeight(static_cast<QFont::Weight>(description.font.weight));
    window->setFont(font);
    return window;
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
    auto* const box = new QLineEdit(toQString(description.text), &parent);
    box->setAlignment(horizontalAlignment(description.alignment) | Qt::AlignVCenter);
    box->setReadOnly(description.readOnly);
    return box;
}

QWidget* createMultiLineBox(const ControlDescription& description, QWidget& parent)
{
    auto* const box = new QPlainTextEdit(&parent);
    // Lines are stored with CR LF between them; Qt separates them with LF alone. The text goes
    // straight into the document: the box's own setPlainText() would lay it out at once, at
    // the box's default width, to bring the cursor into view, and again at its real width
    // when it is first shown (a hidden box, never).
    box->document()->setPlainText(
        toQString(description.text).replace(QStringLiteral("\r\n"), "\n"));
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

// A push button that Enter presses when it has the focus, as Space does. Qt leaves Enter to a
// dialog's default button, and this window has none.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier) {
            QPushButton::keyPressEvent(event);
            return;
        }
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
            button->setStyle(colourStyle);
        }
        setPaletteColour(*button, QPalette::Button, *description.background);
    }
    return button;
}

QWidget* createControl(const ControlDescription& description, QWidget& parent, QStyle* buttonStyle)
{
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
    control->setVisible(description.visible);
    return control;
}

QWidget* findControl(const std::vector<Form::Control>& controls, const ControlId& id)
{
    const auto found =
        std::find_if(controls.begin(), controls.end(),
                     [&id](const Form::Control& control) { return control.id == id; });
    return found == controls.end() ? nullptr : found->widget;
}

void setBuddies(std::span<const ControlDescription> descriptions,
                const std::vector<Form::Control>& controls)
{
    for (const ControlDescription& description : descriptions) {
        if (!description.buddy) {
            continue;
        }
        auto* const label = qobject_cast<QLabel*>(findControl(controls, description.id));
        QWidget* const buddy = findControl(controls, *description.buddy);
        if (label != nullptr && buddy != nullptr) {
            label->setBuddy(buddy);
        }
    }
}

std::vector<Form::Control> createControls(std::span<const ControlDescription> descriptions,
                                          QWidget& window, QStyle* buttonStyle)
{
    std::vector<Form::Control> controls;
    controls.reserve(descriptions.size());
    const ScopedApplicationFont windowFont(window.font());
    for (const ControlDescription& description : descriptions) {
        QWidget* const widget = createControl(description, window, buttonStyle);
        auto* const lineEdit = qobject_cast<QLineEdit*>(widget);
        controls.push_back(
            {description.id, widget,
             lineEdit != nullptr ? std::make_unique<LineEditTextBox>(*lineEdit) : nullptr});
    }
    setBuddies(descriptions, controls);
    return controls;
}

Controls handlerView(const std::vector<Form::Control>& controls)
{
    std::vector<Controls::Entry> entries;
    entries.reserve(controls.size());
    for (const Form::Control& control : controls) {
        entries.push_back({control.id, control.textBox.get()});
    }
    return Controls(std::move(entries));
}

// Qt ignores a whole setTabOrder() call when either widget takes no focus, so the chain
// holds only those that do.
void setTabOrder(const TabChain& chain, const std::vector<Form::Control>& controls)
{
    QWidget* previous = nullptr;
    for (const ControlId& id : chain.controls()) {
        QWidget* const control = findControl(controls, id);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

void reportError(QWidget& window, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, &window);
    box.exec();
}

} // namespace

Form::Form(const FormDescription& description)
    : buttonStyle_(QStyleFactory::create(QStringLiteral("Windows"))),
      window_(createWindow(description.window)),
      controls_(createControls(description.controls, *window_, buttonStyle_.get())),
      handlerView_(handlerView(controls_)), tabChain_(description.controls),
      code_(description.createCode(handlerView_))
{
    setTabOrder(tabChain_, controls_);
    connectButtons();
}

Form::~Form() = default;

template <class Handler> void Form::runReported(Handler&& handler) noexcept
{
    runHandler(std::forward<Handler>(handler), [this](const std::string& text) {
        reportError(*window_, QString::fromStdString(text));
    });
}

void Form::connectButtons()
{
    for (const Control& control : controls_) {
        if (auto* const button = qobject_cast<QPushButton*>(control.widget)) {
            QObject::connect(button, &QPushButton::clicked, window_.get(), [this, id = control.id] {
                runReported([this, &id] { code_->click(id.name, id.index); });
            });
        }
    }
}

void Form::start()
{
    runReported([this] { code_->load(); });

    const QRect available = window_->screen()->availableGeometry();
    window_->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_->size(), available)
                      .topLeft());
    window_->show();

    const ControlId* const first = tabChain_.first([this](const ControlId& id) {
        return findControl(controls_, id)->isVisibleTo(window_.get());
    });
    if (first != nullptr) {
        findControl(controls_, *first)->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace zantovel::runtime::qt

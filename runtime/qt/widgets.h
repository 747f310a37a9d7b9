#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"

#include <QFont>

#include <functional>
#include <memory>
#include <span>

class QLineEdit;
class QStyle;
class QWidget;

namespace zantovel::runtime::qt {

// A single-line text box of the handlers, on a QLineEdit that its window owns.
class LineEditTextBox final : public TextBox {
public:
    explicit LineEditTextBox(QLineEdit& box) : box_(&box) {}

    [[nodiscard]] std::string text() const override;
    void setText(std::string_view text) override;
    void setMaxLength(int characters) override;

private:
    QLineEdit* box_;
};

// The top-level window: caption, icon, colour and font; no size or place yet.
[[nodiscard]] std::unique_ptr<QWidget> createWindow(const WindowDescription& description);

// One control in the window, its kind's widget with its texts, colours and name; no size or
// place yet. Buttons that show their own colour are drawn in the given style.
QWidget* createControl(std::span<const ControlDescription> controls,
                       const ControlDescription& description, QWidget& window, QStyle* colourStyle);

// Work that the first frame does not show waits until it is on the screen: the action runs
// once, in the event loop, a moment after the window has drawn itself for the first time.
void afterFirstFrame(QWidget& window, std::function<void()> action);

// A multi-line box's text goes in through its document, which leaves the caret after it, out
// of view. Once the window is shown and its boxes have their real widths, the caret of every
// visible one goes to the start, where the box shows its text: there it shows where the focus is.
void placeCaretsAtStart(QWidget& window);

// The application's font for a while. A QLineEdit lays out its text once in the
// application's font before it takes its own, which loads that font's file at start-up too.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont previous_;
};

} // namespace zantovel::runtime::qt

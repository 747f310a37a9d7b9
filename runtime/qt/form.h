#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/form_session.h"
#include "runtime/qt/keyboard.h"

#include <QTranslator>

#include <memory>
#include <vector>

class QStyle;
class QWidget;

namespace zantovel::runtime::qt {

// The project's start-up window built in Qt widgets, and its session, which decides what the
// widgets' events mean. It owns the widgets; the description's texts must outlive it.
class Form final : private FormPlatform {
public:
    explicit Form(const ProjectDescription& project);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs the load handler, then shows the window centred on its screen with the focus on the
    // first control in tab order that can take it.
    void start() { session_.start(); }

    [[nodiscard]] QWidget& window() const { return *window_; }
    [[nodiscard]] FormCode& code() const { return session_.code(); }

private:
    struct Control {
        ControlId id;
        QWidget* widget;                  // owned by the window
        std::unique_ptr<TextBox> textBox; // for single-line boxes
    };

    [[nodiscard]] const Control* find(const ControlId& id) const noexcept;
    [[nodiscard]] const Control* find(const QWidget& widget) const noexcept;
    [[nodiscard]] QWidget* widget(const ControlId& id) const noexcept;
    [[nodiscard]] std::vector<Control>
    createControls(std::span<const ControlDescription> descriptions);
    void connectButtons();

    TextBox& textBox(const ControlId& id) override;
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override;
    void focus(const ControlId& id, bool byKeyboard, bool selectText) override;
    [[nodiscard]] PixelRect workArea() const override;
    [[nodiscard]] PixelSize frameSize() const override;
    void showAt(PixelPoint topLeft) override;
    void applyLayout(const Layout& layout) override;
    void reportError(std::string_view title, std::string_view text) noexcept override;

    // Qt's own texts in the project's language show only in a box's menu and in an error's
    // report: they are loaded a moment after the first frame, or at once for a report before it.
    void loadQtTexts();

    const ProjectDescription& project_;
    QTranslator qtTexts_;
    // Declared before the window, so that it outlives the buttons drawn in it.
    std::unique_ptr<QStyle> buttonStyle_;
    std::unique_ptr<QWidget> window_;
    KeyFilter keys_;
    std::vector<Control> controls_; // in the order of creation
    FormSession session_;
};

} // namespace zantovel::runtime::qt

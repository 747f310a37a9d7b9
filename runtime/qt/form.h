#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"
#include "runtime/tab_order.h"

#include <memory>
#include <vector>

class QStyle;
class QWidget;

namespace zantovel::runtime {
class FormCode;
}

namespace zantovel::runtime::qt {

// A window built from its description in Qt widgets, together with its handlers. It owns the
// widgets; the description's texts must outlive it.
class Form {
public:
    struct Control {
        ControlId id;
        QWidget* widget;                  // owned by the window
        std::unique_ptr<TextBox> textBox; // what the handlers see, for single-line boxes
    };

    explicit Form(const FormDescription& description);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Calls the load handler, then shows the window centred on its screen with the focus on
    // the first control in tab order that can take it.
    void start();

    [[nodiscard]] QWidget& window() const { return *window_; }
    [[nodiscard]] FormCode& code() const { return *code_; }

private:
    void connectButtons();
    // Runs a handler; what it throws is reported over the window.
    template <class Handler> void runReported(Handler&& handler) noexcept;

    // Declared before the window, so that it outlives the buttons drawn in it.
    std::unique_ptr<QStyle> buttonStyle_;
    std::unique_ptr<QWidget> window_;
    std::vector<Control> controls_; // in the order of creation
    Controls handlerView_;
    TabChain tabChain_;
    std::unique_ptr<FormCode> code_;
};

} // namespace zantovel::runtime::qt

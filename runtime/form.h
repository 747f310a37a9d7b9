#pragma once

#include "runtime/controls.h"
#include "runtime/form_description.h"

#include <memory>
#include <vector>

class QStyle;
class QWidget;

namespace zantovel::runtime {

class FormCode;

// A window built from its description, together with its handlers. It owns the widgets; the
// description's texts must outlive it.
class Form {
public:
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
    template <class Handler> void runHandler(Handler&& handler) noexcept;

    // Declared before the window, so that it outlives the buttons drawn in it.
    std::unique_ptr<QStyle> buttonStyle_;
    std::unique_ptr<QWidget> window_;
    Controls controls_;
    std::vector<QWidget*> tabChain_; // the controls that take focus, in tab order
    std::unique_ptr<FormCode> code_;
};

} // namespace zantovel::runtime

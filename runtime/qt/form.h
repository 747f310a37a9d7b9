#pragma once

#include "runtime/control_table.h"
#include "runtime/form_description.h"
#include "runtime/form_session.h"
#include "runtime/qt/events.h"
#include "runtime/qt/last_frame.h"

#include <QTranslator>

#include <memory>
#include <optional>
#include <span>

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

    // Runs the load handler, then shows the window with the focus on the first control in tab
    // order that can take it.
    void start() { session_.start(); }

    [[nodiscard]] QWidget& window() const { return *window_; }
    [[nodiscard]] FormCode& code() const { return session_.code(); }

private:
    [[nodiscard]] ControlTable<QWidget*>
    createControls(std::span<const ControlDescription> descriptions);
    void connectButtons();

    TextBox& textBox(const ControlId& id) override;
    [[nodiscard]] bool canTakeFocus(const ControlId& id) const override;
    void focus(const ControlId& id, bool selectText) override;
    [[nodiscard]] int dotsPerInch() const override;
    [[nodiscard]] std::optional<PlacementArea> placementArea() const override;
    void show(std::optional<PixelPoint> topLeft) override;
    void applyLayout(const Layout& layout) override;
    void reportError(std::string_view title, std::string_view text) noexcept override;
    [[nodiscard]] SystemSeesKeys systemSeesKeys() const override;

    // Qt's own texts in the project's language show only in a box's menu and in an error's
    // report: they are loaded a moment after the first frame, or at once for a report before it.
    void loadQtTexts();

    const ProjectDescription& project_;
    QTranslator qtTexts_;
    // Declared before the window, so that it outlives the buttons drawn in it.
    std::unique_ptr<QStyle> buttonStyle_;
    std::unique_ptr<QWidget> window_;
    LastFrameBeforeClose lastFrameBeforeClose_;
    FormEvents events_;
    ControlTable<QWidget*> controls_;
    FormSession session_;
};

} // namespace zantovel::runtime::qt

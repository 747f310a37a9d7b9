#pragma once

#include "runtime/keys.h"

#include <QObject>
#include <QWidget>

#include <functional>

namespace zantovel::runtime::qt {

// Hands the events that the window's rules decide on to them: every key that goes down on a
// watched control, before the control sees it (a key that they take goes no further), a click
// on a watched label, and the window's activation.
class FormEvents final : public QObject {
public:
    struct Handlers {
        std::function<bool(QWidget& control, const KeyPress& key)> key;
        std::function<void(QWidget& label)> labelClicked;
        std::function<void(bool active)> activation;
    };

    FormEvents(QWidget& window, Handlers handlers);

    void watch(QWidget& control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handlers handlers_;
};

} // namespace zantovel::runtime::qt

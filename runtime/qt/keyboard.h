#pragma once

#include "runtime/keys.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

class QKeyEvent;

namespace zantovel::runtime::qt {

// The key as the window's rules know it.
[[nodiscard]] KeyPress keyPressOf(const QKeyEvent& event);

// Hands every key that goes down on a watched control to the window's rules before the
// control sees it; a key that they take goes no further.
class KeyFilter final : public QObject {
public:
    using OnKey = std::function<bool(QWidget& control, const KeyPress& key)>;

    explicit KeyFilter(OnKey onKey) : onKey_(std::move(onKey)) {}

    void watch(QWidget& control) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OnKey onKey_;
};

} // namespace zantovel::runtime::qt

#include "runtime/qt/keyboard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace zantovel::runtime::qt {

namespace {

Key keyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::tab;
    case Qt::Key_Return:
        return Key::returnKey;
    case Qt::Key_Enter:
        return Key::keypadEnter;
    case Qt::Key_Space:
        return Key::space;
    case Qt::Key_Escape:
        return Key::escape;
    default:
        return Key::other;
    }
}

} // namespace

KeyPress keyPressOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {.key = keyOf(event.key()),
            // X11 and Wayland send Shift+Tab as a key of its own.
            .modifiers = {.shift = modifiers.testFlag(Qt::ShiftModifier) ||
                                   event.key() == Qt::Key_Backtab,
                          .control = modifiers.testFlag(Qt::ControlModifier),
                          .alt = modifiers.testFlag(Qt::AltModifier),
                          .meta = modifiers.testFlag(Qt::MetaModifier)},
            .autoRepeat = event.isAutoRepeat()};
}

FormEvents::FormEvents(QWidget& window, Handlers handlers)
    : window_(window), handlers_(std::move(handlers))
{
    window.installEventFilter(this);
}

bool FormEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
            handlers_.activation(event->type() == QEvent::WindowActivate);
        }
        return false;
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    auto& control = *static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return handlers_.key(control, keyPressOf(*static_cast<QKeyEvent*>(event)));
    case QEvent::MouseButtonRelease:
        if (const auto& mouse = *static_cast<QMouseEvent*>(event);
            qobject_cast<QLabel*>(&control) != nullptr && mouse.button() == Qt::LeftButton &&
            control.rect().contains(mouse.position().toPoint())) {
            handlers_.labelClicked(control);
        }
        return false;
    default:
        return false;
    }
}

} // namespace zantovel::runtime::qt

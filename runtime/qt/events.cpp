/*
 * Sorts what Qt sends to the window and its watched controls into three callbacks, and lets only
 * the key callback's answer stop an event.
 */
#include "runtime/qt/events.h"

#include "runtime/qt/keyboard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace zantovel::runtime::qt {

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
        // The window still has to act on its own activation, so nothing is held back from it.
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
        // Qt sends the release to the widget that was pressed, wherever the pointer is by then, so
        // letting go outside the label calls the click off.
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

#pragma once

#include "runtime/control_table.h"
#include "runtime/form_description.h"
#include "runtime/keys.h"
#include "runtime/qt/qt_text.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string_view>

// The shared rows in Qt's terms.
namespace zantovel::testing::qt {

using runtime::qt::toQString;

// A text of the rows as a Qt text box holds it: lines end in LF alone.
inline QString shownText(std::string_view rowText)
{
    return toQString(rowText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The object name that the Qt window gives a control.
inline QString widgetName(const runtime::ControlId& id)
{
    return QString::fromStdString(runtime::controlName(id));
}

inline QRect toQRect(const runtime::PixelRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline QColor toQColor(runtime::Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The key as a keyboard sends it to Qt: keypad Enter carries the keypad's modifier.
inline QtKey qtKey(runtime::Key key)
{
    switch (key) {
    case runtime::Key::tab:
        return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case runtime::Key::returnKey:
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case runtime::Key::keypadEnter:
        return {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case runtime::Key::space:
        return {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    case runtime::Key::escape:
        return {Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1B))};
    case runtime::Key::other:
        break;
    }
    return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

// A key held down: it goes down, repeats as a keyboard repeats it (up and down again, each
// marked as a repeat), and is let go.
inline void holdKey(QWidget* widget, const QtKey& key, int repeats = 3)
{
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key.key, key.modifiers, key.text, autoRepeat);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

} // namespace zantovel::testing::qt

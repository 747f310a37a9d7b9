#pragma once

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace zantovel::testing {

// Whether the platform places windows itself. On Wayland the compositor does, and a client
// cannot even read where its window lies.
inline bool compositorPlacesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Waits until the window is shown and active, so that it has the keyboard focus. On Wayland
// activation is the compositor's to give, through a seat; a headless compositor has none, so
// the test does what the compositor would once the window is on screen.
[[nodiscard]] inline bool showAndActivate(QWidget& window)
{
    if (!compositorPlacesWindows()) {
        return QTest::qWaitForWindowActive(&window);
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QApplication::setActiveWindow(&window);
    return window.isActiveWindow();
}

// Whether the clipboard keeps what is put on it. A Wayland clipboard belongs to a seat, which
// a headless compositor does not have.
inline bool clipboardWorks()
{
    const QString probe = QStringLiteral("clipboard probe");
    QGuiApplication::clipboard()->setText(probe);
    return QGuiApplication::clipboard()->text() == probe;
}

} // namespace zantovel::testing

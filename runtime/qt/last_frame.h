#pragma once

#include <QMessageBox>
#include <QObject>

class QWidget;

namespace zantovel::runtime::qt {

// Qt 6.4's Wayland client hears that a window's frame was shown on a thread of its own, and
// destroys the frame's callback there without the lock under which hiding the window destroys
// it too: a window hidden while the answer to its last frame is being handled has the callback
// destroyed twice, and libwayland aborts the program. Waiting for that answer before hiding a
// window takes the race away.

// Waits, a moment at most, until the compositor's answer to the window's last frame has been
// handled; at once where the window is hidden or not on Wayland.
void awaitLastFrame(QWidget& window);

// Awaits the watched window's last frame before the window closes.
class LastFrameBeforeClose final : public QObject {
public:
    explicit LastFrameBeforeClose(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A message box that awaits its last frame before it goes.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void done(int result) override;

private:
    bool closing_ = false;
};

} // namespace zantovel::runtime::qt

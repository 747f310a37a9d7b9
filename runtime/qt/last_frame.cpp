#include "runtime/qt/last_frame.h"

#include "runtime/qt/application.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace zantovel::runtime::qt {

namespace {

// Far longer than a frame at any refresh rate and on a loaded machine; met only where the
// compositor has stopped answering a window that it does not show.
constexpr std::chrono::milliseconds longestWait{1000};

// Qt hands a window the update that it asks for once the last frame's answer is in: as an
// update request, or, where a late answer had made Qt take the window for hidden, as the
// exposure that ends that. That one is kept from the window, whose painting would send a new
// frame just before the hiding.
class FrameAnswer final : public QObject {
public:
    FrameAnswer(QWindow& window, QEventLoop& loop)
        : window_(window), loop_(loop), wasExposed_(window.isExposed())
    {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest ||
            (event->type() == QEvent::Expose && !wasExposed_ && window_.isExposed())) {
            loop_.quit();
            return true;
        }
        return false;
    }

private:
    QWindow& window_;
    QEventLoop& loop_;
    bool wasExposed_;
};

} // namespace

void awaitLastFrame(QWidget& window)
{
    QWindow* const handle = window.windowHandle();
    if (handle == nullptr || !handle->isVisible() || !onWayland()) {
        return;
    }
    // Twice: a frame that something paints at once while the first wait runs (a button's
    // pressed look does) goes out after the first answer, and the second waits for its own.
    for (int round = 0; round < 2; ++round) {
        QEventLoop loop;
        const FrameAnswer answer(*handle, loop);
        QTimer::singleShot(longestWait, &loop, &QEventLoop::quit);
        handle->requestUpdate();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

LastFrameBeforeClose::LastFrameBeforeClose(QWidget& window)
{
    window.installEventFilter(this);
}

bool LastFrameBeforeClose::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        awaitLastFrame(*static_cast<QWidget*>(watched));
    }
    return false;
}

void MessageBox::done(int result)
{
    // Answered again while it waits (from a timer, say), the box keeps the first answer.
    if (closing_) {
        return;
    }
    closing_ = true;
    awaitLastFrame(*this);
    QMessageBox::done(result);
    closing_ = false;
}

} // namespace zantovel::runtime::qt

// What a window does between being told to go and hiding: on Wayland it waits for the
// compositor's answers to its last frames, which Qt hands it as update requests; elsewhere it
// hides at once.

#include "runtime/qt/last_frame.h"

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

using zantovel::runtime::qt::LastFrameBeforeClose;
using zantovel::runtime::qt::MessageBox;

namespace {

enum class Ending { answer, close };

bool onWaylandPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Far beyond a frame; reached only where a window is never painted at all.
constexpr int givingUpMs = 5000;

// What a window is handed from the moment it is told to go until it hides: each update request
// to its platform window, seen before any filter of the window's own can keep it.
class Departure final : public QObject {
public:
    explicit Departure(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~Departure() override { qApp->removeEventFilter(this); }
    Departure(const Departure&) = delete;
    Departure& operator=(const Departure&) = delete;

    void start() { recording_ = true; }
    [[nodiscard]] const QStringList& events() const { return events_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!recording_) {
            return false;
        }
        if (watched == window_.windowHandle() && event->type() == QEvent::UpdateRequest) {
            events_.append(QStringLiteral("update"));
        } else if (watched == &window_ && event->type() == QEvent::Hide) {
            events_.append(QStringLiteral("hide"));
            recording_ = false;
        }
        return false;
    }

private:
    QWidget& window_;
    bool recording_ = false;
    QStringList events_;
};

// Calls the action once, from the event loop, as soon as the widget has finished a painting.
class AfterPainting final : public QObject {
public:
    AfterPainting(QWidget& widget, std::function<void()> action) : action_(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::exchange(action_, {}), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// Paints the widget again and runs the action from the event loop once that painting has gone
// to the screen; false where the widget was never painted.
[[nodiscard]] bool rightAfterPainting(QWidget& widget, const std::function<void()>& action)
{
    QEventLoop loop;
    const AfterPainting after(widget, [&] {
        action();
        loop.quit();
    });
    QTimer::singleShot(givingUpMs, &loop, [&loop] { loop.exit(1); });
    widget.update();
    return loop.exec() == 0;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class LastFrameTest : public QObject {
    Q_OBJECT

private slots:
    void waitsForTwoFrameAnswersBeforeHiding_data();
    void waitsForTwoFrameAnswersBeforeHiding();
    void aBoxAnsweredAgainWhileItWaitsKeepsItsFirstAnswer();
    void outlivesHundredsOfEndingsRightAfterPainting();
};

void LastFrameTest::waitsForTwoFrameAnswersBeforeHiding_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("a message box answered") << Ending::answer;
    QTest::newRow("a window closed") << Ending::close;
}

void LastFrameTest::waitsForTwoFrameAnswersBeforeHiding()
{
    QFETCH(Ending, ending);
    MessageBox box(QMessageBox::Information, QStringLiteral("Zantovel"), QStringLiteral("?"),
                   QMessageBox::Ok);
    QWidget window;
    const LastFrameBeforeClose guard(window);
    QWidget& shown = ending == Ending::answer ? static_cast<QWidget&>(box) : window;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    Departure departure(shown);
    departure.start();
    if (ending == Ending::answer) {
        box.done(QMessageBox::Ok);
    } else {
        QVERIFY(window.close());
    }
    const QStringList expected =
        onWaylandPlatform() ? QStringList{"update", "update", "hide"} : QStringList{"hide"};
    QCOMPARE(departure.events(), expected);
}

void LastFrameTest::aBoxAnsweredAgainWhileItWaitsKeepsItsFirstAnswer()
{
    if (!onWaylandPlatform()) {
        QSKIP("a box waits only on Wayland");
    }
    MessageBox box(QMessageBox::Question, QStringLiteral("Zantovel"), QStringLiteral("?"),
                   QMessageBox::Yes | QMessageBox::No);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QSignalSpy finished(&box, &QDialog::finished);
    QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::No); });
    box.done(QMessageBox::Yes);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int{QMessageBox::Yes});
    QVERIFY(box.isHidden());
}

// A box answered, or a window closed, within a frame of its painting could abort the program
// while the compositor's answer to that frame was being handled: hundreds of endings there. Each
// round has a window of its own: a window shown again can wait most of a second for the compositor
// to let its old buffers go.
void LastFrameTest::outlivesHundredsOfEndingsRightAfterPainting()
{
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        QWidget window;
        window.resize(200, 100);
        const LastFrameBeforeClose guard(window);
        window.show();
        MessageBox box(QMessageBox::Information, QStringLiteral("Zantovel"), QStringLiteral("?"),
                       QMessageBox::Ok, &window);
        box.show();
        QVERIFY2(rightAfterPainting(box, [&box] { box.done(QMessageBox::Ok); }),
                 qPrintable(QStringLiteral("round %1: the box was never painted").arg(round)));
        QVERIFY2(rightAfterPainting(window, [&window] { window.close(); }),
                 qPrintable(QStringLiteral("round %1: the window was never painted").arg(round)));
        QVERIFY(box.isHidden());
        QVERIFY(window.isHidden());
    }
}

QTEST_MAIN(LastFrameTest)
#include "last_frame_test.moc"

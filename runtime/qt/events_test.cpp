/*
 * Feeds single events straight into the filter and compares the calls that come out, as well as
 * the filter's answer, with a table. Each row names the object that the event is for, the event
 * and the answer that the key handler gives. The test body builds a fresh window, box and label
 * for each row, and its handlers only note their calls in a list.
 */
#include "runtime/qt/events.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using zantovel::runtime::KeyPress;
using zantovel::runtime::qt::FormEvents;

namespace {

enum class Target { window, box, label };

} // namespace

// Lets a Target travel through the test table as a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Target)

// The window's events as the filter turns them into the session's calls, and its answer, which
// stops an event where it is true: without showing a window.
class EventsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds a slot's table by the name: the slot's own with _data at the end.
    void handsEachEventOnOnce_data();
    void handsEachEventOnOnce();
};

void EventsTest::handsEachEventOnOnce_data()
{
    QTest::addColumn<Target>("target");
    // The table copies its values, which a QEvent held directly would not allow; the shared
    // pointer also keeps the event alive until its row has run.
    QTest::addColumn<std::shared_ptr<QEvent>>("event");
    QTest::addColumn<bool>("keyHandled"); // the session's answer to a key
    QTest::addColumn<QStringList>("expectedCalls");
    QTest::addColumn<bool>("expectedStopped");

    const auto key = [](Qt::Key code) {
        return std::make_shared<QKeyEvent>(QEvent::KeyPress, code, Qt::NoModifier);
    };
    const auto release = [](QPoint at, Qt::MouseButton button) {
        return std::make_shared<QMouseEvent>(QEvent::MouseButtonRelease, QPointF(at), QPointF(at),
                                             button, Qt::NoButton, Qt::NoModifier);
    };
    QTest::newRow("activation") << Target::window
                                << std::make_shared<QEvent>(QEvent::WindowActivate) << false
                                << QStringList{"activation true"} << false;
    QTest::newRow("deactivation") << Target::window
                                  << std::make_shared<QEvent>(QEvent::WindowDeactivate) << false
                                  << QStringList{"activation false"} << false;
    QTest::newRow("the window's other events")
        << Target::window << std::make_shared<QEvent>(QEvent::Show) << false << QStringList{}
        << false;
    // The pointer is converted to the base type because Qt Test matches each value to its column
    // by its exact type.
    QTest::newRow("a key the session handles")
        << Target::box << std::shared_ptr<QEvent>(key(Qt::Key_Return)) << true
        << QStringList{"key Box"} << true;
    QTest::newRow("a key the session passes on")
        << Target::box << std::shared_ptr<QEvent>(key(Qt::Key_A)) << false << QStringList{"key Box"}
        << false;
    QTest::newRow("a click on a label")
        << Target::label << std::shared_ptr<QEvent>(release({5, 5}, Qt::LeftButton)) << false
        << QStringList{"label Caption"} << false;
    // The label is 100 wide, so x = 500 lies outside it.
    QTest::newRow("the mouse let go outside the label")
        << Target::label << std::shared_ptr<QEvent>(release({500, 5}, Qt::LeftButton)) << false
        << QStringList{} << false;
    QTest::newRow("the right button on a label")
        << Target::label << std::shared_ptr<QEvent>(release({5, 5}, Qt::RightButton)) << false
        << QStringList{} << false;
    QTest::newRow("a release on a box")
        << Target::box << std::shared_ptr<QEvent>(release({5, 5}, Qt::LeftButton)) << false
        << QStringList{} << false;
}

void EventsTest::handsEachEventOnOnce()
{
    QFETCH(Target, target);
    QFETCH(std::shared_ptr<QEvent>, event);
    QFETCH(bool, keyHandled);
    QFETCH(QStringList, expectedCalls);
    QFETCH(bool, expectedStopped);

    QWidget window;
    auto* const box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("Box"));
    auto* const label = new QLabel(QStringLiteral("Надпис:"), &window);
    label->setObjectName(QStringLiteral("Caption"));
    // An unshown window lays nothing out, so the label gets its rectangle here.
    label->setGeometry(0, 0, 100, 20);
    QStringList calls;
    FormEvents events(
        window,
        {.key =
             [&](QWidget& control, const KeyPress&) {
                 calls << "key " + control.objectName();
                 return keyHandled;
             },
         .labelClicked = [&](QWidget& clicked) { calls << "label " + clicked.objectName(); },
         .activation =
             [&](bool active) {
                 calls << QStringLiteral("activation %1").arg(active ? "true" : "false");
             }});
    events.watch(*box);
    events.watch(*label);

    QObject* const watched = target == Target::window ? static_cast<QObject*>(&window)
                             : target == Target::box  ? static_cast<QObject*>(box)
                                                      : static_cast<QObject*>(label);
    // eventFilter() is protected in FormEvents but public in QObject; the call through the base
    // still reaches the override.
    QCOMPARE(static_cast<QObject&>(events).eventFilter(watched, event.get()), expectedStopped);
    // The whole list is compared, so a call made twice fails as surely as a missing one.
    QCOMPARE(calls, expectedCalls);
}

// Makes the QApplication that must exist before any widget does.
QTEST_MAIN(EventsTest)
#include "events_test.moc"

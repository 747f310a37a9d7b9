// Random keys, pastes and clicks over the whole window, checking after every step what must
// always hold. The seed is printed; ZANTOVEL_MONKEY_SEED replays a run and
// ZANTOVEL_MONKEY_STEPS makes it longer.

#include "area_sum/area_sum.h"
#include "main_window/zantovel.h"
#include "runtime/error.h"
#include "runtime/qt/application.h"
#include "runtime/qt/form.h"
#include "test_support/qt/message_box_catcher.h"
#include "test_support/qt/window_activation.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <memory>
#include <optional>

using zantovel::testing::MessageBoxCatcher;

namespace {

constexpr int defaultSteps = 5000;
// Looked at only between steps, so a slow machine may end the run before all the asked steps are
// done, and one long step can overshoot it.
constexpr qint64 timeBoundMs = 120'000;
constexpr quint32 defaultSeed = 20261218;

const QString overflowMessage = "Грешка при изпълнение '6':\n\nПрепълване";

// Texts that reach the interesting cases often: overflows, fractions, no number at all.
const std::array<QString, 14> pasteTexts = {"3E4", "2.5", "-5", "abc", "1,5", ".5",  "99999",
                                            "1e",  "0.4", " 7", "",    "2E4", "1e9", "Лице"};
const QString typedCharacters = "0123456789.,eE+- zа";

// Gives the expected result straight from areaSum(), without the window. A runtime error becomes
// nullopt, which randomUse() reads as "this press must report an overflow": "10" gives "400",
// while "3E4" gives nullopt.
std::optional<QString> expectedArea(const QString& radius)
{
    try {
        return QString::fromStdString(zantovel::areaSum(radius.toStdString()));
    } catch (const zantovel::runtime::Error&) {
        return std::nullopt;
    }
}

// The ok flag decides, not the value, so 0 is accepted as set. A variable that is unset or does
// not parse as an int gives the fallback.
int envOr(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class ZantovelMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUse();

private:
    // What one press of a button left behind, seen right after its handler.
    struct Press {
        // The index from the button's object name: 0 calculates, 1 clears.
        int button;
        QString radius;
        QString area;
        // Counted from the start of the run, not for this press alone, so the checks compare it
        // with the count before the press.
        qsizetype messagesSoFar;
    };

    void randomStep();
    void pressKey();
    void paste();
    void click();
    QWidget* focusedOrWindow() const;

    // Every random choice draws from this one generator. Adding, removing or reordering a draw
    // therefore changes what an existing seed replays.
    QRandomGenerator random_;
    std::unique_ptr<zantovel::runtime::qt::Form> form_;
    QLineEdit* radiusBox_ = nullptr;
    QLineEdit* areaBox_ = nullptr;
    // Filled by the lambda connected in randomUse() and emptied before each step. A step that
    // presses no button leaves it empty.
    QList<Press> presses_;
    // Borrowed from a local of randomUse(), so it may be read only while that method runs.
    const MessageBoxCatcher* catcher_ = nullptr;
};

void ZantovelMonkeyTest::initTestCase()
{
    zantovel::runtime::qt::applyProjectIdentity(zantovel::project());
}

QWidget* ZantovelMonkeyTest::focusedOrWindow() const
{
    // There is no focus widget when no control has the focus; the window then takes the key, so
    // QTest is not handed a null widget.
    QWidget* const focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &form_->window();
}

void ZantovelMonkeyTest::pressKey()
{
    // Shift+End and Ctrl+A leave a selection behind, so a later character or paste replaces text
    // instead of adding to it. Keep the size in step with the list: too few entries would leave
    // zeroed pairs at the end without a compile error.
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifiers::Int>, 18> keys = {{
        {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Tab, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::NoModifier},
    }};
    if (random_.bounded(2) == 0) {
        // keyClicks() takes only ASCII; a key event with a text takes any character.
        const QString character(typedCharacters.at(random_.bounded(typedCharacters.size())));
        // The key code says nothing here; the box takes the character from the event's text.
        QTest::sendKeyEvent(QTest::Click, focusedOrWindow(), Qt::Key_unknown, character,
                            Qt::NoModifier);
        return;
    }
    const auto& [key, modifiers] = keys.at(random_.bounded(static_cast<int>(keys.size())));
    QTest::keyClick(focusedOrWindow(), key, Qt::KeyboardModifiers(modifiers));
}

void ZantovelMonkeyTest::paste()
{
    if (random_.bounded(2) == 0) {
        QTest::mouseClick(radiusBox_, Qt::LeftButton); // most pastes worth making go here
    }
    // The text stays on the clipboard after this step, so a later Ctrl+V from pressKey() can paste
    // it again.
    QGuiApplication::clipboard()->setText(
        pasteTexts.at(random_.bounded(static_cast<int>(pasteTexts.size()))));
    QTest::keyClick(focusedOrWindow(), Qt::Key_V, Qt::ControlModifier);
}

void ZantovelMonkeyTest::click()
{
    // Half the clicks aim at a control, the small buttons too; half fall anywhere.
    QWidget& window = form_->window();
    QPoint point(random_.bounded(window.width()), random_.bounded(window.height()));
    if (random_.bounded(2) == 0) {
        const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Direct children have their geometry in window coordinates, so the point needs no
        // mapping. Hidden controls are in the list too; childAt() passes over them, and the click
        // then goes to whatever is visible at that point, or to the window.
        const QRect aim = controls.at(random_.bounded(controls.size()))->geometry();
        point = aim.topLeft() + QPoint(random_.bounded(aim.width()), random_.bounded(aim.height()));
    }
    QWidget* const target = window.childAt(point);
    if (target == nullptr) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    } else {
        // The event needs the target's own coordinates: window point (150, 70) over a control at
        // (144, 64) becomes (6, 6).
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    }
}

// Half the steps are keys, a quarter are pastes and a quarter are clicks.
void ZantovelMonkeyTest::randomStep()
{
    switch (random_.bounded(4)) {
    case 0:
    case 1:
        pressKey();
        break;
    case 2:
        paste();
        break;
    default:
        click();
        break;
    }
}

void ZantovelMonkeyTest::randomUse()
{
    const auto seed = static_cast<quint32>(envOr("ZANTOVEL_MONKEY_SEED", defaultSeed));
    const int steps = envOr("ZANTOVEL_MONKEY_STEPS", defaultSteps);
    qInfo("seed %u, %d steps", seed, steps);
    // Must come before the first draw, or the printed seed would not replay the run.
    random_.seed(seed);

    form_ = std::make_unique<zantovel::runtime::qt::Form>(zantovel::project());
    // One catcher serves the whole run, so message counts only have to be compared with earlier
    // counts and never start again.
    const MessageBoxCatcher catcher;
    catcher_ = &catcher;
    radiusBox_ = form_->window().findChild<QLineEdit*>("Text2(0)");
    areaBox_ = form_->window().findChild<QLineEdit*>("Text2(1)");
    for (int button = 0; button < 2; ++button) {
        auto* const pushButton =
            form_->window().findChild<QPushButton*>(QString("Command1(%1)").arg(button));
        // Connected after the window's own handler, so this sees what the handler left.
        connect(pushButton, &QPushButton::clicked, this, [this, button] {
            presses_.append(
                {button, radiusBox_->text(), areaBox_->text(), catcher_->messages().size()});
        });
    }
    form_->start();
    QVERIFY(zantovel::testing::showAndActivate(form_->window()));

    QElapsedTimer elapsed;
    elapsed.start();
    int calculations = 0;
    int overflows = 0;
    for (int step = 0; step < steps && elapsed.elapsed() < timeBoundMs; ++step) {
        const QString areaBefore = areaBox_->text();
        const qsizetype messagesBefore = catcher.messages().size();
        presses_.clear();

        randomStep();

        const QByteArray where = QByteArray("step ") + QByteArray::number(step);
        QVERIFY2(radiusBox_->text().size() <= 4, where + ": radius " + radiusBox_->text().toUtf8());
        // These two hold the state expected before the next press. The loop replays the step's
        // presses in order and moves both on after each, so a second press in one step is judged
        // against what the first one left.
        QString area = areaBefore;
        qsizetype messages = messagesBefore;
        for (const Press& press : presses_) {
            if (press.button == 1) {
                QVERIFY2(press.radius.isEmpty() && press.area.isEmpty(), where + ": Clear");
            } else if (const std::optional<QString> expected = expectedArea(press.radius)) {
                QVERIFY2(press.area == *expected, where + ": Calculate for " +
                                                      press.radius.toUtf8() + " gave " +
                                                      press.area.toUtf8());
                ++calculations;
            } else {
                // With "400" in the area box, a press on "3E4" must leave "400" there and add
                // exactly one message.
                QVERIFY2(press.area == area, where + ": the overflow changed the area box");
                QVERIFY2(press.messagesSoFar == messages + 1, where + ": no overflow reported");
                // The count before the press is the index of the new message: with 3 messages
                // before, the new one is at 3.
                QCOMPARE(catcher.messages().at(messages).text, overflowMessage);
                ++overflows;
            }
            area = press.area;
            messages = press.messagesSoFar;
        }
        // Without a press this compares with the text from before the step, so typing or pasting
        // into the area box, or a recalculation while the radius is edited, would fail here.
        QVERIFY2(areaBox_->text() == area, where + ": the area box changed without a press");
        QVERIFY2(catcher.messages().size() == messages, where + ": a message without a press");
        QVERIFY2(QApplication::activeModalWidget() == nullptr, where + ": a box stayed open");
        QVERIFY2(form_->window().isVisible(), where + ": the window closed");
    }
    qInfo("%d calculations, %d overflows reported", calculations, overflows);
    // Guards against a run that passes because it pressed nothing of interest. A very small step
    // count can fail here: one step cannot give both a calculation and an overflow.
    QVERIFY(calculations > 0);
    QVERIFY(overflows > 0);
    // Destroys the form while the catcher that its button lambdas read is still alive.
    form_.reset();
}

QTEST_MAIN(ZantovelMonkeyTest)
#include "zantovel_monkey_test.moc"

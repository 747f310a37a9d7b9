// The shared monkey play, on the Qt window.

#include "runtime/qt/application.h"
#include "runtime/qt/form.h"
#include "test_support/monkey.h"
#include "test_support/qt/message_box_catcher.h"
#include "test_support/qt/qt_rows.h"
#include "test_support/qt/window_activation.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace monkey = zantovel::testing::monkey;
using zantovel::runtime::ControlId;
using zantovel::testing::MessageBoxCatcher;
using zantovel::testing::qt::toQString;
using zantovel::testing::qt::widgetName;

namespace {

// The number of steps randomUse() asks monkey::play() to make.
constexpr int defaultSteps = 5000;

// A Qt key together with the modifiers held for it, so that a shortcut travels as one value: copy
// is Key_C with ControlModifier.
struct QtKeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Each enumerator returns from its own case, and the return after the switch answers a value
// outside them with Key_unknown. Shift+Tab goes out as Key_Tab with the shift modifier, and the
// keypad's Enter differs from Return in both key and modifier.
QtKeyPress qtKeyPress(monkey::Key key)
{
    switch (key) {
    case monkey::Key::backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
    case monkey::Key::deleteKey:
        return {Qt::Key_Delete, Qt::NoModifier};
    case monkey::Key::left:
        return {Qt::Key_Left, Qt::NoModifier};
    case monkey::Key::right:
        return {Qt::Key_Right, Qt::NoModifier};
    case monkey::Key::home:
        return {Qt::Key_Home, Qt::NoModifier};
    case monkey::Key::shiftEnd:
        return {Qt::Key_End, Qt::ShiftModifier};
    case monkey::Key::tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    case monkey::Key::shiftTab:
        return {Qt::Key_Tab, Qt::ShiftModifier};
    case monkey::Key::returnKey:
        return {Qt::Key_Return, Qt::NoModifier};
    case monkey::Key::keypadEnter:
        return {Qt::Key_Enter, Qt::KeypadModifier};
    case monkey::Key::escape:
        return {Qt::Key_Escape, Qt::NoModifier};
    case monkey::Key::space:
        return {Qt::Key_Space, Qt::NoModifier};
    case monkey::Key::selectAll:
        return {Qt::Key_A, Qt::ControlModifier};
    case monkey::Key::copy:
        return {Qt::Key_C, Qt::ControlModifier};
    case monkey::Key::cut:
        return {Qt::Key_X, Qt::ControlModifier};
    case monkey::Key::paste:
        return {Qt::Key_V, Qt::ControlModifier};
    case monkey::Key::undo:
        return {Qt::Key_Z, Qt::ControlModifier};
    case monkey::Key::pageDown:
        return {Qt::Key_PageDown, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

// Turns the monkey's abstract actions into Qt events and reads the results back from the widgets.
// It keeps only a reference to the form, so the form has to outlive it.
class QtWindow final : public monkey::Window {
public:
    explicit QtWindow(zantovel::runtime::qt::Form& form) : form_(form) {}

    void type(std::string_view character) override
    {
        // keyClicks() takes only ASCII; a key event with a text takes any character.
        QTest::sendKeyEvent(QTest::Click, focusedOrWindow(), Qt::Key_unknown, toQString(character),
                            Qt::NoModifier);
    }
    void press(monkey::Key key) override
    {
        const QtKeyPress qtKey = qtKeyPress(key);
        QTest::keyClick(focusedOrWindow(), qtKey.key, qtKey.modifiers);
    }
    // Where there is no clipboard (a compositor with no seat), the text comes as one key
    // event that carries it all, as an input method commits a text.
    void paste(std::string_view text) override
    {
        // Ctrl+V can only be tried where a clipboard works; the branch returns early so that the
        // text does not go in twice.
        if (!clipboard_) {
            QTest::sendKeyEvent(QTest::Click, focusedOrWindow(), Qt::Key_unknown, toQString(text),
                                Qt::NoModifier);
            return;
        }
        QGuiApplication::clipboard()->setText(toQString(text));
        QTest::keyClick(focusedOrWindow(), Qt::Key_V, Qt::ControlModifier);
    }
    // x and y are fractions of the control's size. For a control at (10, 30) of 100 by 20, the
    // fractions 0.5 and 0.5 give the offset (50, 10) and the window point (60, 40). The geometry
    // is relative to the control's parent, so this holds for direct children of the window.
    void click(const ControlId& id, double x, double y) override
    {
        const QRect aim = control(id)->geometry();
        clickAt(aim.topLeft() +
                QPoint(static_cast<int>(x * aim.width()), static_cast<int>(y * aim.height())));
    }
    void clickWindow(double x, double y) override
    {
        clickAt(QPoint(static_cast<int>(x * window().width()),
                       static_cast<int>(y * window().height())));
    }
    // The id must name a QLineEdit, because the result of the cast is used unchecked.
    [[nodiscard]] std::string text(const ControlId& box) const override
    {
        return qobject_cast<QLineEdit*>(control(box))->text().toStdString();
    }
    [[nodiscard]] std::vector<std::string> messages() const override
    {
        std::vector<std::string> texts;
        for (const auto& message : catcher_.messages()) {
            texts.push_back(message.text.toStdString());
        }
        return texts;
    }
    // Any modal widget counts, whatever its class.
    [[nodiscard]] bool messageBoxOpen() const override
    {
        return QApplication::activeModalWidget() != nullptr;
    }
    [[nodiscard]] bool windowOpen() const override { return window().isVisible(); }

private:
    [[nodiscard]] QWidget& window() const { return form_.window(); }
    // Searches by object name through all descendants of the window, and gives null when none has
    // that name.
    [[nodiscard]] QWidget* control(const ControlId& id) const
    {
        return window().findChild<QWidget*>(widgetName(id));
    }
    // The window's own focus, which it keeps while a report is over it and after.
    [[nodiscard]] QWidget* focusedOrWindow() const
    {
        QWidget* const focused = window().focusWidget();
        // Before any child has had the focus there is no focus widget, and the window itself takes
        // the keys.
        return focused != nullptr ? focused : &window();
    }
    // What a click there hits: a hidden control is passed over, as it would be.
    void clickAt(QPoint point)
    {
        // childAt() answers in window coordinates, but mouseClick() wants the target's own, hence
        // mapFrom(): for a target at (100, 50) the point (110, 60) becomes (10, 10). A null target
        // means bare window, which is then clicked directly.
        QWidget* const target = window().childAt(point);
        if (target == nullptr) {
            QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window(), point));
        }
    }

    // Not owned: randomUse() declares the form before this object, so it is destroyed after it.
    zantovel::runtime::qt::Form& form_;
    MessageBoxCatcher catcher_;
    // Asked once, when the window is wrapped, so that paste() goes the same way for the whole
    // play.
    bool clipboard_ = zantovel::testing::clipboardWorks();
};

} // namespace

class ZantovelQtMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUse();
};

void ZantovelQtMonkeyTest::randomUse()
{
    // The log supplies the project that the form is built from and is then handed to play(), so it
    // is declared first and outlives both the form and the window.
    monkey::PressLog log;
    zantovel::runtime::qt::applyProjectIdentity(log.project());
    zantovel::runtime::qt::Form form(log.project());
    form.start();
    QVERIFY(zantovel::testing::showAndActivate(form.window()));
    QtWindow window(form);

    const monkey::Outcome outcome = monkey::play(window, log, defaultSteps);
    QVERIFY2(outcome.failure.empty(), outcome.failure.c_str());
    // A random play could pass without ever reaching the interesting paths; at least one
    // calculation and one overflow are required for it to count.
    QVERIFY(outcome.calculations > 0);
    QVERIFY(outcome.overflows > 0);
}

QTEST_MAIN(ZantovelQtMonkeyTest)
#include "zantovel_qt_monkey_test.moc"

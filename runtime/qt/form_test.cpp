/*
 * Checks the Qt window end to end: it builds a Form from a test description, drives it with real
 * widget events, and reads the result from the widgets, from the scripted code behind the form, or
 * from the message boxes caught. A fresh form is made before each test and destroyed after it.
 * Scripts are set on code_ before the event that runs them, which for the load handler means
 * before start(). Tests that need no shown window leave start() out, since the controls exist once
 * the form is constructed.
 */
#include "runtime/control_table.h"
#include "runtime/error.h"
#include "runtime/form_code.h"
#include "runtime/qt/application.h"
#include "runtime/qt/form.h"
#include "runtime/qt/qt_text.h"
#include "runtime/qt/widgets.h"
#include "test_support/error_of.h"
#include "test_support/error_rows.h"
#include "test_support/qt/message_box_catcher.h"
#include "test_support/scripted_code.h"
#include "test_support/test_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zantovel::runtime;
using zantovel::runtime::qt::Form;
using zantovel::runtime::qt::toQString;
namespace errors = zantovel::testing::errors;
using zantovel::testing::errorOf;
using zantovel::testing::MessageBoxCatcher;
using zantovel::testing::ScriptedCode;
using zantovel::testing::TestForm;

namespace {

// Kept for the whole run, because a Form needs its description's texts to outlive it.
const TestForm testForm("<b>not rich</b>", "Serif");

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one.
    void init();
    void cleanup();

    void buildsControlsFromTwips();
    void loadRunsBeforeTheWindowShows();
    void focusStartsAtTheLowestTabPlace();
    void clickPassesArrayAndIndex();
    void handlersSeeTheLineEdits();
    void onlyLineEditsAreTextBoxes_data();
    void onlyLineEditsAreTextBoxes();
    void aHandlerErrorIsReportedOverTheWindow();
    void loadErrorIsReportedAndTheWindowStillShows();
    void workAfterTheFirstFrameWaitsForIt();
    void aReportBeforeTheFirstFrameIsInTheProjectsLanguage();

private:
    // Finds the widget by the object name that createControl() gave it, and gives null when the
    // name exists but the widget is not a T.
    template <class T> T* control(const ControlId& id) const
    {
        return form_->window().findChild<T*>(QString::fromStdString(controlName(id)));
    }

    std::unique_ptr<Form> form_;
    ScriptedCode* code_ = nullptr;
};

void FormTest::init()
{
    form_ = std::make_unique<Form>(testForm.project());
    // Borrowed from the form, so it is good only until form_ is reset or replaced; the reference
    // cast throws if the form runs other code.
    code_ = &dynamic_cast<ScriptedCode&>(form_->code());
}

void FormTest::cleanup()
{
    form_.reset();
}

void FormTest::buildsControlsFromTwips()
{
    QCOMPARE(form_->window().size(), QSize(300, 100));
    QCOMPARE(form_->window().windowTitle(), QString("Test window"));
    // 22 twips is nearer to one pixel than to two.
    QCOMPARE(control<QLineEdit>({"Box", 3})->geometry(), QRect(1, 2, 100, 20));
    QCOMPARE(control<QLineEdit>({"Box", 3})->text(), QString("три"));
    QCOMPARE(control<QPushButton>({"Button", 0})->geometry(), QRect(100, 2, 100, 20));
    QCOMPARE(control<QLabel>({"Caption", 0})->textFormat(), Qt::PlainText);
    QCOMPARE(control<QLabel>({"Caption", 0})->buddy(), control<QLineEdit>({"Box", 0}));
}

void FormTest::loadRunsBeforeTheWindowShows()
{
    // Starts as true, so that a load handler that never ran could not pass for one that ran while
    // the window was hidden.
    bool shownAtLoad = true;
    int loads = 0;
    code_->onLoad = [&](const Controls&) {
        shownAtLoad = form_->window().isVisible();
        ++loads;
    };
    form_->start();
    QCOMPARE(loads, 1);
    QVERIFY(!shownAtLoad);
    QVERIFY(form_->window().isVisible());
}

void FormTest::focusStartsAtTheLowestTabPlace()
{
    form_->start();
    // QApplication::focusWidget() is null until the window is active, and activation comes from
    // the window system some time after the window is shown.
    QVERIFY(QTest::qWaitForWindowActive(&form_->window()));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>({"Box", 0}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>({"Box", 3}));
}

void FormTest::clickPassesArrayAndIndex()
{
    form_->start();
    QTest::mouseClick(control<QPushButton>({"Button", 0}), Qt::LeftButton);
    QCOMPARE(code_->clicks, (std::vector<ControlId>{{"Button", 0}}));
}

void FormTest::handlersSeeTheLineEdits()
{
    auto* const lineEdit = control<QLineEdit>({"Box", 3});
    TextBox& box = code_->controls.textBoxArray("Box").element(3);
    QCOMPARE(QString::fromStdString(box.text()), QString("три"));
    box.setText("четири");
    QCOMPARE(lineEdit->text(), QString("четири"));
    // The limit cuts text already in the box, and counts characters rather than UTF-8 bytes: 2
    // keeps both letters of "че", which take four bytes.
    box.setMaxLength(2);
    QCOMPARE(lineEdit->maxLength(), 2);
    QCOMPARE(lineEdit->text(), QString("че"));
}

void FormTest::onlyLineEditsAreTextBoxes_data()
{
    QTest::addColumn<QByteArray>("arrayName");
    QTest::newRow("push button") << QByteArray("Button");
    QTest::newRow("label") << QByteArray("Caption");
}

void FormTest::onlyLineEditsAreTextBoxes()
{
    QFETCH(QByteArray, arrayName);
    // Button 0 and Caption 0 both exist, so the error comes from asking for them as text boxes,
    // not from a missing index.
    QCOMPARE(
        errorOf([&] { (void)code_->controls.textBoxArray(arrayName.toStdString()).element(0); }),
        340);
}

// What each error reads is the session's; the report over the window, with its title, is Qt's.
void FormTest::aHandlerErrorIsReportedOverTheWindow()
{
    form_->start();
    code_->onClick = errors::overflowRow.handler;
    // In place before the press, because mouseClick() runs the handler, and so the report, before
    // it returns.
    const MessageBoxCatcher catcher;
    QTest::mouseClick(control<QPushButton>({"Button", 0}), Qt::LeftButton);

    QCOMPARE(catcher.messages().size(), 1);
    QCOMPARE(catcher.messages().front().text, toQString(errors::overflowRow.report));
    QCOMPARE(catcher.messages().front().title, QString("Tester"));
    QCOMPARE(catcher.messages().front().parent, &form_->window());
    QVERIFY(form_->window().isVisible());

    // The window goes on taking presses.
    code_->onClick = nullptr;
    QTest::mouseClick(control<QPushButton>({"Button", 0}), Qt::LeftButton);
    // The press whose handler failed was recorded too: one failed and one plain make 2.
    QCOMPARE(code_->clicks.size(), 2u);
}

void FormTest::loadErrorIsReportedAndTheWindowStillShows()
{
    code_->onLoad = [](const Controls&) {
        throw overflowError();
    };
    const MessageBoxCatcher catcher;
    form_->start();
    QCOMPARE(catcher.messages().size(), 1);
    QVERIFY(form_->window().isVisible());
}

// What the first frame does not show (Qt's own texts, the big icon sizes) runs once, after it.
void FormTest::workAfterTheFirstFrameWaitsForIt()
{
    int runs = 0;
    qt::afterFirstFrame(form_->window(), [&runs] { ++runs; });
    // Longer than the 200 ms settle time, so an action timed from the call instead of from the
    // first paint would have run by now.
    QTest::qWait(300);
    QCOMPARE(runs, 0);
    form_->start();
    QVERIFY(QTest::qWaitForWindowExposed(&form_->window()));
    QTRY_COMPARE(runs, 1);
    // Forces a second paint, which must not start the action again: its event filter went with the
    // first.
    form_->window().repaint();
    QTest::qWait(300);
    QCOMPARE(runs, 1);
}

// Qt's own texts wait for the first frame, but not when a report comes first: its button is in
// the project's language from the start.
void FormTest::aReportBeforeTheFirstFrameIsInTheProjectsLanguage()
{
    ProjectDescription bulgarian = testForm.project();
    bulgarian.interfaceLanguage = "bg";
    QTranslator probe;
    if (!qt::installQtTranslation(probe, bulgarian)) {
        QSKIP("Qt's Bulgarian texts are not installed (qt6-translations-l10n)");
    }
    // The probe only shows that the texts can be loaded. Left installed, it would translate the
    // button itself and hide a form that had not loaded them.
    QCoreApplication::removeTranslator(&probe);
    form_ = std::make_unique<Form>(bulgarian);
    // The form was replaced, so code_ no longer points to live code and the handler is set through
    // the new form.
    dynamic_cast<ScriptedCode&>(form_->code()).onLoad = [](const Controls&) {
        throw overflowError();
    };
    const MessageBoxCatcher catcher;
    form_->start();
    QCOMPARE(catcher.messages().size(), 1);
    QCOMPARE(catcher.messages().front().buttons, QStringList("Добре"));
}

QTEST_MAIN(FormTest)
#include "form_test.moc"

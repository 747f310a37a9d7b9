/*
 * Drives the Zantovel window with simulated keys, clicks and pastes, and compares box texts,
 * messages, focus, geometry, fonts and colours with fixed expectations. Each test function, and
 * each data row of one, gets a new form: init() builds and shows it, cleanup() drops it, so no
 * state passes between rows. Controls are found by object name through control(). The _data()
 * functions list the rows and the functions of the same name without the suffix check them; for
 * button presses a row is a short script that runStep() plays. The project identity and Qt's
 * translation are set once, before the first form.
 */
#include "main_window/zantovel.h"
#include "runtime/qt/application.h"
#include "runtime/qt/form.h"
#include "test_support/qt/message_box_catcher.h"
#include "test_support/qt/window_activation.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <tuple>
#include <utility>

using zantovel::testing::MessageBoxCatcher;
using zantovel::testing::showAndActivate;

namespace {

// Object names that control() looks up. A name that no control has ends the whole run, not just
// one test.
const QString radiusBox = "Text2(0)";
const QString areaBox = "Text2(1)";
const QString calculateButton = "Command1(0)";
const QString clearButton = "Command1(1)";
const QString statementBox = "Text1(0)";
const QString aphorismBox = "Text1(1)";

const QColor lightBlue(192, 192, 255);
const QColor lightOrange(255, 192, 128);
const QColor lightGreen(128, 255, 128);
const QColor lightRed(255, 128, 128);

// Compared character for character, so the double space before "с радиус" and the blank before one
// of the line breaks belong to the text and must not be tidied away. The same goes for the blanks
// at the line ends of the aphorism below.
const QString statementText =
    "В окръжност с радиус R (въведено реално число) е вписан квадрат. Във вписания квадрат е "
    "вписана окръжност, а в нея е вписан квадрат и т.н. Търси се общата сума от лицата на "
    "всички вписани квадрати в окръжността  с радиус R.\n"
    "Да се реализира проект представящ междупредметни връзки Математика и Информатика.\n"
    "Тема на проекта: Zantovel.\n"
    "От теорема на Питагор 2*b*b = 4*R*R. Радиусът на вписана окръжност в квадрат е r = b/2, "
    "т.к. диаметъра на вписаната окръжност е равен на дължината на страната. \n"
    "Така се формира сходяща редица - безкрайна намаляваща геометрична прогресия.\n"
    "Лицето на първия квадрат е S = b*b = 2*R*R - първият член на прогресията е a1 = 2*R*R\n"
    "Всяко следващо лице (на следващия по-малък вписан квадрат) е 1/2 от лицето на "
    "предходния квадрат - т.е. стъпката на прогресията q = 1/2. Проектът трябва да изведе "
    "граничната стойност на тази сходяща редица - в случая безкрайно намаляваща геометрична "
    "прогресия.\n";

const QString aphorismText = "Неприятното в това да си първият, направил нещо по \n"
                             "правилния начин, е, че никой не оценява колко трудно е \n"
                             "било. \n";

// Compares each channel by itself and ignores alpha. With a tolerance of 24, (140, 240, 130)
// passes for lightGreen, the differences being 12, 15 and 2; a red of 153 is 25 away and fails.
bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Replaces the application's style for one test, and puts the old one back.
class ScopedStyle {
public:
    // Keeps the old style's name and not its pointer, because setStyle() deletes the style it
    // replaces. The initialiser reads the name before the body changes the style.
    explicit ScopedStyle(const QString& name) : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(name));
    }
    // Makes a new instance from the saved name. Being a destructor, it also runs when a failed
    // check returns early from the test, so later tests do not inherit the style.
    ~ScopedStyle() { QApplication::setStyle(QStyleFactory::create(previous_)); }
    // A copy would put the old style back a second time, at the end of its own life.
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;

private:
    QString previous_;
};

} // namespace

class ZantovelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QTest pairs a slot with its rows by name: presses_data() feeds presses(). Renaming one
    // without the other breaks the pair.
    void presses_data();
    void presses();
    void radiusLengthLimit_data();
    void radiusLengthLimit();
    void focusStartsInTheStatement();
    void tabOrder_data();
    void tabOrder();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void readOnlyBoxesRefuseInput_data();
    void readOnlyBoxesRefuseInput();
    void areaBoxTextCanBeCopied();
    void windowIsFixed();
    void windowIsCentred();
    void controlGeometry_data();
    void controlGeometry();
    void coloursShowUnderEveryStyle_data();
    void coloursShowUnderEveryStyle();
    void textColoursAreTheSystems();
    void texts();
    void statementShowsItsStartAndScrolls();
    void everyControlTakesTheWindowFont();
    void accessibility();
    void qtTextsAreBulgarian();

private:
    // Never returns null, so callers use the result unchecked. The type counts as well as the
    // name: asking for a QLabel under a button's name finds nothing and aborts the run. Without a
    // type any widget matches, which suits checks on focus, geometry and fonts.
    template <class T = QWidget> T* control(const QString& name) const
    {
        T* const found = form_->window().findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    // For line edits only; the statement and aphorism boxes are QPlainTextEdit and would end in
    // the qFatal() above.
    QString text(const QString& name) const { return control<QLineEdit>(name)->text(); }
    void start();
    void replaceRadius(const QString& text);
    void runStep(const QString& step);

    // Null after cleanup() until the next start(), so control() and text() may be called only
    // between the two.
    std::unique_ptr<zantovel::runtime::qt::Form> form_;
    // An installed translator is not owned by the application, so it is a member here and stays
    // alive through all the tests.
    QTranslator qtTexts_;
    bool qtTextsInstalled_ = false;
};

void ZantovelTest::initTestCase()
{
    zantovel::runtime::qt::applyProjectIdentity(zantovel::project());
    // A failed load is only remembered. Just qtTextsAreBulgarian() depends on it, and the other
    // tests run without Qt's texts.
    qtTextsInstalled_ = zantovel::runtime::qt::installQtTranslation(qtTexts_, zantovel::project());
}

void ZantovelTest::init()
{
    start();
}

void ZantovelTest::cleanup()
{
    form_.reset();
}

// Called by init() before each test, and again by coloursShowUnderEveryStyle() once it has changed
// the style.
void ZantovelTest::start()
{
    // The new form is built before the assignment releases the old one. A caller that must not
    // have both alive at once resets form_ first.
    form_ = std::make_unique<zantovel::runtime::qt::Form>(zantovel::zantovelForm());
    form_->start();
    // On failure QVERIFY returns from start() only: the test is marked as failed, but a test that
    // called start() itself goes on.
    QVERIFY(showAndActivate(form_->window()));
}

void ZantovelTest::replaceRadius(const QString& text)
{
    QLineEdit* const box = control<QLineEdit>(radiusBox);
    box->setFocus();
    // Selecting everything makes the first typed character replace the old radius. The box's limit
    // of four characters still applies, and an empty text would leave the old radius in place,
    // merely selected.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// A step of a row's script: a button's caption clicks it with the mouse, a key's name and a
// caption ("Space:Изчисли") press the focused button with that key, and "type:" replaces the
// radius by typing.
void ZantovelTest::runStep(const QString& step)
{
    const QHash<QString, QString> buttons = {{"Изчисли", calculateButton}, {"Изтрий", clearButton}};
    const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
    };
    // A step without a colon comes back whole: "Изчисли" is neither "type" nor a key's name, so it
    // falls through to the mouse click.
    const QString keyName = step.section(':', 0, 0);
    if (keyName == "type") {
        // Takes all that follows the first colon, so "type:3E4" types "3E4".
        replaceRadius(step.section(':', 1));
    } else if (keys.contains(keyName)) {
        QPushButton* const button = control<QPushButton>(buttons.value(step.section(':', 1)));
        // Focus is set directly because an earlier "type:" step leaves it in the radius box. It
        // also keeps these rows independent of the tab order.
        button->setFocus();
        const auto [key, modifiers] = keys.value(keyName);
        QTest::keyClick(button, key, modifiers);
    } else {
        QTest::mouseClick(control<QPushButton>(buttons.value(step)), Qt::LeftButton);
    }
}

// The radius and area columns hold the texts after the last step, not after each one, and messages
// lists every box shown on the way, in order.
void ZantovelTest::presses_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("messages");

    const QString overflow = "Грешка при изпълнение '6':\n\nПрепълване";

    // The areas halve from square to square and start at 2*R*R, so their sum is 4*R*R. The preset
    // radius 10 gives 400.
    QTest::newRow("calculate at start") << QStringList{"Изчисли"} << "10"
                                        << "400" << QStringList{};
    QTest::newRow("calculate twice") << QStringList{"Изчисли", "Изчисли"} << "10"
                                     << "400" << QStringList{};
    QTest::newRow("Space presses the focused Calculate") << QStringList{"Space:Изчисли"} << "10"
                                                         << "400" << QStringList{};
    QTest::newRow("Return presses the focused Calculate") << QStringList{"Return:Изчисли"} << "10"
                                                          << "400" << QStringList{};
    QTest::newRow("keypad Enter presses the focused Calculate")
        << QStringList{"Enter:Изчисли"} << "10"
        << "400" << QStringList{};
    QTest::newRow("Space presses the focused Clear") << QStringList{"Изчисли", "Space:Изтрий"} << ""
                                                     << "" << QStringList{};
    QTest::newRow("Return presses the focused Clear")
        << QStringList{"Изчисли", "Return:Изтрий"} << ""
        << "" << QStringList{};
    QTest::newRow("keypad Enter presses the focused Clear")
        << QStringList{"Изчисли", "Enter:Изтрий"} << ""
        << "" << QStringList{};
    // Nothing was calculated before the overflow, so the area box is still empty as at the start.
    QTest::newRow("Return reports an overflow")
        << QStringList{"type:3E4", "Return:Изчисли"} << "3E4"
        << "" << QStringList{overflow};
    QTest::newRow("clear empties both boxes") << QStringList{"Изчисли", "Изтрий"} << ""
                                              << "" << QStringList{};
    // An empty radius counts as 0 and gives the area 0 with no message. The "no number" row
    // expects the same for "abc".
    QTest::newRow("calculate after clear") << QStringList{"Изтрий", "Изчисли"} << ""
                                           << "0" << QStringList{};
    QTest::newRow("no number") << QStringList{"type:abc", "Изчисли"} << "abc"
                               << "0" << QStringList{};
    // 4 * 2.5 * 2.5 = 25, shown without decimals.
    QTest::newRow("fraction") << QStringList{"type:2.5", "Изчисли"} << "2.5"
                              << "25" << QStringList{};
    // The 400 still belongs to the old radius 10. Only a press calculates, so typing must not
    // touch the area.
    QTest::newRow("editing the radius leaves the area") << QStringList{"Изчисли", "type:5"} << "5"
                                                        << "400" << QStringList{};
    // The first press puts 400 in the area box, which shows that a failed calculation neither
    // empties nor overwrites it.
    QTest::newRow("overflow keeps both boxes")
        << QStringList{"Изчисли", "type:3E4", "Изчисли"} << "3E4"
        << "400" << QStringList{overflow};
    // After the box is dismissed the next calculation works as usual: 4 * 2 * 2 = 16, and the list
    // still holds just the one overflow.
    QTest::newRow("window goes on after an overflow")
        << QStringList{"type:3E4", "Изчисли", "type:2", "Изчисли"} << "2"
        << "16" << QStringList{overflow};
}

void ZantovelTest::presses()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, radius);
    QFETCH(QString, area);
    QFETCH(QStringList, messages);

    // Must exist before the first step, since a step may raise a message box.
    const MessageBoxCatcher catcher;
    for (const QString& step : steps) {
        runStep(step);
    }

    QCOMPARE(text(radiusBox), radius);
    QCOMPARE(text(areaBox), area);
    QStringList shown;
    for (const auto& message : catcher.messages()) {
        QCOMPARE(message.title, QString("Zantovel"));
        // The box must belong to the form's window and not stand alone.
        QCOMPARE(message.parent, &form_->window());
        shown.append(message.text);
    }
    // Comparing the whole lists checks number and order too, so a row with an empty list proves
    // that no message appeared.
    QCOMPARE(shown, messages);
    QVERIFY(form_->window().isVisible());
}

// A null pasted text means that the row does not paste; the paste rows in turn leave typed null,
// which types nothing.
void ZantovelTest::radiusLengthLimit_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("typing stops at four") << true << QString() << "123456"
                                          << "1234";
    // The box starts with "10", so only two of the three characters fit: "10" and "34" make
    // "1034".
    QTest::newRow("typing after the preset") << false << QString() << "345"
                                             << "1034";
    // The selected "10" gives up its room first, so the result is "77" and not "1077".
    QTest::newRow("typing over a selection") << true << QString() << "77"
                                             << "77";
    QTest::newRow("pasting is cut at four") << true << "98765" << QString() << "9876";
    // A paste that does not fit is cut, not refused: "10" leaves room for "12" out of "123".
    QTest::newRow("pasting after the preset") << false << "123" << QString() << "1012";
}

void ZantovelTest::radiusLengthLimit()
{
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // Only the paste rows need a clipboard; the typing rows still run without one.
    if (!pasted.isNull() && !zantovel::testing::clipboardWorks()) {
        QSKIP("no clipboard here: the compositor has no seat");
    }
    QLineEdit* const box = control<QLineEdit>(radiusBox);
    box->setFocus();
    // Puts the cursor after the preset and drops any selection, so rows without selectAll add to
    // the "10" instead of replacing it.
    QTest::keyClick(box, Qt::Key_End);
    if (selectAll) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    if (!pasted.isNull()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), expected);
}

// Relies on start() having activated the window: while no window of the application is active,
// focusWidget() is null.
void ZantovelTest::focusStartsInTheStatement()
{
    QCOMPARE(QApplication::focusWidget(), control(statementBox));
}

// Focus starts in the statement box, so the first entry is where the first Tab leads. Each list
// returns to its first entry at the end, which proves that the circle closes. The hidden aphorism
// box must not turn up, and Shift+Tab must give the reverse order.
void ZantovelTest::tabOrder_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("Tab") << Qt::KeyboardModifiers()
                         << QStringList{radiusBox,   calculateButton, areaBox,
                                        clearButton, statementBox,    radiusBox};
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QStringList{clearButton, areaBox,      calculateButton,
                                              radiusBox,   statementBox, clearButton};
}

void ZantovelTest::tabOrder()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);

    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        // Each key goes to the control that the previous one reached, so a control that swallows
        // Tab would show up as a repeated name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

// Three boxes with three keys and two buttons with two keys make 13 rows. Plain Return and Enter
// on a button are left out because they do press it, as presses_data() expects.
void ZantovelTest::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<QString>("focused");
    // The key and modifiers travel as plain ints and are cast back to their Qt types in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Neither button is the window's default or cancel button.
    for (const QString& name : {radiusBox, areaBox, statementBox}) {
        for (const auto& [keyName, key, modifiers] :
             {std::tuple{"Enter", Qt::Key_Enter, Qt::KeypadModifier},
              std::tuple{"Return", Qt::Key_Return, Qt::NoModifier},
              std::tuple{"Escape", Qt::Key_Escape, Qt::NoModifier}}) {
            QTest::addRow("%s in %s", keyName, qPrintable(name))
                << name << int(key) << int(modifiers);
        }
    }
    for (const QString& name : {calculateButton, clearButton}) {
        QTest::addRow("Escape on %s", qPrintable(name))
            << name << int(Qt::Key_Escape) << int(Qt::NoModifier);
        // Only a plain Enter presses a button.
        QTest::addRow("Ctrl+Return on %s", qPrintable(name))
            << name << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }
}

void ZantovelTest::enterAndEscapeDoNothing()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const MessageBoxCatcher catcher;
    // Typed before the target gets the focus, because replaceRadius() moves the focus to the
    // radius box.
    replaceRadius("3E4"); // a press would show as an overflow
    QWidget* const target = control(focused);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // A press of Clear would raise no message but would empty this box, so the unchanged text
    // rules that button out.
    QCOMPARE(text(radiusBox), QString("3E4"));
    QCOMPARE(text(areaBox), QString());
    QVERIFY(catcher.messages().isEmpty());
    QVERIFY(form_->window().isVisible());
}

void ZantovelTest::readOnlyBoxesRefuseInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("area box") << areaBox;
    QTest::newRow("statement box") << statementBox;
}

void ZantovelTest::readOnlyBoxesRefuseInput()
{
    QFETCH(QString, name);

    QWidget* const box = control(name);
    // Reads either kind of box. A new row must name a QLineEdit or a QPlainTextEdit, since the
    // second cast is used without a check.
    const auto contents = [box] {
        auto* const line = qobject_cast<QLineEdit*>(box);
        return line != nullptr ? line->text() : qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    };
    // Gives the area box a text to lose; while it is empty, deleting and cutting could not show.
    QTest::mouseClick(control<QPushButton>(calculateButton), Qt::LeftButton);
    const QString before = contents();

    box->setFocus();
    // Tries each way to change the text: typing, deleting on either side of the cursor, pasting
    // over it and cutting all of it.
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(contents(), before);
    // Read-only must not mean disabled: the box keeps the focus, so its text can still be
    // selected.
    QCOMPARE(QApplication::focusWidget(), box);
}

void ZantovelTest::areaBoxTextCanBeCopied()
{
    if (!zantovel::testing::clipboardWorks()) {
        QSKIP("no clipboard here: the compositor has no seat");
    }
    QTest::mouseClick(control<QPushButton>(calculateButton), Qt::LeftButton);
    QLineEdit* const box = control<QLineEdit>(areaBox);
    box->setFocus();
    // Emptied first, so that the "400" found below can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), QString("400"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("400"));
}

void ZantovelTest::windowIsFixed()
{
    QWidget& window = form_->window();
    // The size without the frame, which differs between platforms.
    QCOMPARE(window.size(), QSize(461, 290));
    // An equal minimum and maximum is what keeps the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
}

void ZantovelTest::windowIsCentred()
{
    if (zantovel::testing::compositorPlacesWindows()) {
        QSKIP("the compositor places windows here, and does not tell the program where");
    }
    // Centred as a whole, frame included, which the platform may add to either side.
    QWidget& window = form_->window();
    // The available area leaves out panels and task bars, so the centre can differ from that of
    // the full screen.
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // The sum of both distances counts: (3, -5) gives 8 and passes, (5, -4) gives 9 and fails.
    QVERIFY2(offset.manhattanLength() <= 8,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
}

void ZantovelTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("title label") << "Label1(0)" << QRect(64, 0, 305, 25);
    QTest::newRow("radius caption") << "Label1(1)" << QRect(40, 64, 89, 25);
    QTest::newRow("area caption") << "Label1(2)" << QRect(40, 104, 89, 25);
    QTest::newRow("radius box") << radiusBox << QRect(144, 64, 97, 33);
    QTest::newRow("area box") << areaBox << QRect(144, 104, 97, 33);
    QTest::newRow("calculate button") << calculateButton << QRect(256, 64, 97, 33);
    QTest::newRow("clear button") << clearButton << QRect(320, 104, 97, 33);
    QTest::newRow("statement box") << statementBox << QRect(8, 160, 449, 121);
    // Reaches to 489 by 337, past the window's 461 by 290. The box is hidden, but its geometry is
    // still held to these values.
    QTest::newRow("aphorism box") << aphorismBox << QRect(40, 216, 449, 121);
}

void ZantovelTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QCOMPARE(control(name)->geometry(), expected);
}

void ZantovelTest::coloursShowUnderEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("where"); // from the control's top left; away from text and edges
    QTest::addColumn<QColor>("expected");

    // The styles depend on the platform and the installed plugins, so the number of rows does too.
    for (const QString& style : QStyleFactory::keys()) {
        const QByteArray s = style.toUtf8();
        // An empty name stands for the window itself, which control() cannot find because it
        // searches only the window's children.
        QTest::addRow("%s: window", s.constData())
            << style << QString() << QPoint(2, 2) << lightBlue;
        // The labels are 25 high, so y = 22 lies just above the bottom edge, below the text.
        QTest::addRow("%s: title label", s.constData())
            << style << "Label1(0)" << QPoint(4, 22) << lightOrange;
        QTest::addRow("%s: radius caption", s.constData())
            << style << "Label1(1)" << QPoint(4, 22) << lightOrange;
        QTest::addRow("%s: area caption", s.constData())
            << style << "Label1(2)" << QPoint(4, 22) << lightOrange;
        // The buttons are 97 by 33: y = 16 is the middle row, and x = 8 lies left of the centred
        // caption.
        QTest::addRow("%s: calculate button", s.constData())
            << style << calculateButton << QPoint(8, 16) << lightGreen;
        QTest::addRow("%s: clear button", s.constData())
            << style << clearButton << QPoint(8, 16) << lightRed;
    }
}

void ZantovelTest::coloursShowUnderEveryStyle()
{
    QFETCH(QString, style);
    QFETCH(QString, name);
    QFETCH(QPoint, where);
    QFETCH(QColor, expected);

    // The order matters: the form from init() goes first, then the style changes, then a new form
    // is built entirely under the new style.
    form_.reset();
    const ScopedStyle scopedStyle(style);
    start();
    QWidget* const widget = name.isEmpty() ? &form_->window() : control(name);
    // grab() paints the widget into a pixmap, so what is tested is the colour actually drawn, not
    // the palette, which a style may ignore.
    const QColor painted = widget->grab().toImage().pixelColor(where);
    // Some styles shade a button a little from top to bottom.
    QVERIFY2(near(painted, expected, 24),
             qPrintable(painted.name() + " instead of " + expected.name()));
}

void ZantovelTest::textColoursAreTheSystems()
{
    for (QWidget* const widget :
         form_->window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The palette Qt would give this kind of widget if the form set nothing. Only the text
        // roles and the box background must match it; the Window and Button roles are not
        // compared, as labels and buttons have colours of their own.
        const QPalette system = QApplication::palette(widget);
        const QPalette actual = widget->palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base}) {
            QVERIFY2(actual.color(role) == system.color(role),
                     qPrintable(widget->objectName() + ": role " + QString::number(role)));
        }
    }
}

void ZantovelTest::texts()
{
    // Only the form of the title is fixed: a lower-case host name under one of the example
    // domains, a blank and the project's name. The anchors allow nothing before or after.
    QVERIFY2(QRegularExpression(R"(^[a-z0-9.-]+\.example\.(com|org|net) Zantovel$)")
                 .match(form_->window().windowTitle())
                 .hasMatch(),
             qPrintable(form_->window().windowTitle()));
    QCOMPARE(control<QLabel>("Label1(0)")->text(), QString("Zantovel"));
    QCOMPARE(control<QLabel>("Label1(1)")->text(), QString("Радиус:"));
    QCOMPARE(control<QLabel>("Label1(2)")->text(), QString("Лице:"));
    QCOMPARE(control<QPushButton>(calculateButton)->text(), QString("Изчисли"));
    QCOMPARE(control<QPushButton>(clearButton)->text(), QString("Изтрий"));
    // The preset radius and the empty area are the starting point that the rows of presses_data()
    // and radiusLengthLimit_data() count on.
    QCOMPARE(text(radiusBox), QString("10"));
    QCOMPARE(text(areaBox), QString());
    QCOMPARE(control<QPlainTextEdit>(statementBox)->toPlainText(), statementText);
    QCOMPARE(control<QPlainTextEdit>(aphorismBox)->toPlainText(), aphorismText);
    // isHidden() is true only for a widget hidden itself; !isVisible() would also hold if merely
    // the window were not shown.
    QVERIFY(control(aphorismBox)->isHidden());
}

void ZantovelTest::statementShowsItsStartAndScrolls()
{
    auto* const box = control<QPlainTextEdit>(statementBox);
    QScrollBar* const bar = box->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // The box has the focus from the start, yet it must show the beginning of the text and not its
    // end.
    QCOMPARE(bar->value(), 0);
    // A maximum above 0 means that the text is longer than the box, without which the scrolling
    // below would prove nothing.
    QVERIFY(bar->maximum() > 0);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    // Moves the cursor to the end of the text, and the box scrolls to follow it although it is
    // read-only.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > 0);
}

void ZantovelTest::everyControlTakesTheWindowFont()
{
    // Hidden children are found as well, so the aphorism box is held to the same font.
    for (QWidget* const widget :
         form_->window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QCOMPARE(widget->font().family(), QString("Times New Roman"));
        QCOMPARE(widget->font().pointSize(), 12);
        QCOMPARE(widget->font().weight(), QFont::Normal);
        QVERIFY(!widget->font().italic() && !widget->font().underline() &&
                !widget->font().strikeOut());
    }
}

void ZantovelTest::accessibility()
{
    // The buddy ties a caption to its box, which lets assistive tools name the box by its caption.
    QCOMPARE(control<QLabel>("Label1(1)")->buddy(), control(radiusBox));
    QCOMPARE(control<QLabel>("Label1(2)")->buddy(), control(areaBox));
    QVERIFY(!form_->window().accessibleName().isEmpty());
    // The aphorism box is left out, being hidden from the user.
    for (const QString& name : {radiusBox, areaBox, calculateButton, clearButton, statementBox}) {
        QVERIFY2(!control(name)->accessibleName().isEmpty(), qPrintable(name));
    }
}

void ZantovelTest::qtTextsAreBulgarian()
{
    if (!qtTextsInstalled_) {
        constexpr const char* missing =
            "Qt's Bulgarian texts are not installed (qt6-translations-l10n)";
        // On a build server missing texts are a failure, so the check cannot drop out unnoticed;
        // on a developer's machine the test is only skipped.
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL(missing);
        }
        QSKIP(missing);
    }
    // createStandardContextMenu() hands the menu over to the caller, so it must be deleted here.
    const std::unique_ptr<QMenu> menu(control<QLineEdit>(radiusBox)->createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions()) {
        actions.append(action->text());
    }
    // The action's text carries the mnemonic mark and, after a tab, the shortcut, so both are part
    // of the comparison.
    QVERIFY2(actions.contains("&Копиране\tCtrl+C"), qPrintable(actions.join(", ")));
    // Never shown: the button has its text as soon as the box is built, so nothing has to be
    // closed.
    const QMessageBox box(QMessageBox::Critical, "", "", QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("Добре"));
}

QTEST_MAIN(ZantovelTest)
#include "zantovel_test.moc"

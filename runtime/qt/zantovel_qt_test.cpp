// The Qt window plays the rows that every platform's window must pass, and checks what only
// Qt has: its styles, palettes and translations.

#include "main_window/zantovel.h"
#include "runtime/qt/application.h"
#include "runtime/qt/form.h"
#include "test_support/qt/message_box_catcher.h"
#include "test_support/qt/qt_rows.h"
#include "test_support/qt/window_activation.h"
#include "test_support/window_rows.h"

#include <QAccessible>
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

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace rows = zantovel::testing::rows;
using zantovel::runtime::ControlId;
using zantovel::testing::MessageBoxCatcher;
using zantovel::testing::showAndActivate;
using zantovel::testing::qt::qtKey;
using zantovel::testing::qt::shownText;
using zantovel::testing::qt::toQColor;
using zantovel::testing::qt::toQString;
using zantovel::testing::qt::widgetName;

namespace {

// Compares channel by channel and leaves alpha out. With a tolerance of 24, a red of 200 matches
// 180 but not 170, however close green and blue are.
bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A plain sum of the channels, from 0 for black to 765 for white; it serves only to tell which of
// two pixels is lighter.
int brightness(QColor colour)
{
    return colour.red() + colour.green() + colour.blue();
}

// Replaces the application's style for one test, and puts the old one back.
class ScopedStyle {
public:
    // The old style is remembered by name, not by pointer, because QApplication owns its style and
    // deletes it when another is set. The name is read in the initialiser, before the body
    // replaces the style.
    explicit ScopedStyle(const QString& name) : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(name));
    }
    ~ScopedStyle() { QApplication::setStyle(QStyleFactory::create(previous_)); }
    // A copy would put the old style back a second time, at the end of its own scope.
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;

private:
    QString previous_;
};

// A column of row numbers, one row a line of a shared table, named as the table names it.
template <class Rows> void addRows(const Rows& table)
{
    // The column holds only the index, not the row, so the row types need no registration with
    // Qt's meta-type system. fetchRow() turns the index back into the row and relies on this
    // column's name.
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < std::size(table); ++i) {
        QTest::newRow(table[i].name) << static_cast<int>(i);
    }
}

// Adds to the modifiers that a key has by itself; nothing held leaves the switch and becomes
// NoModifier, which changes nothing when combined.
Qt::KeyboardModifier heldModifier(rows::Held held)
{
    switch (held) {
    case rows::Held::control:
        return Qt::ControlModifier;
    case rows::Held::alt:
        return Qt::AltModifier;
    case rows::Held::nothing:
        break;
    }
    return Qt::NoModifier;
}

// QFETCH looks the column up by the variable's name, so it must stay "row" as in addRows(). The
// result refers into the table itself, and the caller must pass the same table that its _data
// function used.
template <class Rows> const auto& fetchRow(const Rows& table)
{
    QFETCH(int, row);
    return table[row];
}

// A box as the focus reaches it, and what a screen reader should say of it.
struct HeardBoxRow {
    const char* name;
    ControlId box;
    const char* radius; // typed first, or none: the box as the window starts
    bool calculate;
    const char* heard;
};

const HeardBoxRow heardBoxRows[] = {
    {"radius box at the start", rows::radiusBox, nullptr, false, "10"},
    {"radius box with a decimal", rows::radiusBox, "2.5", false, "2.5"},
    {"read-only area box", rows::areaBox, "2.5", true, "25"},
    {"empty radius box", rows::radiusBox, "", false, ""},
};

// What a screen reader is given of a box's line as it speaks it: the line at the caret, then
// its text run by run of its text attributes, each run that which holds the offset asked about.
QString spokenLine(const QAccessibleTextInterface& text)
{
    int lineStart = 0;
    int lineEnd = 0;
    text.textAtOffset(text.cursorPosition(), QAccessible::LineBoundary, &lineStart, &lineEnd);
    QString spoken;
    for (int offset = lineStart; offset < lineEnd;) {
        int runStart = 0;
        int runEnd = 0;
        text.attributes(offset, &runStart, &runEnd);
        spoken += text.text(std::max(runStart, offset), std::min(runEnd, lineEnd));
        offset = std::max(runEnd, offset + 1);
    }
    return spoken;
}

} // namespace

class ZantovelQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The shared rows.
    void texts_data() { addRows(rows::textRows); }
    void texts();
    void caption();
    void focusStartsInTheStatement();
    void presses_data() { addRows(rows::pressRows); }
    void presses();
    void radiusLengthLimit_data() { addRows(rows::lengthRows); }
    void radiusLengthLimit();
    void tabOrder_data() { addRows(rows::tabRows); }
    void tabOrder();
    void quietKeys_data() { addRows(rows::quietKeyRows); }
    void quietKeys();
    void captionsFocusTheirBoxes_data() { addRows(rows::captionRows); }
    void captionsFocusTheirBoxes();
    void readOnlyBoxesRefuseInput_data() { addRows(rows::readOnlyRows); }
    void readOnlyBoxesRefuseInput();
    void controlGeometry_data() { addRows(rows::geometryRows); }
    void controlGeometry();
    void colours_data() { addRows(rows::colourRows); }
    void colours();
    void buttonsSinkWhilePressed_data();
    void buttonsSinkWhilePressed();
    void focusedButtonShowsAFocusMark_data();
    void focusedButtonShowsAFocusMark();
    void accessibleNames_data() { addRows(rows::nameRows); }
    void accessibleNames();

    // Qt's own.
    void tabIntoTheRadiusBoxSelectsItsText();
    void screenReadersHearTheWholeBox_data() { addRows(heardBoxRows); }
    void screenReadersHearTheWholeBox();
    void areaBoxTextCanBeCopied();
    void windowIsFixed();
    void windowIsCentred();
    void coloursShowUnderEveryStyle_data();
    void coloursShowUnderEveryStyle();
    void textColoursAreTheSystems();
    void statementShowsItsStartAndScrolls();
    void focusedStatementShowsItsCaret();
    void everyControlTakesTheWindowFont();
    void labelsAreTheBoxesBuddies();
    void qtTextsAreBulgarian();

private:
    // A missing control, or one of another class than T, ends the whole run through qFatal(), so
    // callers use the pointer without a check.
    template <class T = QWidget> T* control(const ControlId& id) const
    {
        T* const found = form_->window().findChild<T*>(widgetName(id));
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(widgetName(id)));
        }
        return found;
    }
    QString text(const ControlId& id) const { return control<QLineEdit>(id)->text(); }
    QString shown(const ControlId& id) const;
    QImage picture(const std::optional<ControlId>& id) const;
    void start();
    void replaceRadius(const QString& text);
    void runStep(const rows::Step& step);

    // Filled by start() and emptied by cleanup(), so it is set whenever a test body begins.
    std::unique_ptr<zantovel::runtime::qt::Form> form_;
    // A member rather than a local of initTestCase(), because an installed translator has to stay
    // alive for as long as its texts are wanted.
    QTranslator qtTexts_;
    // Kept for qtTextsAreBulgarian(), which cannot check anything when the texts were not found.
    bool qtTextsInstalled_ = false;
};

// Runs once, before the first form exists, so that every form is created with the identity and the
// translation already in place.
void ZantovelQtTest::initTestCase()
{
    zantovel::runtime::qt::applyProjectIdentity(zantovel::project());
    qtTextsInstalled_ = zantovel::runtime::qt::installQtTranslation(qtTexts_, zantovel::project());
}

void ZantovelQtTest::init()
{
    start();
}

// Destroys the window after each row, so that two forms are not alive together when init() builds
// the next.
void ZantovelQtTest::cleanup()
{
    form_.reset();
}

void ZantovelQtTest::start()
{
    // The new form is built before the assignment destroys an old one, so a test that needs the
    // old one gone first has to reset form_ itself, as coloursShowUnderEveryStyle() does.
    form_ = std::make_unique<zantovel::runtime::qt::Form>(zantovel::project());
    form_->start();
    // The tests send keys to the widget with the focus, which the application only has once its
    // window is active. A failed QVERIFY here returns from start() alone, not from its caller, but
    // marks the test as failed.
    QVERIFY(showAndActivate(form_->window()));
}

// Tries the widget classes in turn. The last cast is not checked, so the id must name a label, a
// push button, a line edit or a plain text edit.
QString ZantovelQtTest::shown(const ControlId& id) const
{
    QWidget* const widget = control(id);
    if (auto* const label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* const button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    if (auto* const line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
}

// Without an id the whole window is drawn, so a row's point counts from the corner of the control
// when it names one, and from the corner of the window otherwise.
QImage ZantovelQtTest::picture(const std::optional<ControlId>& id) const
{
    QWidget* const widget = id ? control(*id) : &form_->window();
    return widget->grab().toImage();
}

// Types as a user does instead of calling setText(), so whatever the box does with typed input
// applies. The selected old text gives way to the first character; an empty text types nothing and
// leaves the old one in place, selected.
void ZantovelQtTest::replaceRadius(const QString& text)
{
    QLineEdit* const box = control<QLineEdit>(rows::radiusBox);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

void ZantovelQtTest::runStep(const rows::Step& step)
{
    using Action = rows::Step::Action;
    switch (step.action) {
    case Action::click:
        QTest::mouseClick(control<QPushButton>(step.button), Qt::LeftButton);
        break;
    case Action::clickTwice: {
        // Through the window, as the windowing system sends it: press, release, and a second
        // press soon enough to be a double click, which Qt turns into one.
        QWidget* const button = control(step.button);
        QTest::mouseDClick(form_->window().windowHandle(), Qt::LeftButton, {},
                           button->mapTo(&form_->window(), button->rect().center()));
        break;
    }
    case Action::pressKey:
    case Action::holdKey: {
        auto* const button = control<QPushButton>(step.button);
        // The button gets the focus first, as it would have when a user presses a key on it.
        button->setFocus();
        const auto key = qtKey(step.key);
        if (step.action == Action::holdKey) {
            zantovel::testing::qt::holdKey(button, key);
        } else {
            QTest::keyClick(button, key.key, key.modifiers);
        }
        break;
    }
    case Action::typeRadius:
        replaceRadius(toQString(step.text));
        break;
    }
}

void ZantovelQtTest::texts()
{
    const auto& row = fetchRow(rows::textRows);
    QCOMPARE(shown(row.id), shownText(row.text));
    // Checked again with every row: of these two boxes the statement is on show at the start and
    // the aphorism is hidden. isHidden() tells that the widget itself is hidden, while isVisible()
    // also needs its window to be shown.
    QCOMPARE(control(rows::aphorismBox)->isHidden(), true);
    QCOMPARE(control(rows::statementBox)->isVisible(), true);
}

void ZantovelQtTest::caption()
{
    const QString caption = form_->window().windowTitle();
    // match() searches anywhere in the caption, so whether the whole of it must fit is up to the
    // pattern.
    QVERIFY2(QRegularExpression(toQString(rows::captionPattern)).match(caption).hasMatch(),
             qPrintable(caption));
}

void ZantovelQtTest::focusStartsInTheStatement()
{
    QCOMPARE(QApplication::focusWidget(), control(rows::firstFocus));
}

void ZantovelQtTest::presses()
{
    const auto& row = fetchRow(rows::pressRows);
    // Must exist before the first step, since the steps are what bring up the messages it
    // collects.
    const MessageBoxCatcher catcher;
    for (const rows::Step& step : row.steps) {
        runStep(step);
    }

    // Only the state after the last step is compared, so a row with several steps describes where
    // the whole sequence ends.
    QCOMPARE(text(rows::radiusBox), toQString(row.radius));
    QCOMPARE(text(rows::areaBox), toQString(row.area));
    QStringList expected;
    for (const std::string& message : row.messages) {
        expected.append(toQString(message));
    }
    QStringList reported;
    for (const auto& message : catcher.messages()) {
        // Every message has to carry the error title and belong to the form's window; the texts
        // are gathered and compared afterwards as a list, which also checks their number and
        // order.
        QCOMPARE(message.title, toQString(rows::errorTitle));
        QCOMPARE(message.parent, &form_->window());
        reported.append(message.text);
    }
    QCOMPARE(reported, expected);
    // An error is reported and the program goes on: the window must still be there.
    QVERIFY(form_->window().isVisible());
}

void ZantovelQtTest::radiusLengthLimit()
{
    const auto& row = fetchRow(rows::lengthRows);
    // Only the rows that paste need the clipboard; the typing rows run everywhere.
    if (row.pasted && !zantovel::testing::clipboardWorks()) {
        QSKIP("no clipboard here: the compositor has no seat");
    }
    QLineEdit* const box = control<QLineEdit>(rows::radiusBox);
    box->setFocus();
    // With the caret at the end and nothing selected, what follows is appended. A row with
    // selectAll then selects the text again, so that its input replaces it instead.
    QTest::keyClick(box, Qt::Key_End);
    if (row.selectAll) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    if (row.pasted) {
        QGuiApplication::clipboard()->setText(toQString(*row.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // Typing comes after the paste, so a row can check whether anything more fits in once the
    // pasted text is there.
    QTest::keyClicks(box, toQString(row.typed));
    QCOMPARE(box->text(), toQString(row.expected));
}

void ZantovelQtTest::tabOrder()
{
    const auto& row = fetchRow(rows::tabRows);
    QStringList visited;
    QStringList expected;
    for (const ControlId& id : row.visited) {
        // The key goes to whatever has the focus now, so each round starts where the last one
        // ended. The first starts in the statement, where a new form puts the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        row.shift ? Qt::ShiftModifier : Qt::NoModifier);
        visited.append(QApplication::focusWidget()->objectName());
        expected.append(widgetName(id));
    }
    // Both lists grow by one in each round, so they can differ only in names; comparing them at
    // the end shows the order as a whole.
    QCOMPARE(visited, expected);
}

void ZantovelQtTest::quietKeys()
{
    const auto& row = fetchRow(rows::quietKeyRows);
    const MessageBoxCatcher catcher;
    // Gives the radius a known text that differs from the one at the start, so that a key which
    // edits or resets the box is noticed.
    replaceRadius("3E4");
    QWidget* const target = control(row.focused);
    target->setFocus();
    const auto key = qtKey(row.key);
    // The key's own modifiers and the one the row holds down are combined, so a row can try the
    // same key plain, with Ctrl or with Alt.
    QTest::keyClick(target, key.key, key.modifiers | heldModifier(row.held));

    QCOMPARE(text(rows::radiusBox), QString("3E4"));
    // An empty area shows that the key set off no calculation, and the empty message list below
    // that it caused no error either.
    QCOMPARE(text(rows::areaBox), QString());
    QVERIFY(catcher.messages().isEmpty());
    QVERIFY(form_->window().isVisible());
    QCOMPARE(QApplication::focusWidget(), target);
}

void ZantovelQtTest::captionsFocusTheirBoxes()
{
    const auto& row = fetchRow(rows::captionRows);
    QTest::mouseClick(control(row.label), Qt::LeftButton);
    // A caption with no box of its own must leave the focus where it was at the start, which is
    // what the fallback stands for.
    QCOMPARE(QApplication::focusWidget(), control(row.box.value_or(rows::firstFocus)));
    QCOMPARE(text(rows::radiusBox), QString("10"));
}

void ZantovelQtTest::readOnlyBoxesRefuseInput()
{
    const auto& row = fetchRow(rows::readOnlyRows);
    QWidget* const box = control(row.box);
    // Calculates first, so that the area box has a text that the keys below could damage.
    QTest::mouseClick(control<QPushButton>(rows::calculateButton), Qt::LeftButton);
    const QString before = shown(row.box);

    box->setFocus();
    // Tries each way of changing a text in turn: typing, deleting backwards, deleting forwards
    // from the start, pasting, and cutting a full selection. In an editable box at least one of
    // them would leave a trace.
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(shown(row.box), before);
    // Refusing input must not cost the box its focus.
    QCOMPARE(QApplication::focusWidget(), box);
}

void ZantovelQtTest::controlGeometry()
{
    const auto& row = fetchRow(rows::geometryRows);
    // The controls' places are only meaningful in a window of the right size, so it is checked
    // with every row.
    QCOMPARE(form_->window().size(), QSize(rows::clientAt96.width, rows::clientAt96.height));
    // Qt's pixels are the same at every density, which Qt applies beneath them.
    QCOMPARE(control(row.id)->geometry(), zantovel::testing::qt::toQRect(row.at96));
}

void ZantovelQtTest::colours()
{
    const auto& row = fetchRow(rows::colourRows);
    const QColor painted = picture(row.id).pixelColor(row.where.x, row.where.y);
    // A row without a colour of its own expects the system's background for text, taken from the
    // palette at run time because it differs between desktops.
    const QColor expected =
        row.expected ? toQColor(*row.expected) : QApplication::palette().color(QPalette::Base);
    QVERIFY2(painted == expected, qPrintable(painted.name() + " instead of " + expected.name()));
}

void ZantovelQtTest::buttonsSinkWhilePressed_data()
{
    // The column is called "button" because the tests that use it fetch a variable of that name.
    // It holds an index into rows::buttons, and the rows are named after the widgets.
    QTest::addColumn<int>("button");
    for (std::size_t i = 0; i < rows::buttons.size(); ++i) {
        QTest::newRow(qPrintable(widgetName(rows::buttons[i]))) << static_cast<int>(i);
    }
}

// A raised edge is light at the top left and dark at the bottom right; a sunken one the
// other way round.
void ZantovelQtTest::buttonsSinkWhilePressed()
{
    QFETCH(int, button);
    auto* const widget = control<QPushButton>(rows::buttons.at(static_cast<std::size_t>(button)));
    // Draws the button anew on each call and subtracts the bottom right pixel from the top left
    // one, both one pixel in from the corner. With 765 at the top left and 384 at the bottom right
    // the result is 381, a raised edge; a negative result is a sunken one.
    const auto edges = [widget] {
        const QImage image = widget->grab().toImage();
        return brightness(image.pixelColor(1, 1)) -
               brightness(image.pixelColor(image.width() - 2, image.height() - 2));
    };
    QVERIFY2(edges() > 0, "raised at rest");
    QTest::mousePress(widget, Qt::LeftButton);
    QVERIFY2(edges() < 0, "sunken while pressed");
    // Let go away from the button, so that it is not pressed.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
}

void ZantovelQtTest::focusedButtonShowsAFocusMark_data()
{
    // The same table of buttons, under the name that Qt Test looks for with this test.
    buttonsSinkWhilePressed_data();
}

// The mark lies inside the edge, above the text: a band of rows there is all the button's
// colour unless the mark is drawn.
void ZantovelQtTest::focusedButtonShowsAFocusMark()
{
    QFETCH(int, button);
    auto* const widget = control<QPushButton>(rows::buttons.at(static_cast<std::size_t>(button)));
    const QColor face = widget->palette().color(QPalette::Button);
    // Scans rows 2 to 6 over the middle half of the width, away from the edges at the sides: in a
    // button 80 pixels wide, columns 20 to 59. A difference of up to 40 in a channel still passes
    // as the button's face, so light shading is no mark.
    const auto marked = [widget, face] {
        const QImage image = widget->grab().toImage();
        for (int y = 2; y <= 6; ++y) {
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
                if (!near(image.pixelColor(x, y), face, 40)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Checked without the focus first; otherwise anything that is always drawn in the band would
    // pass for the mark.
    QVERIFY2(!marked(), "a mark without the focus");
    // The reason matters: some styles draw a focus mark only after the focus has moved by the
    // keyboard.
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY2(marked(), "no mark with the focus");
}

void ZantovelQtTest::accessibleNames()
{
    const auto& row = fetchRow(rows::nameRows);
    // Qt keeps the interface and owns it, so it is not deleted here.
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control(row.id));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), toQString(row.expected));
}

void ZantovelQtTest::tabIntoTheRadiusBoxSelectsItsText()
{
    // One Tab from the statement leads to the radius box; arriving by Tab, unlike a plain
    // setFocus(), makes a line edit select its text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(control<QLineEdit>(rows::radiusBox)->selectedText(), QString("10"));
}

void ZantovelQtTest::screenReadersHearTheWholeBox()
{
    const auto& row = fetchRow(heardBoxRows);
    if (row.radius != nullptr) {
        QLineEdit* const radius = control<QLineEdit>(rows::radiusBox);
        radius->setFocus();
        radius->selectAll();
        QTest::keyClick(radius, Qt::Key_Delete);
        QTest::keyClicks(radius, row.radius);
    }
    if (row.calculate) {
        QTest::mouseClick(control<QPushButton>(rows::calculateButton), Qt::LeftButton);
    }
    // Tab from the first focus until the box has it: Tab selects its text, caret at the end.
    QLineEdit* const box = control<QLineEdit>(row.box);
    control(rows::firstFocus)->setFocus();
    for (int tabs = 0; tabs < 10 && !box->hasFocus(); ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(box->hasFocus());
    const QString heard = QString::fromUtf8(row.heard);
    QCOMPARE(box->cursorPosition(), heard.size());

    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* const text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), heard.size());
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(
        text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &lineStart, &lineEnd),
        heard);
    QCOMPARE(spokenLine(*text), heard);
    QCOMPARE(text->selectionCount(), heard.isEmpty() ? 0 : 1);
    if (!heard.isEmpty()) {
        int selectionStart = -1;
        int selectionEnd = -1;
        text->selection(0, &selectionStart, &selectionEnd);
        QCOMPARE(selectionStart, 0);
        QCOMPARE(selectionEnd, heard.size());
    }
}

void ZantovelQtTest::areaBoxTextCanBeCopied()
{
    if (!zantovel::testing::clipboardWorks()) {
        QSKIP("no clipboard here: the compositor has no seat");
    }
    QTest::mouseClick(control<QPushButton>(rows::calculateButton), Qt::LeftButton);
    QLineEdit* const box = control<QLineEdit>(rows::areaBox);
    box->setFocus();
    // Emptied first, so that the text found at the end can only have come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // The area calculated from the radius at the start, 10.
    QCOMPARE(box->selectedText(), QString("400"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("400"));
}

void ZantovelQtTest::windowIsFixed()
{
    QWidget& window = form_->window();
    // Equal limits leave no size but one, so the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
}

void ZantovelQtTest::windowIsCentred()
{
    if (zantovel::testing::compositorPlacesWindows()) {
        QSKIP("the compositor places windows here, and does not tell the program where");
    }
    // Centred as a whole, frame included, which the platform may add to either side.
    QWidget& window = form_->window();
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // The distance is the sum of both axes: an offset of (3, -4) counts as 7 and passes, (5, 4)
    // counts as 9 and fails. The few pixels leave room for rounding and for uneven frames.
    QVERIFY2(offset.manhattanLength() <= 8,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
}

void ZantovelQtTest::coloursShowUnderEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("row");
    for (const QString& style : QStyleFactory::keys()) {
        for (std::size_t i = 0; i < std::size(rows::colourRows); ++i) {
            // Rows that take their colour from the palette are left out, because the test reads
            // row.expected without a check. The index still counts in the full table, so
            // fetchRow() finds the right row.
            if (rows::colourRows[i].expected) {
                QTest::addRow("%s: %s", qPrintable(style), rows::colourRows[i].name)
                    << style << static_cast<int>(i);
            }
        }
    }
}

void ZantovelQtTest::coloursShowUnderEveryStyle()
{
    QFETCH(QString, style);
    const auto& row = fetchRow(rows::colourRows);

    // init() has already built a form under the usual style. It goes first, so that start() builds
    // every widget under the style being tested.
    form_.reset();
    // Must outlive the picture below. It puts the old style back when the test returns, which is
    // before cleanup() destroys the form.
    const ScopedStyle scopedStyle(style);
    start();
    const QColor painted = picture(row.id).pixelColor(row.where.x, row.where.y);
    // Some styles shade a button a little from top to bottom.
    QVERIFY2(near(painted, toQColor(*row.expected), 24),
             qPrintable(painted.name() + " instead of " + toQColor(*row.expected).name()));
}

void ZantovelQtTest::textColoursAreTheSystems()
{
    for (QWidget* const widget :
         form_->window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The palette the application gives this widget's class, since a platform may use other
        // colours for buttons than for text boxes.
        const QPalette system = QApplication::palette(widget);
        const QPalette actual = widget->palette();
        // The button's face colour is not in the list, because a button may have a colour of its
        // own; the text on it must still be the system's.
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base}) {
            QVERIFY2(actual.color(role) == system.color(role),
                     qPrintable(widget->objectName() + ": role " + QString::number(role)));
        }
    }
}

void ZantovelQtTest::statementShowsItsStartAndScrolls()
{
    auto* const box = control<QPlainTextEdit>(rows::statementBox);
    QScrollBar* const bar = box->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    // A maximum above 0 means that the text is taller than the box, without which the scrolling
    // below would prove nothing.
    QVERIFY(bar->maximum() > 0);
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    // Ctrl+End goes to the end of the text, and the view has to follow.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > 0);
}

// Read-only, the statement still shows where the focus is: a caret at its start.
void ZantovelQtTest::focusedStatementShowsItsCaret()
{
    auto* const box = control<QPlainTextEdit>(rows::statementBox);
    // The first picture below is only of use if the box has the focus and the caret stands at
    // position 0.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->textCursor().position(), 0);
    const QImage focused = box->grab().toImage();
    // Tab moves the focus on without changing the text, so the two pictures differ only in what
    // the focus draws.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    const QImage unfocused = box->grab().toImage();
    QVERIFY2(focused != unfocused, "the focus in the statement shows nowhere");
    // Whatever differs is the caret, at the start of the first line.
    const QRect caret = box->cursorRect().translated(box->viewport()->pos()).adjusted(-2, -2, 2, 2);
    // cursorRect() counts from the viewport, so the rectangle was moved by the viewport's place in
    // the box, then widened by two pixels on each side: a caret 1 by 16 allows changes within 5 by
    // 20. A frame or highlight drawn elsewhere for the focus fails here.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                QVERIFY2(caret.contains(x, y),
                         qPrintable(QString("a change at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void ZantovelQtTest::everyControlTakesTheWindowFont()
{
    for (const ControlId& id : rows::everyControl) {
        const QFont font = control(id)->font();
        QCOMPARE(font.family(), toQString(rows::windowFont.family));
        QCOMPARE(font.pointSize(), rows::windowFont.points);
        // QFont gives the weight as an enumeration, while the shared rows keep it as a plain
        // number.
        QCOMPARE(static_cast<int>(font.weight()), rows::windowFont.weight);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
}

void ZantovelQtTest::labelsAreTheBoxesBuddies()
{
    // The buddy is the box that a label stands for: Qt moves the focus there on the label's
    // shortcut key and uses the label to name the box for assistive tools.
    QCOMPARE(control<QLabel>(rows::radiusCaption)->buddy(), control(rows::radiusBox));
    QCOMPARE(control<QLabel>(rows::areaCaption)->buddy(), control(rows::areaBox));
    QVERIFY(!form_->window().accessibleName().isEmpty());
}

void ZantovelQtTest::qtTextsAreBulgarian()
{
    if (!qtTextsInstalled_) {
        constexpr const char* missing =
            "Qt's Bulgarian texts are not installed (qt6-translations-l10n)";
        // On a build server the texts are expected to be installed, so their absence is a failure
        // there; elsewhere the test is only skipped.
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL(missing);
        }
        QSKIP(missing);
    }
    // The menu belongs to the caller, hence the owning pointer.
    const std::unique_ptr<QMenu> menu(
        control<QLineEdit>(rows::radiusBox)->createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions()) {
        actions.append(action->text());
    }
    // The whole text of the action is matched, with the mark of its shortcut letter and, after the
    // tab, its key combination.
    QVERIFY2(actions.contains("&Копиране\tCtrl+C"), qPrintable(actions.join(", ")));
    // Never shown; it is built only to read the caption that Qt gives its standard button.
    const QMessageBox box(QMessageBox::Critical, "", "", QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("Добре"));
}

QTEST_MAIN(ZantovelQtTest)
#include "zantovel_qt_test.moc"

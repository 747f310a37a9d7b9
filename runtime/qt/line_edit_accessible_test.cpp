// The single-line boxes' accessible interface answers as Qt's own in everything but the runs
// of text attributes, where it gives the whole text as one run.

#include "runtime/qt/line_edit_accessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <iterator>
#include <memory>

using zantovel::runtime::qt::installLineEditAccessibility;

namespace {

struct BoxState {
    QString text;
    bool readOnly;
    QLineEdit::EchoMode echo;
    QString placeholder;
    int selectionStart; // with selectionLength; a length of 0 puts the caret there alone
    int selectionLength;
};

const BoxState boxStates[] = {
    {QStringLiteral("10"), false, QLineEdit::Normal, {}, 0, 2},
    {QStringLiteral("25"), true, QLineEdit::Normal, {}, 0, 2},
    {QStringLiteral("2.5"), false, QLineEdit::Normal, {}, 1, 0},
    {QString(), false, QLineEdit::Normal, QStringLiteral("радиус"), 0, 0},
    {QStringLiteral("R = 10 см"), false, QLineEdit::Normal, {}, 4, 2},
    {QStringLiteral("тайна"), false, QLineEdit::Password, {}, 0, 5},
};

void apply(QLineEdit& box, const BoxState& state)
{
    box.setText(state.text);
    box.setReadOnly(state.readOnly);
    box.setEchoMode(state.echo);
    box.setPlaceholderText(state.placeholder);
    box.setAccessibleName(QStringLiteral("Радиус:"));
    if (state.selectionLength > 0) {
        box.setSelection(state.selectionStart, state.selectionLength);
    } else {
        box.setCursorPosition(state.selectionStart);
    }
}

QString textAround(const QAccessibleTextInterface& text, int offset,
                   QAccessible::TextBoundaryType boundary)
{
    int start = 0;
    int end = 0;
    QStringList answers;
    answers << text.textBeforeOffset(offset, boundary, &start, &end) << QString::number(start)
            << QString::number(end);
    answers << text.textAtOffset(offset, boundary, &start, &end) << QString::number(start)
            << QString::number(end);
    answers << text.textAfterOffset(offset, boundary, &start, &end) << QString::number(start)
            << QString::number(end);
    return answers.join(QLatin1Char('|'));
}

// Everything an assistive technology reads of a box, but its attribute runs, in words.
QStringList readings(QLineEdit& box)
{
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&box);
    const QAccessible::State state = accessible->state();
    QStringList read;
    read << QString::number(accessible->role())
         << QStringLiteral("read-only %1 editable %2 password %3 selectable %4 focusable %5")
                .arg(state.readOnly)
                .arg(state.editable)
                .arg(state.passwordEdit)
                .arg(state.selectableText)
                .arg(state.focusable);
    for (const auto type : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
        read << accessible->text(type);
    }
    read << QString::number(accessible->relations(QAccessible::Controlled).size());
    const QAccessibleTextInterface& text = *accessible->textInterface();
    const int count = text.characterCount();
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    read << QString::number(count) << QString::number(text.cursorPosition())
         << QString::number(text.selectionCount()) << QStringLiteral("%1-%2").arg(start).arg(end)
         << text.text(0, count) << text.text(2, 1);
    const QPoint origin = box.mapToGlobal(QPoint(0, 0));
    for (int offset = -2; offset <= count; ++offset) {
        // Qt's word and sentence boundaries never return at the end of the text.
        const bool inside = offset >= 0 && offset < count;
        for (const auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
            const bool ends =
                boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
            if (inside || !ends) {
                read << textAround(text, offset, boundary);
            }
        }
        const QRect character = text.characterRect(offset);
        read << (character.isNull() ? QStringLiteral("none")
                                    : QStringLiteral("%1,%2 %3x%4")
                                          .arg(character.x() - origin.x())
                                          .arg(character.y() - origin.y())
                                          .arg(character.width())
                                          .arg(character.height()));
    }
    for (const int x : {0, 10, 25, 60, 190}) {
        read << QString::number(text.offsetAtPoint(origin + QPoint(x, 10)));
    }
    return read;
}

// The texts a box holds after the same edits through its editable-text interface.
QStringList edited(QLineEdit& box)
{
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface& editable = *accessible->editableTextInterface();
    QStringList texts;
    editable.insertText(1, QStringLiteral("7"));
    texts << box.text();
    editable.replaceText(0, 2, QStringLiteral("3,"));
    texts << box.text();
    editable.deleteText(0, 1);
    texts << box.text();
    accessible->setText(QAccessible::Value, QStringLiteral("42"));
    texts << box.text();
    accessible->textInterface()->setSelection(0, 0, 1);
    texts << box.selectedText();
    accessible->textInterface()->removeSelection(0);
    accessible->textInterface()->setCursorPosition(1);
    texts << QString::number(box.cursorPosition()) << box.selectedText();
    return texts;
}

} // namespace

class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersAsQtsOwn_data();
    void answersAsQtsOwn();
    void editsAsQtsOwn();
    void theWholeTextIsOneRun_data() { answersAsQtsOwn_data(); }
    void theWholeTextIsOneRun();
    void answersAtTheEndByWordAndSentence_data();
    void answersAtTheEndByWordAndSentence();

private:
    static std::unique_ptr<QLineEdit> newBox();

    // Made before the program's interface is installed, so that it keeps Qt's.
    std::unique_ptr<QLineEdit> qtsBox_;
    std::unique_ptr<QLineEdit> box_;
};

std::unique_ptr<QLineEdit> LineEditAccessibleTest::newBox()
{
    auto box = std::make_unique<QLineEdit>();
    box->resize(200, 30);
    return box;
}

void LineEditAccessibleTest::initTestCase()
{
    qtsBox_ = newBox();
    QVERIFY(QAccessible::queryAccessibleInterface(qtsBox_.get()) != nullptr);
    installLineEditAccessibility();
    installLineEditAccessibility();
    box_ = newBox();
}

void LineEditAccessibleTest::answersAsQtsOwn_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(boxStates)); ++row) {
        QTest::newRow(qPrintable(boxStates[row].text)) << row;
    }
}

void LineEditAccessibleTest::answersAsQtsOwn()
{
    QFETCH(int, row);
    apply(*qtsBox_, boxStates[row]);
    apply(*box_, boxStates[row]);
    QCOMPARE(readings(*box_), readings(*qtsBox_));
}

void LineEditAccessibleTest::editsAsQtsOwn()
{
    apply(*qtsBox_, boxStates[0]);
    apply(*box_, boxStates[0]);
    QCOMPARE(edited(*box_), edited(*qtsBox_));
}

void LineEditAccessibleTest::theWholeTextIsOneRun()
{
    QFETCH(int, row);
    apply(*box_, boxStates[row]);
    QAccessibleTextInterface& text =
        *QAccessible::queryAccessibleInterface(box_.get())->textInterface();
    for (int offset = 0; offset <= text.characterCount(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text.attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text.characterCount());
    }
}

// Where Qt's own would never return: the last unit before the end, and nothing at or after it.
void LineEditAccessibleTest::answersAtTheEndByWordAndSentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a number") << QStringLiteral("10") << QStringLiteral("10|0|2||2|2||2|2")
                              << QStringLiteral("10|0|2||2|2||2|2");
    QTest::newRow("words") << QStringLiteral("R = 10 см") << QStringLiteral("см|7|9||9|9||9|9")
                           << QStringLiteral("R = 10 см|0|9||9|9||9|9");
    QTest::newRow("empty") << QString() << QStringLiteral("|0|0||0|0||0|0")
                           << QStringLiteral("|0|0||0|0||0|0");
}

void LineEditAccessibleTest::answersAtTheEndByWordAndSentence()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, sentence);
    apply(*box_, {text, false, QLineEdit::Normal, {}, static_cast<int>(text.size()), 0});
    const QAccessibleTextInterface& read =
        *QAccessible::queryAccessibleInterface(box_.get())->textInterface();
    for (const int offset : {static_cast<int>(text.size()), -2}) {
        QCOMPARE(textAround(read, offset, QAccessible::WordBoundary), word);
        QCOMPARE(textAround(read, offset, QAccessible::SentenceBoundary), sentence);
    }
}

QTEST_MAIN(LineEditAccessibleTest)

#include "line_edit_accessible_test.moc"

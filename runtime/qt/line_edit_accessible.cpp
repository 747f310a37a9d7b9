// Qt's accessible interface for a QLineEdit answers every text-attribute run as empty, starting
// and ending at the offset asked about (seen in Qt 6.4.2, Debian 12's). Orca 43, Debian 12's
// screen reader, speaks a line in its attribute runs and stops at the last run's end, one
// character short: "10" is heard "1", "2.5" "2.". That interface is private to Qt, so it cannot
// be derived from; this one gives the same answers as Qt's, through QLineEdit's public API, but
// reports the whole text as one run without attributes.

#include "runtime/qt/line_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>

namespace zantovel::runtime::qt {

namespace {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit& box) : QAccessibleWidget(&box, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The one answer that differs from Qt's.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(QAccessible::Text type) const override
    {
        QString text;
        if (type == QAccessible::Value) {
            if (box().echoMode() == QLineEdit::Normal) {
                text = box().text();
            } else if (box().echoMode() != QLineEdit::NoEcho) {
                text = QString(box().text().size(), QLatin1Char('*'));
            }
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(type);
        }
        if (text.isEmpty() && type == QAccessible::Description) {
            text = box().placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text type, const QString& text) override
    {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        QString accepted = text;
        int position = 0;
        if (box().validator() != nullptr &&
            box().validator()->validate(accepted, position) != QValidator::Acceptable) {
            return;
        }
        box().setText(accepted);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box().isReadOnly();
        if (box().echoMode() != QLineEdit::Normal) {
            state.passwordEdit = true;
        }
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0) {
            *startOffset = box().selectionStart();
            *endOffset = *startOffset + static_cast<int>(box().selectedText().size());
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) {
            box().deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) {
            box().setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || box().echoMode() != QLineEdit::Normal) {
            return {};
        }
        return box().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (hidesItsText(startOffset, endOffset)) {
            return {};
        }
        if (atTheEnd(atCaret(offset), boundary)) {
            // The unit at the end is empty; the one before it is the text's last.
            if (characterCount() == 0) {
                return emptyAtTheEnd(startOffset, endOffset);
            }
            return QAccessibleTextInterface::textAtOffset(characterCount() - 1, boundary,
                                                          startOffset, endOffset);
        }
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (hidesItsText(startOffset, endOffset)) {
            return {};
        }
        if (atTheEnd(atCaret(offset), boundary)) {
            return emptyAtTheEnd(startOffset, endOffset);
        }
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (hidesItsText(startOffset, endOffset)) {
            return {};
        }
        if (atTheEnd(atCaret(offset), boundary)) {
            return emptyAtTheEnd(startOffset, endOffset);
        }
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset,
                                                      endOffset);
    }

    // Where Qt's lays the character out: the text's advance before it, at the top margin.
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        const QFontMetricsF metrics(box().font());
        const QRect inBox(static_cast<int>(metrics.horizontalAdvance(box().text().left(offset))),
                          box().textMargins().top(),
                          QFontMetrics(box().font()).horizontalAdvance(character),
                          QFontMetrics(box().font()).height());
        return inBox.translated(box().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box().setCursorPosition(endIndex);
        box().setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        box().setText(box().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        box().setText(box().text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    [[nodiscard]] QLineEdit& box() const { return *static_cast<QLineEdit*>(widget()); }

    // An offset of -2 stands for the caret.
    [[nodiscard]] int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Qt's word and sentence boundaries never return at the end of the text (Qt 6.4.2), where a
    // screen reader asks for the word at the caret: the window would hang. They are answered
    // here.
    [[nodiscard]] bool atTheEnd(int offset, QAccessible::TextBoundaryType boundary) const
    {
        return (boundary == QAccessible::WordBoundary ||
                boundary == QAccessible::SentenceBoundary) &&
               offset >= characterCount();
    }
    QString emptyAtTheEnd(int* startOffset, int* endOffset) const
    {
        *startOffset = *endOffset = characterCount();
        return {};
    }

    // A password's text is told to no one.
    bool hidesItsText(int* startOffset, int* endOffset) const
    {
        if (box().echoMode() == QLineEdit::Normal) {
            return false;
        }
        *startOffset = *endOffset = -1;
        return true;
    }
};

QAccessibleInterface* lineEditAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit")) {
        return nullptr;
    }
    auto* const box = qobject_cast<QLineEdit*>(object);
    return box != nullptr ? new LineEditAccessible(*box) : nullptr;
}

} // namespace

void installLineEditAccessibility()
{
    // Qt keeps a factory once however often it is installed, and asks the latest first.
    QAccessible::installFactory(lineEditAccessible);
}

} // namespace zantovel::runtime::qt

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_field_accessible.h"

#include "widgets/paragraph_memo.h"

#include <algorithm>
#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBlock>
#include <QValidator>
#include <tuple>

namespace {

// Where the field draws its cursor, scrolled as it is: QLineEdit tells its
// subclasses only.
struct DrawnCursor : QLineEdit {
    // cursorRect() is protected in QLineEdit. Naming it through the derived class is allowed, and
    // the resulting pointer has the type of a QLineEdit member, so it can be called on a field
    // that is not a DrawnCursor, with no cast.
    static QRect of(const QLineEdit& edit) { return (edit.*(&DrawnCursor::cursorRect))(); }
};

// How far the cursor's rectangle reaches left of the cursor itself.
constexpr int cursorRectMargin = 5;

// The offset a text call means: -2 stands for the cursor's.
int offsetMeant(const QAccessibleTextInterface& text, int offset) {
    return offset == -2 ? text.cursorPosition() : offset;
}

// The attributes of plain text: none, over the whole text, as one run that
// holds the offset.
QString oneRun(const QAccessibleTextInterface& text, int offset, int* startOffset, int* endOffset) {
    const int count = text.characterCount();
    offset = offsetMeant(text, offset);
    // An offset equal to the count is accepted, because a cursor may stand after the last
    // character. With "abc", offset 3 still gives the run 0 to 3, while 4 gives -1 and -1.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

} // namespace

// Objects connected to either of these signals are reported, through the accessible relations, as
// controlled by this field.
LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

// The constructor takes nothing but a QLineEdit, so the static cast needs no check.
QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

// Any echo mode but Normal counts as unreadable, including the one that shows letters while they
// are being typed. The value, the password state and the text calls all depend on this one test.
bool LineEditAccessible::readable() const {
    return lineEdit()->echoMode() == QLineEdit::Normal;
}

// The value is the text itself, or one asterisk per character when the field masks it: a
// four-letter password reads "****". NoEcho gives no asterisks, since even the length is not shown
// on screen. What is still empty afterwards is asked of the base class, and an empty description
// falls back to the placeholder.
QString LineEditAccessible::text(QAccessible::Text t) const {
    QString text;
    if (t == QAccessible::Value) {
        if (readable())
            text = lineEdit()->text();
        else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
            text = QString(lineEdit()->text().size(), QLatin1Char('*'));
    }
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = lineEdit()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString wanted = text;
    // validate() takes both arguments by reference and may rewrite the text, so it works on a copy
    // and the copy is what gets set. Intermediate is refused as well as Invalid: with a
    // QIntValidator for 10 to 99, "5" leaves the field as it was.
    int position = 0;
    if (const QValidator* validator = lineEdit()->validator();
        validator && validator->validate(wanted, position) != QValidator::Acceptable)
        return;
    lineEdit()->setText(wanted);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = lineEdit()->isReadOnly();
    s.passwordEdit = !readable();
    s.selectableText = true;
    return s;
}

// The caller gets a bare void pointer, so each cast must first pick the matching base: the
// interfaces are separate base subobjects and may lie at different addresses from this.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Just one selection exists, at index 0; any other index gives 0 and 0. The end is exclusive:
// "ell" selected in "hello" gives 1 and 4.
void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + int(lineEdit()->selectedText().size());
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length, while the interface speaks of two offsets: 1 to 4
    // becomes start 1, length 3.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

// Guards the three calls that look for text around an offset. When it returns true the offsets are
// already set to -1 and the caller returns an empty string; when it returns false they are
// untouched and still have to be filled in.
bool LineEditAccessible::hidden(int* startOffset, int* endOffset) const {
    if (readable())
        return false;
    *startOffset = *endOffset = -1;
    return true;
}

// The end offset is exclusive: 2 to 5 takes three characters. An unreadable field gives an empty
// string here, not the asterisks that its value shows.
QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset || !readable())
        return {};
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (hidden(startOffset, endOffset))
        return {};
    // The search for the boundary is the interface's own default. The qualified name is needed, as
    // a plain call would come back to this override without end. The cursor's -2 is turned into a
    // real offset beforehand.
    return QAccessibleTextInterface::textBeforeOffset(offsetMeant(*this, offset), boundaryType,
                                                      startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (hidden(startOffset, endOffset))
        return {};
    return QAccessibleTextInterface::textAfterOffset(offsetMeant(*this, offset), boundaryType,
                                                     startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (hidden(startOffset, endOffset))
        return {};
    return QAccessibleTextInterface::textAtOffset(offsetMeant(*this, offset), boundaryType,
                                                  startOffset, endOffset);
}

// Counts the real text whatever the echo mode, so a masked field still tells its length here.
int LineEditAccessible::characterCount() const {
    return int(lineEdit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    // The displayed text is measured rather than the real one, since mask characters have widths
    // of their own. In NoEcho mode it is empty, so every offset gives an empty rectangle.
    const QString shown = lineEdit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the cursor, which the field has placed, scroll and all.
    const QFontMetrics metrics(lineEdit()->font());
    const QRect cursor = DrawnCursor::of(*lineEdit());
    // The cursor's own x, plus the width of the text before the character, less the width of the
    // text before the cursor. With a rectangle at 20 the cursor is at 25; if 12 pixels of text
    // precede the character and 30 the cursor, the character starts at 25 + 12 - 30 = 7.
    const int x = cursor.x() + cursorRectMargin + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(lineEdit()->cursorPosition()));
    const QRect rect(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return rect.translated(lineEdit()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

// The view follows the cursor, so the cursor itself is moved. The order matters: the last call
// leaves it at startIndex.
void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    return oneRun(*this, offset, startOffset, endOffset);
}

// This and the two edits below build the new text on a copy and set it whole. QLineEdit::setText()
// then puts the cursor at the end, and drops the selection and the undo history.
void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

SpinBoxAccessible::SpinBoxAccessible(QAbstractSpinBox* box)
    : QAccessibleWidget(box, QAccessible::SpinBox) {}

// Null when the box has no such direct child, so callers must check the result.
QAccessibleInterface* SpinBoxAccessible::line() const {
    // The box's own line, made by Qt; LineEditAccessible answers for it.
    return QAccessible::queryAccessibleInterface(
        widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
}

// This is the text as shown, with any prefix and suffix, while currentValue() gives the bare
// value: "5 mm" against 5.
QString SpinBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return static_cast<QAbstractSpinBox*>(widget())->text();
    return QAccessibleWidget::text(t);
}

void* SpinBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    // The box implements no text calls itself. It hands out the interface of its inner line, so
    // offsets and edits there concern the line's text.
    if (t == QAccessible::TextInterface || t == QAccessible::EditableTextInterface) {
        QAccessibleInterface* text = line();
        return text ? text->interface_cast(t) : nullptr;
    }
    return QAccessibleWidget::interface_cast(t);
}

// QAbstractSpinBox has no value of its own; QSpinBox and QDoubleSpinBox each declare one, as int
// and as double. Going by property name serves both without knowing which it is, and a box lacking
// the property gives an invalid QVariant.
QVariant SpinBoxAccessible::currentValue() const {
    return widget()->property("value");
}

void SpinBoxAccessible::setCurrentValue(const QVariant& value) {
    widget()->setProperty("value", value);
}

QVariant SpinBoxAccessible::maximumValue() const {
    return widget()->property("maximum");
}

QVariant SpinBoxAccessible::minimumValue() const {
    return widget()->property("minimum");
}

QVariant SpinBoxAccessible::minimumStepSize() const {
    return widget()->property("stepSize");
}

ParagraphMemoAccessible::ParagraphMemoAccessible(ParagraphMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

ParagraphMemo* ParagraphMemoAccessible::memo() const {
    return static_cast<ParagraphMemo*>(widget());
}

// The offsets in this class serve both as indices into this plain text and as positions in the
// document. That holds because a paragraph break takes one character in each.
QString ParagraphMemoAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return memo()->toPlainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ParagraphMemoAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    s.multiLine = true;
    s.readOnly = memo()->isReadOnly();
    s.editable = !memo()->isReadOnly();
    return s;
}

void* ParagraphMemoAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void ParagraphMemoAccessible::selection(int selectionIndex, int* startOffset,
                                        int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    // Both offsets have been set to 0 by now, which is the answer for a wrong index or when
    // nothing is selected.
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int ParagraphMemoAccessible::selectionCount() const {
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void ParagraphMemoAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ParagraphMemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy, so a change shows in the memo only once the cursor is handed
    // back with setTextCursor(). The other methods that move the cursor follow the same pattern.
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void ParagraphMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    // The first call sets the anchor and the second moves just the position, so the visible cursor
    // ends up at endOffset.
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int ParagraphMemoAccessible::cursorPosition() const {
    return memo()->textCursor().position();
}

void ParagraphMemoAccessible::setCursorPosition(int position) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(position);
    memo()->setTextCursor(cursor);
}

QString ParagraphMemoAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return memo()->toPlainText().mid(startOffset, endOffset - startOffset);
}

int ParagraphMemoAccessible::characterCount() const {
    return int(memo()->toPlainText().size());
}

// Gives the start and exclusive end of the unit that holds the offset; the three text calls below
// are built on it. An offset outside the text is clamped to its nearest end, so the cursor further
// down is given a valid position.
std::pair<int, int>
ParagraphMemoAccessible::around(int offset, QAccessible::TextBoundaryType boundaryType) const {
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    if (boundaryType == QAccessible::LineBoundary ||
        boundaryType == QAccessible::ParagraphBoundary) {
        // With the line break that ends it, as a screen reader reads a line.
        const QTextBlock block = memo()->document()->findBlock(offset);
        if (!block.isValid())
            return {count, count};
        // A block's length counts its closing break, and the last block counts one that the plain
        // text lacks, hence the minimum. In "ab" and "cd" on two lines, the count is 5: the first
        // gives 0 to 3, the second 3 to min(6, 5) = 5.
        return {block.position(), std::min(block.position() + block.length(), count)};
    }
    // A cursor of its own on the document, so the search leaves the user's cursor and selection
    // alone.
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    const QPair<int, int> found = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundaryType);
    return {found.first, found.second};
}

QString ParagraphMemoAccessible::textAtOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    std::tie(*startOffset, *endOffset) = around(offsetMeant(*this, offset), boundaryType);
    return text(*startOffset, *endOffset);
}

QString ParagraphMemoAccessible::textBeforeOffset(int offset,
                                                  QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const {
    const int start = around(offsetMeant(*this, offset), boundaryType).first;
    if (start <= 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The character just before this unit belongs to the previous one. With "ab" and "cd" on two
    // lines, offset 4 lies in the line starting at 3, so offset 2 is looked up and gives 0 to 3.
    std::tie(*startOffset, *endOffset) = around(start - 1, boundaryType);
    return text(*startOffset, *endOffset);
}

QString ParagraphMemoAccessible::textAfterOffset(int offset,
                                                 QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
    const int end = around(offsetMeant(*this, offset), boundaryType).second;
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    // The end is exclusive, so it is already the first offset of the next unit: from offset 1 in
    // the same two lines, the end is 3 and the result is 3 to 5.
    std::tie(*startOffset, *endOffset) = around(end, boundaryType);
    return text(*startOffset, *endOffset);
}

QRect ParagraphMemoAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    // cursorRect() answers in the viewport's coordinates, scrolling included, so the viewport and
    // not the memo must do the mapping to the screen. The cursor gives place and height; the width
    // comes from the character in the memo's font.
    const QRect at = memo()->cursorRect(cursor);
    const QFontMetrics metrics(memo()->font());
    const QRect rect(at.x(), at.y(), metrics.horizontalAdvance(text(offset, offset + 1)),
                     at.height());
    return rect.translated(memo()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int ParagraphMemoAccessible::offsetAtPoint(const QPoint& point) const {
    return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
}

// Showing the end first and the start second leaves the start in view even when the whole range
// does not fit. The user's cursor stays at startIndex, with nothing selected.
void ParagraphMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(endIndex);
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
    cursor.setPosition(startIndex);
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
}

QString ParagraphMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    return oneRun(*this, offset, startOffset, endOffset);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/paragraph_memo.h"

#include <QKeyEvent>
#include <QTextBlock>

// Makes Up and Down step through the text by whole paragraphs rather than by wrapped lines,
// extending the selection while Shift is held; other keys and modifiers keep QPlainTextEdit's
// behaviour.
ParagraphMemo::ParagraphMemo(QWidget* parent)
    : QPlainTextEdit(parent) {}

void ParagraphMemo::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    // Arrows on the numeric pad carry this modifier; left in, it would send them to the base
    // class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((!up && event->key() != Qt::Key_Down) ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    const QTextCursor::MoveMode mode =
        modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    // To the start of the paragraph above or below, where it is read from.
    if (up) {
        // In the first paragraph the caret stays put, but the key is still accepted.
        if (cursor.block().previous().isValid()) {
            cursor.movePosition(QTextCursor::PreviousBlock, mode);
            cursor.movePosition(QTextCursor::StartOfBlock, mode);
        }
    } else if (cursor.block().next().isValid()) {
        cursor.movePosition(QTextCursor::NextBlock, mode);
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}

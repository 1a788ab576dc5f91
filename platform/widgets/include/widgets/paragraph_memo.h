// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// A memo whose lines, for the arrow keys and for a screen reader, are its
// paragraphs however its width wraps them: one Down, the next paragraph,
// read whole. For lists of items, one a paragraph, in a narrow box.
class ParagraphMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ParagraphMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

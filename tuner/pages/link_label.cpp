// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/link_label.h"

#include "widgets/screen_reader_support.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// Turns a plain label into a link by styling it once here and sending both mouse and keyboard
// through the one signal clicked(). The label opens nothing itself; the receiver of the signal
// decides what a click does.
LinkLabel::LinkLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    setSpokenRole(*this, SpokenRole::Link);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Leaves a pixel around the text, where paintEvent() draws the focus frame along the label's
    // edge.
    setMargin(1);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the label cancels the click, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        // Returning without the base class keeps the key accepted, so it does not go on to the
        // parent widget as well.
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

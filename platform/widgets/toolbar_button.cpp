// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/toolbar_button.h"

#include <QStyleOptionToolButton>

ToolbarButton::ToolbarButton(QWidget* parent)
    : QToolButton(parent) {
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFixedHeight(22);
}

// The caption may be set at any time after construction, so the layout is
// chosen each time the button is measured or painted.
void ToolbarButton::initStyleOption(QStyleOptionToolButton* option) const {
    QToolButton::initStyleOption(option);
    if (text().isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
}

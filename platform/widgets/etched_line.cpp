// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/etched_line.h"

// Draws a sunken horizontal rule whose one-pixel edges fill its fixed height of two pixels.
EtchedLine::EtchedLine(QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);
    setFixedHeight(2);
}

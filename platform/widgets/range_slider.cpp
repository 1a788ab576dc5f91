// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/range_slider.h"

#include <QPainter>
#include <QStyleOptionSlider>

RangeSlider::RangeSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {}

void RangeSlider::setSelection(int start, int end) {
    selStart_ = start;
    selEnd_ = end;
    update();
}

void RangeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);

    // Groove and ticks first, as if the handle sat at the minimum: some styles
    // fill the groove up to the handle, and the selection is to be the only
    // highlighted part, as on a trackbar.
    QStyleOptionSlider groove = opt;
    groove.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    groove.sliderPosition = groove.upsideDown ? groove.maximum : groove.minimum;
    groove.sliderValue = groove.sliderPosition;
    style()->drawComplexControl(QStyle::CC_Slider, &groove, &painter, this);

    const int start = qBound(minimum(), selStart_, maximum());
    const int end = qBound(minimum(), selEnd_, maximum());
    if (start < end && orientation() == Qt::Horizontal) {
        // Positions map to the centre of the handle, as the style places it.
        const int length = handle.width();
        const auto x = [&](int value) {
            return opt.rect.x() + length / 2 +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), value,
                                                   opt.rect.width() - length, opt.upsideDown);
        };
        const QRect grooveRect =
            style()->subControlRect(QStyle::CC_Slider, &groove, QStyle::SC_SliderGroove, this);
        const int inset = grooveRect.height() > 4 ? 2 : 0;
        const int left = qMin(x(start), x(end));
        const int right = qMax(x(start), x(end));
        painter.fillRect(QRect(left, grooveRect.top() + inset, right - left + 1,
                               grooveRect.height() - 2 * inset),
                         palette().color(QPalette::Highlight));
    }

    opt.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

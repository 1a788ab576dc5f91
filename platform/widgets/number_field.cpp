// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/number_field.h"

#include "profile/profile_integer.h"

#include <limits>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

NumberField::NumberField(QWidget* parent)
    : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberField::textChanged);
}

int NumberField::value() const {
    return parseProfileInteger(text()).value_or(0);
}

void NumberField::setValue(int value) {
    setText(QString::number(value));
}

QString NumberField::text() const {
    return lineEdit()->text();
}

void NumberField::setText(const QString& text) {
    lineEdit()->setText(text);
}

void NumberField::setSingleStep(int step) {
    step_ = step;
}

int NumberField::singleStep() const {
    return step_;
}

void NumberField::stepBy(int steps) {
    // Saturate rather than wrap: the field has no bounds of its own.
    const qint64 next = qint64(value()) + qint64(steps) * step_;
    constexpr qint64 low = std::numeric_limits<int>::min();
    constexpr qint64 high = std::numeric_limits<int>::max();
    setValue(int(qBound(low, next, high)));
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

// With no bounds there is no widest value to measure, so the hints hold a
// typical one; the base class would offer room for a single blank.
QSize NumberField::sizeHint() const {
    return sizeFor(QStringLiteral("-000000"));
}

QSize NumberField::minimumSizeHint() const {
    return sizeFor(QStringLiteral("000"));
}

QSize NumberField::sizeFor(const QString& sample) const {
    ensurePolished();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    const QSize text(fontMetrics().horizontalAdvance(sample) + 2, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// A number field with up/down arrows that holds any text and has no bounds.
// Its value follows the profile-file integer rule, 0 when the text is not one.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);

    int value() const;
    void setValue(int value);
    QString text() const;
    void setText(const QString& text);
    void setSingleStep(int step);
    int singleStep() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    QSize sizeFor(const QString& sample) const;

    int step_ = 1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

// A horizontal slider that highlights a range of its groove (the selection).
class RangeSlider : public QSlider {
    Q_OBJECT
public:
    explicit RangeSlider(QWidget* parent = nullptr);

    void setSelection(int start, int end);
    int selectionStart() const { return selStart_; }
    int selectionEnd() const { return selEnd_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int selStart_ = 0;
    int selEnd_ = 0;
};

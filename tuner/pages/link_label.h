// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A caption drawn as a link (blue, underlined) that reacts to a click and,
// since it takes the focus, to Enter or Space.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A label draws no focus of its own; a keyboard user must see where it is.
    void paintEvent(QPaintEvent* event) override;
};

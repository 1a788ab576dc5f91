// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>

// Every visible control of parent lies inside window and clear of its
// visible siblings.
inline void checkControlsApart(QWidget& window, QWidget& parent) {
    QList<QWidget*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            controls << child;
    // Without this an empty parent would pass, since the loops below would have nothing to check.
    QVERIFY(!controls.isEmpty());
    for (int i = 0; i < controls.size(); ++i) {
        // Containment needs window coordinates; the overlap check below can use geometry() as it
        // is, because siblings share their parent's coordinates.
        const QRect inWindow(controls[i]->mapTo(&window, QPoint(0, 0)), controls[i]->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(controls[i]->objectName()));
        // Starting at i + 1 takes each pair once and never compares a control with itself.
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
    }
}

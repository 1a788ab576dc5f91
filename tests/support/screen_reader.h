// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QListWidget>
#include <QTest>
#include <QWidget>

// What a screen reader does, through Qt's accessibility interface only. None
// of these goes through the widget's mouse or key handling, and modality does
// not stop any of them.
namespace screenReader {

inline QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

// The name a screen reader speaks for the widget.
inline QString name(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

inline void doAction(QObject* object, const QString& action) {
    QAccessibleActionInterface* actions = accessible(object)->actionInterface();
    if (!actions || !actions->actionNames().contains(action))
        qFatal("no action %s", qPrintable(action));
    actions->doAction(action);
}

// A press is animated: the button stays down until its click has run (a
// disabled button never goes down).
inline void press(QAbstractButton* button) {
    doAction(button, QAccessibleActionInterface::pressAction());
    if (!QTest::qWaitFor([button] { return !button->isDown(); }, 10000))
        qFatal("the press of %s did not end", qPrintable(button->objectName()));
}

// What is not a button (a link) acts at once.
inline void press(QWidget* widget) {
    doAction(widget, QAccessibleActionInterface::pressAction());
}

inline void toggle(QWidget* button) {
    doAction(button, QAccessibleActionInterface::toggleAction());
}

// The row's own toggle action, as AT-SPI's "select the item" does it.
inline void toggleRow(QListWidget* list, int row) {
    QAccessibleTableInterface* table = accessible(list)->tableInterface();
    if (!table)
        qFatal("the list has no table interface");
    QAccessibleInterface* cell = table->cellAt(row, 0);
    if (!cell || !cell->actionInterface())
        qFatal("row %d has no actions", row);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// The list's own selection of a row, as AT-SPI's selection calls do it.
inline void selectRow(QListWidget* list, int row) {
    QAccessibleTableInterface* table = accessible(list)->tableInterface();
    if (!table || !table->selectRow(row))
        qFatal("row %d cannot be selected", row);
}

// What widget's window last announced, while its notice shows; empty when
// nothing is announced.
inline QString announced(QWidget* widget) {
    auto* notice = widget->window()->findChild<QWidget*>(QStringLiteral("grvAnnouncement"),
                                                         Qt::FindDirectChildrenOnly);
    return notice && notice->isVisible() ? name(notice) : QString();
}

} // namespace screenReader

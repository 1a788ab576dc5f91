// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;

// Tabs drawn as a row of push buttons over their pages; the first tab shows
// until the user clicks another or goes to it with the arrows. Read as a tab
// list by a screen reader; only the shown tab is a Tab stop.
class ButtonTabs : public QWidget {
    Q_OBJECT
public:
    explicit ButtonTabs(QWidget* parent = nullptr);

    int addTab(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    QWidget* page(int index) const;
    // The button of a tab, for tests and for keyboard focus order.
    QAbstractButton* tabButton(int index) const;

signals:
    void currentChanged(int index);

private:
    void followCurrentTab();

    QHBoxLayout* buttonRow_;
    QButtonGroup* buttons_;
    QStackedWidget* pages_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLineEdit;
class QListWidget;
class QStackedWidget;
class QWidget;
class RichListBox;
class WindowsServices;

// Catalogue positions of the entries whose caption or help text holds text,
// letter case ignored, in catalogue order; none for a blank text.
std::vector<int> findOptions(const QString& text);

// "Find an option": a field over the page list. Typing lists the matches in
// place of the pages; choosing one shows its page and tab and puts the focus
// on its control.
class OptionSearch : public QObject {
    Q_OBJECT
public:
    // The field takes the top of pagesList's place, which keeps the rest.
    OptionSearch(WindowsServices& services, QWidget& form, RichListBox& pagesList,
                 QStackedWidget& pages);

    QLineEdit& field() const { return *txtFind; }
    // Shows the page and tab of the entry at a catalogue position and focuses
    // its control.
    void showOption(int index);
    // "Page: Tab" (or the page alone) where the entry's control lies.
    QString placeOf(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtFindChange();
    void choose(int row);

    WindowsServices& services_;
    QWidget& form_;
    RichListBox& pagesList_;
    QStackedWidget& pages_;
    std::vector<int> found_;

    QLineEdit* txtFind = nullptr;
    QListWidget* lstFound = nullptr; // the matches, over the page list while there are any
};

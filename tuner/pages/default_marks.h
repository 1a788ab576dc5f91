// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <QObject>
#include <QString>

struct CatalogueEntry;
class QWidget;
class SaveView;

// Marks every catalogue control whose value differs from the game's default:
// a mark beside its caption, and "• Differs from the game's default: <value>"
// after its help in its tooltip and its description for a screen reader; a
// value of its own from options.ini is told there too. The mark follows every
// change of the control, and a screen reader hears it come or go on the
// control the player changes; a control not on screen is brought up to date
// when it is shown, so a start pays nothing for pages not yet seen.
class DefaultMarks : public QObject {
    Q_OBJECT
public:
    // view: the form's view of its catalogue controls.
    DefaultMarks(QWidget& form, const SaveView& view);

    // The mark's character, drawn beside the caption; a screen reader hears
    // the default in the description instead.
    static QString markText();
    // Whether the control is marked: its property "differsFromDefault".
    static bool isMarked(const QWidget& control);
    // The description of an entry whose control shows texts, a line a
    // paragraph of its tooltip.
    static QString describe(const CatalogueEntry& entry, const QStringList& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        int index = 0; // position in the catalogue
        const CatalogueEntry* entry = nullptr;
        QWidget* control = nullptr;
        QWidget* caption = nullptr; // the buddy label, or the check box itself
        bool marked = false;
        bool dressed = false;
        bool stale = true;
    };

    void add(int index);
    void follow(Row& row);
    void changed(Row& row);
    // Whether a mark coming or going is said: only for a change the player
    // makes, on the control the focus is on.
    enum class Told { Not, IfItsOwn };
    void dress(Row& row);
    void refresh(Row& row, Told told);
    void paintMark(Row& row, QEvent* paint);

    const SaveView& view_;
    std::deque<Row> rows_; // grows as controls are made; the follows keep their rows
};

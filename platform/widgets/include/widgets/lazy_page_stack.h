// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QStackedWidget>
#include <vector>

// Pages of which one shows at a time, each made when first shown: until then
// an empty stand-in holds its place, so a window pays at its start only for
// the pages its first view needs. A page made late takes the place in the Tab
// order it would have had if made with the window: right after the anchor
// (the Tab stop before the pages, such as the list that chooses them), its
// own Tab stops in their own order, the buttons of each set of button tabs
// before the controls of their tabs. It is made without telling a screen
// reader of each control (QuietWhileMaking): the reader learns of them as the
// page shows.
class LazyPageStack : public QStackedWidget {
    Q_OBJECT
public:
    // Makes the page, a child of the stack.
    using MakePage = std::function<QWidget*()>;
    // Runs once the page is in its place, with the screen reader told again:
    // what the page reads now may raise a box, which it must hear.
    using PagePlaced = std::function<void(QWidget& page)>;

    explicit LazyPageStack(QWidget& anchor, QWidget* parent = nullptr);

    // A page made now; returns its index.
    int addPage(QWidget* page);
    // A page made by make when first shown; returns its index.
    int addLazyPage(MakePage make, PagePlaced placed = {});
    // Shows the page at index, made first when it is not yet.
    void showPage(int index);
    bool isMade(int index) const;

private:
    struct Later {
        MakePage make;
        PagePlaced placed;
    };
    void makePage(int index);
    void putInTabOrder(QWidget& page);

    QWidget& anchor_;
    std::vector<std::optional<Later>> later_; // by index; empty once made
};

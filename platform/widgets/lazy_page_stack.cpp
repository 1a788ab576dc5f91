// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/lazy_page_stack.h"

#include "widgets/button_tabs.h"
#include "widgets/screen_reader_support.h"

#include <QAbstractButton>
#include <QList>

#include <algorithm>

LazyPageStack::LazyPageStack(QWidget& anchor, QWidget* parent)
    : QStackedWidget(parent)
    , anchor_(anchor) {}

int LazyPageStack::addPage(QWidget* page) {
    later_.emplace_back();
    return addWidget(page);
}

int LazyPageStack::addLazyPage(MakePage make, PagePlaced placed) {
    later_.push_back(Later{std::move(make), std::move(placed)});
    return addWidget(new QWidget(this));
}

bool LazyPageStack::isMade(int index) const {
    return index >= 0 && size_t(index) < later_.size() && !later_[size_t(index)];
}

void LazyPageStack::showPage(int index) {
    if (index >= 0 && size_t(index) < later_.size() && later_[size_t(index)])
        makePage(index);
    setCurrentIndex(index);
}

void LazyPageStack::makePage(int index) {
    const Later later = *std::exchange(later_[size_t(index)], std::nullopt);
    QWidget* page = nullptr;
    {
        const QuietWhileMaking quiet;
        page = later.make();
        QWidget* standIn = widget(index);
        insertWidget(index, page);
        removeWidget(standIn);
        delete standIn;
        putInTabOrder(*page);
    }
    if (later.placed)
        later.placed(*page);
}

void LazyPageStack::putInTabOrder(QWidget& page) {
    // Every tab button is placed, a stop or not: the one of the tab shown is
    // the row's only stop, and another becomes it when its tab is chosen.
    const QList<ButtonTabs*> allTabs = page.findChildren<ButtonTabs*>();
    const auto buttonsOf = [](const ButtonTabs* tabs) {
        QList<QWidget*> buttons;
        for (int i = 0; i < tabs->count(); ++i)
            buttons.append(tabs->tabButton(i));
        return buttons;
    };
    QList<QWidget*> allButtons;
    for (const ButtonTabs* tabs : allTabs)
        allButtons += buttonsOf(tabs);
    QList<QWidget*> stops;
    for (QWidget* w = page.nextInFocusChain(); page.isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) || allButtons.contains(w))
            stops.append(w);
    }
    // Tab buttons are made after their pages, so they would come after every
    // control of every tab; a keyboard user meets them first. A page that
    // put them first itself keeps its order.
    for (const ButtonTabs* tabs : allTabs) {
        const QList<QWidget*> buttons = buttonsOf(tabs);
        const auto isButton = [&buttons](QWidget* w) {
            return buttons.contains(w);
        };
        qsizetype firstInside = 0;
        while (firstInside < stops.size() &&
               (isButton(stops[firstInside]) || !tabs->isAncestorOf(stops[firstInside])))
            ++firstInside;
        const bool buttonsFirst = std::all_of(buttons.begin(), buttons.end(), [&](QWidget* b) {
            return stops.indexOf(b) < firstInside;
        });
        if (buttonsFirst)
            continue;
        QWidget* firstControl = firstInside < stops.size() ? stops[firstInside] : nullptr;
        stops.removeIf(isButton);
        const qsizetype at = firstControl ? stops.indexOf(firstControl) : stops.size();
        for (qsizetype i = 0; i < buttons.size(); ++i)
            stops.insert(at + i, buttons[i]);
    }
    // A widget made now joins the Tab order at its end, after whatever follows
    // the pages; the other pages' controls are hidden while this one shows.
    QWidget* before = &anchor_;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(before, stop);
        before = stop;
    }
}

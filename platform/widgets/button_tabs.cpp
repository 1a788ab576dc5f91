// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_tabs.h"

#include "widgets/screen_reader_support.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The tabs are one Tab stop, the shown tab; the arrows go from tab to tab and
// show each one, as a tab bar does. Enter shows the tab too, which a push
// button does only in a dialog.
class TabButton : public QPushButton {
public:
    TabButton(const QString& caption, QButtonGroup* group, QWidget* parent)
        : QPushButton(caption, parent)
        , group_(group) {
        setSpokenRole(*this, SpokenRole::PageTab);
    }

protected:
    // The base class would make this one a dialog's default button.
    void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            showNeighbour(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            showNeighbour(1);
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }

private:
    void showNeighbour(int step) {
        const QList<QAbstractButton*> tabs = group_->buttons();
        const qsizetype count = tabs.size();
        const qsizetype next = (tabs.indexOf(this) + step + count) % count;
        tabs[next]->setFocus(Qt::TabFocusReason);
        tabs[next]->click();
    }

    QButtonGroup* group_;
};

} // namespace

ButtonTabs::ButtonTabs(QWidget* parent)
    : QWidget(parent)
    , buttonRow_(new QHBoxLayout)
    , buttons_(new QButtonGroup(this))
    , pages_(new QStackedWidget(this)) {
    buttons_->setExclusive(true);
    buttonRow_->setContentsMargins(0, 0, 0, 0);
    buttonRow_->setSpacing(0);
    buttonRow_->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(buttonRow_);
    column->addWidget(pages_, 1);
    setSpokenRole(*this, SpokenRole::PageTabList);
    setSpokenRole(*pages_, SpokenRole::Group);

    // Toggled, not clicked: a screen reader checks a tab without clicking it.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (!checked)
            return;
        followCurrentTab();
        if (index == pages_->currentIndex())
            return;
        pages_->setCurrentIndex(index);
        emit currentChanged(index);
    });
}

int ButtonTabs::addTab(QWidget* page, const QString& caption) {
    const int index = pages_->addWidget(page);
    auto* button = new TabButton(caption, buttons_, this);
    button->setCheckable(true);
    button->setChecked(index == pages_->currentIndex());
    buttons_->addButton(button, index);
    buttonRow_->insertWidget(index, button);
    followCurrentTab();
    return index;
}

void ButtonTabs::followCurrentTab() {
    // The others stay reachable by the mouse and by the arrows.
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    // A screen reader names the page the focus goes into by its tab.
    if (const QAbstractButton* shown = buttons_->checkedButton())
        pages_->setAccessibleName(shown->text());
}

int ButtonTabs::count() const {
    return pages_->count();
}

int ButtonTabs::currentIndex() const {
    return pages_->currentIndex();
}

QWidget* ButtonTabs::page(int index) const {
    return pages_->widget(index);
}

QAbstractButton* ButtonTabs::tabButton(int index) const {
    return buttons_->button(index);
}

#include "button_tabs.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Every tab button is a Tab stop and answers Enter, which a push button does
// only in a dialog.
class TabButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The base classes would drop the other buttons of the exclusive group from
    // the Tab chain, and make this one a dialog's default button.
    void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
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

    // Toggled, not clicked: a screen reader checks a tab without clicking it.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (!checked || index == pages_->currentIndex())
            return;
        pages_->setCurrentIndex(index);
        emit currentChanged(index);
    });
}

int ButtonTabs::addTab(QWidget* page, const QString& caption) {
    const int index = pages_->addWidget(page);
    auto* button = new TabButton(caption, this);
    button->setCheckable(true);
    button->setChecked(index == pages_->currentIndex());
    buttons_->addButton(button, index);
    buttonRow_->insertWidget(index, button);
    return index;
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

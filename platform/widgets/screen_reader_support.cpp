// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/screen_reader_support.h"

#include "text_field_accessible.h"

#include "widgets/paragraph_memo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const char* const roleProperty = "grvSpokenRole";

QAccessible::Role accessibleRole(SpokenRole role) {
    switch (role) {
    case SpokenRole::PageTab:
        return QAccessible::PageTab;
    case SpokenRole::PageTabList:
        return QAccessible::PageTabList;
    case SpokenRole::Link:
        return QAccessible::Link;
    case SpokenRole::Group:
        return QAccessible::Grouping;
    case SpokenRole::Notification:
        return QAccessible::Notification;
    }
    return QAccessible::Client;
}

// A widget with the role it was given. A page tab is selected while its button
// is checked, and its action checks it; a link's action is its clicked().
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, SpokenRole role)
        : QAccessibleWidget(widget, accessibleRole(role))
        , spoken_(role) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                text = button->text();
            else if (auto* label = qobject_cast<QLabel*>(widget()))
                text = label->text();
        }
        return t == QAccessible::Name ? text.trimmed() : text;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (spoken_ == SpokenRole::PageTab) {
            s.selectable = true;
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                s.selected = button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (spoken_ == SpokenRole::PageTab)
            names << pressAction() << toggleAction();
        else if (spoken_ == SpokenRole::Link)
            names << pressAction();
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
                // Checked, not clicked: what a click would do follows the check.
                button->setChecked(true);
                return;
            }
            if (spoken_ == SpokenRole::Link) {
                QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
                return;
            }
        }
        QAccessibleWidget::doAction(name);
    }

private:
    SpokenRole spoken_;
};

// What a choice list has chosen, whole even where the item shows cut.
QString chosenText(const QComboBox& list) {
    const QVariant whole = list.currentData(Qt::AccessibleTextRole);
    return whole.isValid() ? whole.toString() : list.currentText();
}

// The chosen item of a closed choice list, as a screen reader expects to find
// it: the list's only child, focused while the list is.
class ChosenItemAccessible : public QAccessibleInterface {
public:
    explicit ChosenItemAccessible(QComboBox* list)
        : list_(list) {}

    bool isValid() const override { return !list_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return list_ && t == QAccessible::Name ? chosenText(*list_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return list_ ? QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = s.selected = true;
        s.focusable = true;
        s.focused = list_ && list_->hasFocus();
        return s;
    }

private:
    QPointer<QComboBox> list_;
};

// Qt 6.4 on Linux gives a choice list its current text as its name and no
// value a screen reader finds. Here the name is the caption, and the current
// text is the list's text and its value, so that the reader speaks both on
// focus and speaks the value when it changes.
class ChoiceListAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleValueInterface {
public:
    explicit ChoiceListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        changes_ =
            QObject::connect(list, &QComboBox::currentIndexChanged, list, [this] { tellValue(); });
        if (list->currentIndex() >= 0)
            chosen_ = QAccessible::registerAccessibleInterface(new ChosenItemAccessible(list));
    }

    ~ChoiceListAccessible() override {
        QObject::disconnect(changes_);
        if (chosen_)
            QAccessible::deleteAccessibleInterface(chosen_);
    }

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The popup list, with every item, then the chosen item.
    int childCount() const override { return chosenItem() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        return index == 1 ? chosenItem() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() && child->object() == list()->view())
            return 0;
        return child == chosenItem() ? 1 : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return list()->accessibleName().trimmed();
        if (t == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(t);
    }

    // Labelled by its caption wherever that stands in the window; Qt looks
    // only among the list's siblings.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return found;
        for (QLabel* caption : list()->window()->findChildren<QLabel*>()) {
            if (caption->buddy() != list() || caption->parentWidget() == list()->parentWidget())
                continue;
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(caption))
                found.append({label, QAccessible::Label});
        }
        return found;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view() && list()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.readOnly = true;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The text: the current item, read only.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // The value: the current item's position.
    QVariant currentValue() const override { return list()->currentIndex(); }
    void setCurrentValue(const QVariant& value) override { list()->setCurrentIndex(value.toInt()); }
    QVariant maximumValue() const override { return qMax(0, list()->count() - 1); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QString value() const { return chosenText(*list()); }

    QAccessibleInterface* chosenItem() const {
        return chosen_ ? QAccessible::accessibleInterface(chosen_) : nullptr;
    }

    // A screen reader speaks a change of a closed choice list as the focus
    // going to its newly selected item, which Qt 6.4 does not report. Each
    // choice is a new item, since the reader says nothing when the focus
    // goes to the item it is on.
    void tellValue() {
        if (chosen_)
            QAccessible::deleteAccessibleInterface(chosen_);
        chosen_ = 0;
        if (list()->currentIndex() < 0)
            return;
        chosen_ = QAccessible::registerAccessibleInterface(new ChosenItemAccessible(list()));
        if (!list()->hasFocus())
            return;
        QAccessibleEvent focus(list(), QAccessible::Focus);
        focus.setChild(1);
        QAccessible::updateAccessibility(&focus);
    }

    QAccessible::Id chosen_ = 0;
    QMetaObject::Connection changes_;
};

// A window that is not a dialog is a frame, not Qt's unnamed "client".
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}
};

QAccessibleInterface* spokenInterface(const QString& className, QObject* object) {
    // Asked once per class of the object, most derived first: answering the
    // first ask puts these before Qt's own interfaces.
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(roleProperty);
    if (role.isValid())
        return new RoleAccessible(widget, SpokenRole(role.toInt()));
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return new ChoiceListAccessible(list);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(edit);
    if (auto* memo = qobject_cast<ParagraphMemo*>(widget))
        return new ParagraphMemoAccessible(memo);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget))
        return new SpinBoxAccessible(box);
    if (widget->windowType() == Qt::Window && !qobject_cast<QDialog*>(widget))
        return new FrameAccessible(widget);
    return nullptr;
}

// The child of the view's interface that stands for its item at index: a
// tree or a table counts its column headers and every cell before it.
int accessibleChildOf(QAbstractItemView& view, const QModelIndex& index) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* table = reader ? reader->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        table && index.isValid() ? table->cellAt(index.row(), index.column()) : nullptr;
    return cell ? reader->indexOfChild(cell) : -1;
}

// The widget the focus is going to, from its focus-in event until Qt has
// told a screen reader of the focus, just after.
QPointer<QWidget> arriving;

// Qt tells a screen reader which item of a list is current only when it
// changes; a list that gets the focus is read as a list without one. Told
// once the focus has settled, after Qt's own focus event for the list.
class FocusArrivals : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        arriving = static_cast<QWidget*>(watched);
        QPointer<QWidget> guard(arriving);
        QMetaObject::invokeMethod(
            this,
            [guard] {
                if (arriving == guard)
                    arriving = nullptr;
                if (auto* view = qobject_cast<QAbstractItemView*>(guard.data()))
                    tellCurrentItem(view);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static void tellCurrentItem(QAbstractItemView* view) {
        if (!view->hasFocus())
            return;
        const int child = accessibleChildOf(*view, view->currentIndex());
        if (child < 0)
            return;
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
};

// Qt 6.4 tells a list's, a tree's or a table's current item as focused
// whenever it changes, focused or not: a screen reader then reads a row the
// program selected (an undo, a search, a dialog's preselection) as where the
// keyboard is, and the next key goes elsewhere. Those are dropped; a view
// that gets the focus tells its item then (FocusArrivals).
bool focusElsewhere(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::Focus || event.child() < 0)
        return false;
    auto* view = qobject_cast<QAbstractItemView*>(event.object());
    return view && !view->hasFocus();
}

// A text field that gets the focus by Tab selects its text, and Qt tells
// the caret and the selection before the focus: Orca takes the field for the
// focus then without a word, and says nothing when the focus event comes;
// an empty field is not heard at all. One that loses the focus drops its
// selection, which Orca reads out ("Text unselected") before the control
// the focus goes to. Both are dropped: the focus event is read with the
// field's text, caret and selection as they are then.
bool caretNotWhereTheFocusIs(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::TextCaretMoved &&
        event.type() != QAccessible::TextSelectionChanged)
        return false;
    auto* field = qobject_cast<QWidget*>(event.object());
    if (!field)
        return false;
    return !field->hasFocus() || (arriving && (field == arriving || arriving->isAncestorOf(field)));
}

void tellScreenReader(QAccessibleEvent* event) {
    // Qt has done its own part of a model change before this; the platform's
    // bridge ignores such events.
    if (focusElsewhere(*event) || caretNotWhereTheFocusIs(*event) ||
        event->type() == QAccessible::TableModelChanged)
        return;
    if (event->type() == QAccessible::Focus && event->object() == arriving)
        arriving = nullptr;
    // Handed to the platform as if no handler were installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void installScreenReaderSupport() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(spokenInterface);
    QAccessible::installUpdateHandler(tellScreenReader);
    qApp->installEventFilter(new FocusArrivals(qApp));
}

void setSpokenRole(QWidget& widget, SpokenRole role) {
    widget.setProperty(roleProperty, int(role));
    // A widget's constructor may have had its interface made already (a
    // caption set there is announced): it is made again with the role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

namespace {

const QString pendingNoticeName = QStringLiteral("grvNoticeOnActivation");

// The widget a notification is told through. It goes when its window is
// hidden: shown again with the window, it would be read out again, a notice
// of a closed dialog replayed as the dialog opens anew.
class Notice : public QWidget {
public:
    explicit Notice(QWidget& window)
        : QWidget(&window) {
        setObjectName(QStringLiteral("grvAnnouncement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        setSpokenRole(*this, SpokenRole::Notification);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Hide)
            hide();
        return false;
    }
};

void say(QWidget& window, const QString& text) {
    QWidget* notice =
        window.findChild<Notice*>(QStringLiteral("grvAnnouncement"), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    // A screen reader speaks a notification as it appears.
    notice->hide();
    notice->setAccessibleName(text);
    notice->setVisible(window.isVisible());
}

// Holds a notice until its window is activated, then says it once the
// activation's focus has been told. Any notice of the window said before
// then drops it: it would be told out of turn.
class NoticeOnActivation : public QObject {
public:
    NoticeOnActivation(QWidget& window, const QString& text)
        : QObject(&window)
        , text_(text) {
        setObjectName(pendingNoticeName);
        window.installEventFilter(this);
    }

    static void drop(QWidget& window) {
        delete window.findChild<NoticeOnActivation*>(pendingNoticeName, Qt::FindDirectChildrenOnly);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window)
                        say(*window, text_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString text_;
};

} // namespace

void announce(QWidget& widget, const QString& text) {
    QWidget* window = widget.window();
    NoticeOnActivation::drop(*window);
    say(*window, text);
}

void announceWhenBack(QWidget& widget, const QString& text) {
    QWidget* window = widget.window();
    if (window->isActiveWindow())
        announce(*window, text);
    else {
        NoticeOnActivation::drop(*window);
        new NoticeOnActivation(*window, text);
    }
}

QuietWhileMaking::QuietWhileMaking()
    : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

QuietWhileMaking::~QuietWhileMaking() {
    QAccessible::installUpdateHandler(previous_);
}

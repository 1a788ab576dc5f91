// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/readable_text.h"

#include "widgets/screen_reader_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace {

// Gives labels and lists the full wording that the screen has no room for or a screen reader would
// miss. describeAsControlledBy stores the controlling widget in this property; the accessibility
// factory recognises a label by it and answers with a ControlledLabel, which reads the property
// back to report the relation. The factory must be installed and the property set before a label's
// old interface is dropped. The fitting functions measure with the font and width of the moment,
// so they must be called again when either changes.
const char* const controllerProperty = "grvControlledBy";

// A label that tells about another control's state.
class ControlledLabel : public QAccessibleWidget {
public:
    explicit ControlledLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The name falls back to the visible text, so a label without an accessible name of its own is
    // still announced.
    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // The QPointer turns null when the controller is destroyed, so the relation then vanishes
        // instead of dangling.
        const auto controller = object()->property(controllerProperty).value<QPointer<QWidget>>();
        if ((match & QAccessible::Controller) && controller) {
            if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(controller))
                found.append({other, QAccessible::Controller});
        }
        return found;
    }
};

// Null for unmarked objects leaves them to the other factories and Qt's own interfaces.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(controllerProperty).isValid())
        return new ControlledLabel(label);
    return nullptr;
}

// An interface Qt made before the widget was marked (a label announces its
// text as it is made) is dropped, so the next one comes from the factory.
void forgetInterface(QObject& object) {
    // The query creates an interface when there is none; with the property already set that is a
    // ControlledLabel, which is kept.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object);
        made && !dynamic_cast<ControlledLabel*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void nameChoiceListByCaption(QComboBox& list, QLabel& caption) {
    // Every choice list is named by its accessible name there.
    installScreenReaderSupport();
    list.setAccessibleName(caption.text().trimmed());
    caption.setBuddy(&list);
}

void describeAsControlledBy(QLabel& label, const QString& description, QWidget& controller) {
    installFactoryOnce();
    label.setProperty(controllerProperty, QVariant::fromValue(QPointer<QWidget>(&controller)));
    forgetInterface(label);
    label.setAccessibleDescription(description);
}

void setFittedText(QLabel& label, const QString& text) {
    // A negative indent means automatic and counts as 0: width 100, margin 2 and indent -1 leave
    // 96 pixels.
    const int room =
        label.contentsRect().width() - 2 * label.margin() - 2 * qMax(0, label.indent());
    const QString shown = label.fontMetrics().elidedText(text, Qt::ElideRight, room);
    label.setText(shown);
    // Clearing the tooltip when the text fits removes one left by an earlier, longer text.
    label.setToolTip(shown == text ? QString() : text);
    label.setAccessibleName(text);
}

void tipCutItems(QListWidget& list, int room) {
    const QFontMetrics metrics(list.font());
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // Text exactly as wide as room gets no tooltip, and an old one is cleared.
        item->setToolTip(metrics.horizontalAdvance(item->text()) > room ? item->text() : QString());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include "services/translations.h"
#include "widgets/button_tabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

namespace {

// A button's or label's text as it is drawn: "&&" is one "&", a lone "&"
// marks the mnemonic and is not drawn.
QString shownText(const QString& text) {
    // "&Save && quit" becomes "Save & quit": each "&" is skipped and the character after it is
    // taken as it is, even when that is another "&". An "&" at the very end has nothing after it
    // and is kept.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Names a widget for a report by its object name, or by its class when it has none, with the
// nearest named parent in front. An unnamed QLabel inside "page" gives "page/QLabel". The search
// stops below the window, so the window's own name never appears.
QString nameOf(const QWidget& widget) {
    QString name = widget.objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget.metaObject()->className());
    for (const QWidget* parent = widget.parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty()) {
            name = parent->objectName() + QLatin1Char('/') + name;
            break;
        }
    }
    return name;
}

// One line of the report: the pixels there are, then the pixels the text needs, as in page/save
// "Save": 40 px for 52.
QString fault(const QWidget& widget, const QString& text, int room, int needed) {
    return QStringLiteral("%1 \"%2\": %3 px for %4")
        .arg(nameOf(widget), text)
        .arg(room)
        .arg(needed);
}

// The width of the widest line in the widget's own font, without mnemonic marks, so a text with
// line breaks is not measured as one long line.
int advance(const QWidget& widget, const QString& text) {
    int widest = 0;
    for (const QString& line : shownText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

// Checks a label's width and height. Wrapped labels are measured word by word and by their height
// at the present width, the others as a whole.
void checkLabel(const QLabel& label, QStringList& faults) {
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    // AutoText leaves the choice to the content, so the same test as Qt's own tells whether tags
    // would be counted as text.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    // The margin lies on both sides, the indent on one. A negative indent, QLabel's default,
    // counts as 0. A contents width of 120 with margin 4 and indent 10 leaves 102.
    const int room =
        label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    if (label.wordWrap()) {
        // Lines break between words only: each word must fit on a line.
        int widest = 0;
        // Splitting rich text at blanks would measure its tags as words, so a wrapped rich label
        // is judged by its height alone.
        if (!rich)
            for (const QString& word :
                 label.text().split(QRegularExpression(QStringLiteral("\\s+"))))
                widest = std::max(widest, advance(label, word));
        if (widest > room)
            faults << fault(label, label.text(), room, widest);
        // Narrow labels wrap into more lines, so a text whose words all fit can still be cut at
        // the bottom.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            faults << fault(label, label.text(), label.height(), needed) + QStringLiteral(" high");
        return;
    }
    // Blanks at the end of a caption take no room on screen.
    const int needed = rich ? label.sizeHint().width() - (label.width() - room)
                            : advance(label, label.text().trimmed());
    // For rich text the size hint includes the frame, margin and indent, so they are taken off
    // before the comparison. With a width of 120, a room of 102 and a hint of 130, needed is 130 -
    // 18 = 112, which is too wide.
    if (needed > room)
        faults << fault(label, label.text(), room, needed);
    if (label.sizeHint().height() > label.height())
        faults << fault(label, label.text(), label.height(), label.sizeHint().height()) +
                      QStringLiteral(" high");
}

// Compares the text with the room the style leaves for it. Each kind of button has its own
// contents rectangle, so the kind must be known before the room can be asked for.
void checkButton(const QAbstractButton& button, QStringList& faults) {
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    int room = 0;
    int needed = advance(button, button.text());
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
        const bool check = qobject_cast<const QCheckBox*>(&button);
        room = button.style()
                   ->subElementRect(check ? QStyle::SE_CheckBoxContents
                                          : QStyle::SE_RadioButtonContents,
                                    &option, &button)
                   .width();
        // The icon shares the line with the text: a text of 50 px beside an icon of 16 px needs 50
        // + 16 + 4 = 70.
        if (!button.icon().isNull())
            needed += button.iconSize().width() + 4;
    } else if (qobject_cast<const QPushButton*>(&button)) {
        room =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
        if (!button.icon().isNull())
            needed += button.iconSize().width() + 4;
    } else {
        // A tool button draws its text inside its frame, beside its icon.
        const int frame =
            button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        room = button.width() - 2 * frame;
        const auto* tool = qobject_cast<const QToolButton*>(&button);
        // Only this style puts the icon on the same line as the text. With the icon above the text
        // or not shown, it takes none of the text's width.
        if (!button.icon().isNull() && tool &&
            tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            needed += button.iconSize().width() + 4;
    }
    if (needed > room)
        faults << fault(button, button.text(), room, needed);
}

// Measures every entry and not just the current one, since a longer entry would be cut as soon as
// it is chosen. The style's edit field leaves out the arrow and the frame.
void checkChoiceList(const QComboBox& list, QStringList& faults) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    for (int i = 0; i < list.count(); ++i) {
        // The style draws the text one pixel in from each side of the field.
        const int needed = list.fontMetrics().horizontalAdvance(list.itemText(i)) + 2;
        if (needed > room)
            faults << fault(list, list.itemText(i), room, needed);
    }
}

// Measures each row that shows against the viewport, which leaves out the frame and a vertical
// scroll bar.
void checkList(const QListWidget& list, QStringList& faults) {
    const int room = list.viewport()->width();
    QStyleOptionViewItem option;
    option.initFrom(&list);
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        if (item->isHidden() || item->text().isEmpty())
            continue;
        const QModelIndex index = list.model()->index(row, 0);
        // The delegate's size hint counts what stands beside the text too, such as a check box or
        // an icon, which the text's width alone would miss.
        const int needed = list.itemDelegateForIndex(index)->sizeHint(option, index).width();
        if (needed > room)
            faults << fault(list, item->text(), room, needed);
    }
}

void checkHeader(const QHeaderView& header, QStringList& faults) {
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text =
            header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        // The margin counts on both sides: a title of 60 px with a margin of 4 needs 68.
        const int needed = header.fontMetrics().horizontalAdvance(text) + 2 * margin;
        // The last section may stretch to what the view has.
        const int room = header.sectionSize(section);
        if (!text.isEmpty() && needed > room)
            faults << fault(header, text, room, needed);
    }
}

void checkField(const QLineEdit& field, QStringList& faults) {
    const QString text = field.placeholderText();
    // The placeholder shows only while the field is empty, so a filled field has nothing to check
    // here.
    if (text.isEmpty() || !field.text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(&field);
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    // Qt leaves two pixels of text margin on each side.
    const int room = contents.width() - 4;
    const int needed = field.fontMetrics().horizontalAdvance(text);
    if (needed > room)
        faults << fault(field, text, room, needed);
}

// The title is measured without its mnemonic mark against the group's width less 8 px: a group 200
// px wide takes a title of up to 192 px.
void checkGroup(const QGroupBox& group, QStringList& faults) {
    if (group.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const int needed = advance(group, group.title());
    const int room = group.width() - 8;
    if (needed > room)
        faults << fault(group, group.title(), room, needed);
}

// The width of widget that its parents show, up to the window: a control that
// reaches out of what holds it is cut there, however well it fits its text.
int shownWidth(const QWidget& widget, const QWidget& window) {
    QRect shown = widget.rect();
    // Each step moves the rectangle into the parent's coordinates and cuts it at the parent's
    // edges. A widget 100 px wide at x = 150 in a parent 200 px wide keeps 50. One that lies
    // wholly outside gives 0.
    for (const QWidget* w = &widget; w != &window && w->parentWidget(); w = w->parentWidget())
        shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    return shown.width();
}

// The first sibling drawn over part of widget, or nullptr: later siblings
// are drawn over earlier ones.
const QWidget* coveredBy(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return nullptr;
    const QObjectList& siblings = parent->children();
    // Starting after the widget's own place leaves out itself and the siblings below it.
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* other = qobject_cast<const QWidget*>(siblings[i]);
        // Both geometries are in the parent's coordinates, so they compare directly. A sibling
        // that is a window of its own does not lie in the parent and is passed over. Touching
        // edges do not count, but a single shared pixel does.
        if (other && other->isVisible() && !other->isWindow() &&
            other->geometry().intersects(widget.geometry()))
            return other;
    }
    return nullptr;
}

// The text that stands for the widget in the checks of clipping and covering. List widgets and
// headers give an empty text, so textsTooWide leaves them out of those two checks.
QString textOf(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* list = qobject_cast<const QComboBox*>(&widget))
        return list->currentText();
    if (auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->placeholderText();
    if (auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    return QString();
}

} // namespace

// Returns one line for each fault found below window, or an empty list when there is none. A
// widget can add several: its text may not fit, a parent may cut it and a sibling may cover it.
QStringList textsTooWide(QWidget& window) {
    // Changes of text or language only queue a new layout. Without handling these events first,
    // the sizes measured would be the old ones.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList faults;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Widgets on a page that is not showing are skipped, which is why throughEveryTab has to
        // bring each page up. Child dialogs are windows of their own and need their own call.
        if (!widget->isVisibleTo(&window) || !widget->isVisible() || widget->isWindow())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(*label, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(*button, faults);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            checkChoiceList(*list, faults);
        else if (auto* rows = qobject_cast<QListWidget*>(widget))
            checkList(*rows, faults);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(*header, faults);
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            checkField(*field, faults);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            checkGroup(*group, faults);
        const QString text = textOf(*widget);
        if (!text.isEmpty()) {
            // Apart from the fit of the text itself: a button 100 px wide that a parent cuts to 50
            // is reported even when its text needs only 40.
            const int shown = shownWidth(*widget, window);
            if (shown < widget->width())
                faults << fault(*widget, text, shown, widget->width()) + QStringLiteral(" shown");
            if (const QWidget* over = coveredBy(*widget))
                faults << QStringLiteral("%1 \"%2\": covered by %3")
                              .arg(nameOf(*widget), text, nameOf(*over));
        }
    }
    return faults;
}

namespace {

// Looks at the window as it stands, then clicks through each visible set of tabs and calls itself
// after each click, so tabs that appear only on an inner page are found too. An outer set of two
// tabs with an inner set of two on its second page gives three looks.
void walkTabs(QWidget& window, const std::function<void()>& look, QSet<ButtonTabs*>& walked) {
    look();
    for (ButtonTabs* tabs : window.findChildren<ButtonTabs*>()) {
        if (!tabs->isVisible() || walked.contains(tabs))
            continue;
        // Noted before the first click: the nested call finds the same tabs again and would
        // otherwise never end.
        walked.insert(tabs);
        // Tab 0 is taken to be the current one at the start and was covered by the look above, so
        // the clicks begin at 1.
        for (int tab = 1; tab < tabs->count(); ++tab) {
            QTest::mouseClick(tabs->tabButton(tab), Qt::LeftButton);
            walkTabs(window, look, walked);
        }
        // Going back to the first tab leaves the page as it was found for the sets of tabs still
        // to come.
        QTest::mouseClick(tabs->tabButton(0), Qt::LeftButton);
    }
}

} // namespace

void throughEveryTab(QWidget& window, const std::function<void()>& look) {
    QSet<ButtonTabs*> walked;
    walkTabs(window, look, walked);
}

// Adds to what earlier calls found, so one TextFit can gather a whole walk through tabs and
// windows. A fault that shows again on another tab, or a size already seen, is kept once.
void TextFit::look(QWidget& window) {
    const QString size = QStringLiteral("%1 %2x%3")
                             .arg(window.objectName().isEmpty()
                                      ? QString::fromLatin1(window.metaObject()->className())
                                      : window.objectName())
                             .arg(window.width())
                             .arg(window.height());
    if (!windowSizes.contains(size))
        windowSizes << size;
    for (const QString& found : textsTooWide(window))
        if (!faults.contains(found))
            faults << found;
}

QStringList fitLanguages() {
    // The empty name comes first and stands for no catalogue. GRV_LANGUAGES must be a string
    // literal with single blanks between the names, since a double blank would add another empty
    // entry.
    return QStringList{QString()} + QStringLiteral(GRV_LANGUAGES).split(QLatin1Char(' '));
}

// The caller owns the result and has to hold it for as long as it measures in that language.
std::unique_ptr<TranslationsInUse> useBuiltTranslations(const QString& language) {
    const QString folder =
        qEnvironmentVariable("GRV_PROGRAM_DIR") + QStringLiteral("/translations");
    auto translations = std::make_unique<TranslationsInUse>(folder, language);
    // A missing catalogue stops the run: otherwise the untranslated texts would be measured and
    // the language would seem to fit.
    if (!language.isEmpty() && !translations->ownInstalled())
        qFatal("the catalogue of %s is not in %s", qPrintable(language), qPrintable(folder));
    return translations;
}

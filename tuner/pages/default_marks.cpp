// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/default_marks.h"

#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include "widgets/screen_reader_support.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The caption the player reads for a control: a check box is its own.
QWidget* captionOf(QWidget& control) {
    if (qobject_cast<QCheckBox*>(&control))
        return &control;
    if (!control.parentWidget())
        return nullptr;
    for (QLabel* label :
         control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control)
            return label;
    }
    return nullptr;
}

int markRoom(const QWidget& caption) {
    return caption.fontMetrics().horizontalAdvance(DefaultMarks::markText()) + 5;
}

} // namespace

DefaultMarks::DefaultMarks(QWidget& form, const SaveView& view)
    : QObject(&form)
    , view_(view) {
    // A page made later brings its controls then.
    view.whenMade(this, [this](int index) { add(index); });
}

void DefaultMarks::add(int index) {
    Row& row = rows_.emplace_back();
    row.index = index;
    row.entry = &optionsCatalogue()[size_t(index)];
    row.control = &view_.control(index);
    follow(row);
}

QString DefaultMarks::markText() {
    return QStringLiteral("\u2022");
}

QString DefaultMarks::describe(const CatalogueEntry& entry, const QStringList& texts) {
    QString description = shownHelp(entry);
    if (holdsOwnValue(entry, texts))
        description += u'\n' + ownValueNote(entry, texts);
    // Names the mark too, which the eye meets unexplained.
    if (differsFromDefault(entry, texts))
        description +=
            u'\n' + markText() + u' ' +
            tr("Differs from the game's default: %1").arg(valueDisplay(entry, defaultTexts(entry)));
    return description;
}

void DefaultMarks::follow(Row& row) {
    QWidget* control = row.control;
    view_.follow(row.index, this, [this, &row] { changed(row); });
    control->installEventFilter(this);
    // A control shown already (a test's bare form) is dressed at once.
    if (control->isVisible())
        refresh(row, Told::Not);
}

void DefaultMarks::changed(Row& row) {
    row.stale = true;
    if (row.control->isVisible())
        refresh(row, Told::IfItsOwn);
}

bool DefaultMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Paint)
        return false;
    for (Row& row : rows_) {
        if (event->type() == QEvent::Show && watched == row.control && row.stale)
            refresh(row, Told::Not);
        if (event->type() == QEvent::Paint && row.marked && watched == row.caption) {
            paintMark(row, event);
            return true;
        }
    }
    return false;
}

void DefaultMarks::dress(Row& row) {
    row.dressed = true;
    row.caption = captionOf(*row.control);
    if (!row.caption)
        return;
    // A label keeps the room for the mark whether it shows or not, so marks
    // coming and going move nothing.
    if (auto* label = qobject_cast<QLabel*>(row.caption))
        label->setIndent(markRoom(*label));
    row.caption->installEventFilter(this);
}

// The caption paints itself first; the mark goes before a label's text, in
// the room it keeps, and after a check box's text, which never fills the row.
// Painted, not a widget: a screen reader would read a hidden mark's name.
void DefaultMarks::paintMark(Row& row, QEvent* paint) {
    QWidget& caption = *row.caption;
    static_cast<QObject&>(caption).event(paint);
    int x = 0;
    if (auto* box = qobject_cast<QCheckBox*>(&caption)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        x = contents.left() + box->fontMetrics().horizontalAdvance(box->text()) + 4;
    }
    QPainter painter(&caption);
    QFont bold = caption.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(caption.palette().color(QPalette::Highlight));
    painter.drawText(QRect(x, 0, markRoom(caption), caption.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, markText());
}

void DefaultMarks::refresh(Row& row, Told told) {
    if (!row.dressed)
        dress(row);
    row.stale = false;
    const QStringList texts = view_.shown(row.index);
    const QString description = describe(*row.entry, texts);
    if (row.control->accessibleDescription() != description) {
        row.control->setAccessibleDescription(description);
        // As paragraphs, which a tooltip wraps to a box of readable width.
        QString tip;
        for (const QString& line : description.split(u'\n'))
            tip += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
        row.control->setToolTip(tip);
        if (row.caption && row.caption != row.control) {
            row.caption->setToolTip(tip);
            // A label without a description of its own would be described
            // by its tooltip, markup and all.
            row.caption->setAccessibleDescription(description);
        }
    }
    const bool marked = differsFromDefault(*row.entry, texts);
    if (marked != row.marked) {
        row.marked = marked;
        row.control->setProperty("differsFromDefault", marked);
        if (row.caption)
            row.caption->update();
        // A screen reader reads a description on arrival only: the player
        // changing the value hears where it now stands.
        if (told == Told::IfItsOwn && row.control->hasFocus())
            announce(*row.control,
                     marked ? tr("Differs from the game's default: %1.")
                                  .arg(valueDisplay(*row.entry, defaultTexts(*row.entry)))
                            : tr("The game's default."));
    }
}

bool DefaultMarks::isMarked(const QWidget& control) {
    return control.property("differsFromDefault").toBool();
}

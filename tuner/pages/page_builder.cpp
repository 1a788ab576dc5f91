// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/page_builder.h"

#include "catalogue/options_catalogue.h"

#include "widgets/etched_line.h"
#include "widgets/number_field.h"
#include "widgets/screen_reader_support.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace pages {

QVBoxLayout* pageLayout(QWidget& page) {
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(3);
    return layout;
}

QWidget* makePage(QWidget* parent, QVBoxLayout** layout) {
    auto* page = new QWidget(parent);
    *layout = pageLayout(*page);
    return page;
}

QGridLayout* addGroup(QVBoxLayout* layout, const QString& caption, QWidget* parent,
                      QLabel** title) {
    // In the form's font, as every label of the form.
    auto* label = new QLabel(caption, parent);
    layout->addWidget(label);
    if (title)
        *title = label;
    layout->addWidget(new EtchedLine(parent));
    // The rows sit in a box named by the caption, which a screen reader
    // speaks when the focus enters it.
    auto* group = new QWidget(parent);
    setSpokenRole(*group, SpokenRole::Group);
    // Captions may carry spaces for looks: " Tools " is spoken as "Tools".
    group->setAccessibleName(caption.trimmed());
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 0, 0, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // The caption column takes the spare width, which lines the controls up at the right.
    grid->setColumnStretch(0, 1);
    layout->addWidget(group);
    return grid;
}

std::vector<QGridLayout*> addCatalogueRows(QVBoxLayout* layout, OptionTab tab, QWidget* parent,
                                           const PlainRows& plain) {
    QStringList groups;
    std::vector<QGridLayout*> grids;
    for (const CatalogueEntry* entry : entriesOn(tab)) {
        if (entry->ownRow)
            continue;
        qsizetype at = groups.indexOf(entry->group);
        if (at < 0) {
            at = groups.size();
            groups.append(entry->group);
            if (entry->group.isEmpty()) {
                auto* grid = new QGridLayout;
                if (plain.verticalSpacing >= 0)
                    grid->setVerticalSpacing(plain.verticalSpacing);
                if (plain.stretchCaptions)
                    grid->setColumnStretch(0, 1);
                layout->addLayout(grid);
                grids.push_back(grid);
            } else {
                grids.push_back(addGroup(layout, shownGroup(*entry), parent));
            }
        }
        addCatalogueRow(grids[size_t(at)], *entry, parent);
    }
    return grids;
}

QWidget* addCatalogueRow(QGridLayout* grid, const CatalogueEntry& entry, QWidget* parent) {
    QWidget* input = createCatalogueControl(entry, parent);
    const int row = grid->rowCount();
    if (entry.kind == ControlKind::Check) {
        grid->addWidget(input, row, 0, 1, 3);
        return input;
    }
    addRow(grid, shownCaption(entry), input, parent,
           entry.captionAbove ? CaptionPlace::Above : CaptionPlace::Beside);
    if (!entry.unit.isEmpty())
        grid->addWidget(new QLabel(shownUnit(entry), parent), row, 2);
    return input;
}

void addRow(QGridLayout* grid, const QString& caption, QWidget* input, QWidget* parent,
            CaptionPlace place) {
    const int row = grid->rowCount();
    // A colon after a blank stays with its word when the caption wraps.
    QString shown = caption;
    shown.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    auto* label = new QLabel(shown, parent);
    // Said as written, whatever blank it is drawn with.
    label->setAccessibleName(caption.trimmed());
    label->setWordWrap(true);
    label->setBuddy(input);
    // Fields keep a fixed width so that long captions get the room.
    if (qobject_cast<NumberField*>(input))
        input->setFixedWidth(72);
    if (input->accessibleName().isEmpty())
        input->setAccessibleName(caption.trimmed());
    if (place == CaptionPlace::Above) {
        grid->addWidget(label, row, 0, 1, 3);
        grid->addWidget(input, row + 1, 0, 1, 3, Qt::AlignLeft);
        return;
    }
    grid->addWidget(label, row, 0);
    // Number fields leave the next column to their unit; others may use it.
    if (qobject_cast<NumberField*>(input))
        grid->addWidget(input, row, 1);
    else
        grid->addWidget(input, row, 1, 1, 2);
}

QLabel* addText(QVBoxLayout* layout, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace pages

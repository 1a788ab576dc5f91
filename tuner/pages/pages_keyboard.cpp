// SPDX-License-Identifier: GPL-3.0-or-later
// Page 4 ("Keyboard") and page 5 ("Misc").

#include "catalogue/options_catalogue.h"
#include "GRVTuner1.h"
#include "pages/link_label.h"
#include "pages/page_builder.h"

#include "widgets/form_helpers.h"
#include "widgets/number_field.h"
#include "widgets/svg_images.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tuner {

// Builds the keyboard page from catalogue entries plus one control of its own, and the misc page
// from plain text. The keymap entry is placed by hand, to share its row with a browse button; the
// tab's other entries come from addCatalogueRows(). Its last grid then receives the arrows row, so
// the Keyboard tab must keep at least one entry not marked ownRow, or back() would read an empty
// vector.
QWidget* frmGRV::buildKeyboardPage() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = pages::makePage(Notebook1, &layout);

    // Should this entry lie on the Keyboard tab, it must be marked ownRow, or addCatalogueRows()
    // would make a second control for it.
    const CatalogueEntry& keymap = requireCatalogueEntry(QStringLiteral("txtKeymap"));
    auto* keymapCaption = new QLabel(keymap.caption, page);
    layout->addWidget(keymapCaption);
    auto* keymapRow = new QHBoxLayout;
    // The cast is unchecked: it holds only while this entry's kind makes createCatalogueControl()
    // return a QLineEdit.
    txtKeymap = static_cast<QLineEdit*>(createCatalogueControl(keymap, page));
    // DefaultMarks finds a control's caption by this buddy link among the direct children of the
    // control's parent, so label and field must both belong to page.
    keymapCaption->setBuddy(txtKeymap);
    SpeedButton12 = makeSpeedButton(QStringLiteral("SpeedButton12"), QString(),
                                    QStringLiteral("Choose the keymap file"),
                                    svgIcon(QStringLiteral(":/tuner/icons/folder.svg")), page);
    SpeedButton12->setToolTip(QStringLiteral("Choose the keymap file"));
    keymapRow->addWidget(txtKeymap);
    keymapRow->addWidget(SpeedButton12);
    layout->addLayout(keymapRow);

    SpeedButton14 =
        makeSpeedButton(QStringLiteral("SpeedButton14"), QStringLiteral("Launch Keymap editor"),
                        QStringLiteral("Launch Keymap editor"), QIcon(), page);
    layout->addWidget(SpeedButton14, 0, Qt::AlignLeft);

    // The arrows join the page's last group; the game's options file has no
    // key for them, so the catalogue does not hold them.
    QGridLayout* other = pages::addCatalogueRows(layout, OptionTab::Keyboard, page).back();
    speArrows = new NumberField(page);
    speArrows->setObjectName(QStringLiteral("speArrows"));
    speArrows->setValue(0);
    // addRow() also fixes the field's width at 72 and, if it has no accessible name yet, names it
    // "Arrows sensitivity :".
    pages::addRow(other, QStringLiteral("Arrows sensitivity : "), speArrows, page);
    // Pushes the reset button to the bottom of the page.
    layout->addStretch();
    layout->addWidget(resetButton({OptionTab::Keyboard}, QStringLiteral("this page"), page), 0,
                      Qt::AlignRight);
    return page;
}

QWidget* frmGRV::buildMiscPage() {
    QVBoxLayout* layout = nullptr;
    QWidget* page = pages::makePage(Notebook1, &layout);
    pages::addText(layout, QStringLiteral("No misc options have not been implemented yet!"), page);
    pages::addText(layout, QStringLiteral("if you have any suggestion, please drop me a line at"),
                   page);
    Label60 = new LinkLabel(QStringLiteral("grvtools@example.org"), page);
    Label60->setObjectName(QStringLiteral("Label60"));
    layout->addWidget(Label60);
    // Keeps the texts together at the top instead of spread over the page's height.
    layout->addStretch();
    return page;
}

} // namespace tuner

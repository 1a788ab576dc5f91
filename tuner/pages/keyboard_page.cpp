// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/keyboard_page.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/options_catalogue.h"
#include "pages/keymap_choice.h"
#include "pages/page_builder.h"

#include "services/handler_gate.h"
#include "services/windows_services.h"
#include "widgets/form_helpers.h"
#include "widgets/number_field.h"
#include "widgets/svg_images.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

// Builds the keyboard page in its constructor and wires it in bind(), a separate step that needs
// the finished controls. The constructor stacks the keymap row, the editor button, the catalogue's
// keyboard rows and the reset button from top to bottom. bind() ties the catalogue controls to
// their values and sends both button clicks through the context's gate. The handlers then work
// through the context's services: one writes the picked file into txtKeymap, the other starts a
// program.
KeyboardPage::KeyboardPage(const PageContext& context, std::function<QString()> gameFolder,
                           QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , gameFolder_(std::move(gameFolder)) {
    QVBoxLayout* layout = pages::pageLayout(*this);

    const CatalogueEntry& keymap = requireCatalogueEntry(QStringLiteral("txtKeymap"));
    auto* keymapCaption = new QLabel(shownCaption(keymap), this);
    layout->addWidget(keymapCaption);
    auto* keymapRow = new QHBoxLayout;
    // The cast is unchecked, so the catalogue entry txtKeymap must keep making a QLineEdit.
    txtKeymap = static_cast<QLineEdit*>(createCatalogueControl(keymap, this));
    keymapCaption->setBuddy(txtKeymap);
    SpeedButton12 =
        makeSpeedButton(QStringLiteral("SpeedButton12"), QString(), tr("Choose the keymap file"),
                        svgIcon(QStringLiteral(":/tuner/icons/folder.svg")), this);
    SpeedButton12->setToolTip(tr("Choose the keymap file"));
    keymapRow->addWidget(txtKeymap);
    keymapRow->addWidget(SpeedButton12);
    layout->addLayout(keymapRow);

    SpeedButton14 = makeSpeedButton(QStringLiteral("SpeedButton14"), tr("Launch Keymap editor"),
                                    tr("Launch Keymap editor"), QIcon(), this);
    layout->addWidget(SpeedButton14, 0, Qt::AlignLeft);

    // The arrows join the page's last group; the game's options file has no
    // key for them, so the catalogue does not hold them.
    QGridLayout* other = pages::addCatalogueRows(layout, OptionTab::Keyboard, this).back();
    speArrows = new NumberField(this);
    speArrows->setObjectName(QStringLiteral("speArrows"));
    speArrows->setValue(0);
    pages::addRow(other, tr("Arrows sensitivity : "), speArrows, this);
    layout->addStretch();
    layout->addWidget(resetButton(context_, {OptionTab::Keyboard}, tr("this page"), this), 0,
                      Qt::AlignRight);
}

void KeyboardPage::bind() {
    CatalogueBinding::of(context_.form).bindTabs(*this, {OptionTab::Keyboard});
    // The lambda captures the page while the context object is the form; the button is the page's
    // child, so its deletion with the page ends the connection.
    connect(SpeedButton12, &QToolButton::clicked, &context_.form,
            context_.gate.wrap([this] { SpeedButton12Click(); }));
    connect(SpeedButton14, &QToolButton::clicked, &context_.form,
            context_.gate.wrap([this] { SpeedButton14Click(); }));
}

void KeyboardPage::chooseKeymap() {
    // Asked for at each click, so the folder is the current one. It both starts the dialog and
    // decides how keymapText writes the file; without a picked file txtKeymap stays as it was.
    const QString folder = gameFolder_();
    if (const auto file =
            context_.services.openFile(&context_.form, tr("Keymaps|*.kmp|All files|*.*"), folder))
        txtKeymap->setText(keymapText(folder, *file));
}

void KeyboardPage::startKeymapEditor() {
    // Linux names are case-sensitive: the binder is installed as GRVBinder.
    context_.services.startProgram(context_.services.programFolder() + QStringLiteral("GRVBinder"),
                                   WindowMode::Normal);
}

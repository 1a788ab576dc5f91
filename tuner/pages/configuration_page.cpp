// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/configuration_page.h"

#include "pages/link_label.h"
#include "pages/page_builder.h"

#include "widgets/form_helpers.h"
#include "widgets/svg_images.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the configuration page from top to bottom: the game folder row, two notices, the tools,
// the about texts and the licence. All the work is in the constructor, which connects no signals;
// controls used later are kept in members and given object names. The widgets are children of the
// page, which deletes them. This text does not go through tr(), so it reads the same in every
// language, and it is decoded as Latin-1, so it must keep to those characters.
const char* const licenceText =
    "GRVTuner, part of the Gravenmoor tools.\n"
    "Copyright (C) 2026 The Gravenmoor tools developers\n\n"
    "This program is free software: you can redistribute it and/or modify it under "
    "the terms of the GNU General Public License as published by the Free Software "
    "Foundation, either version 3 of the License, or (at your option) any later "
    "version.\n\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
    "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
    "PARTICULAR PURPOSE. See the GNU General Public License for more details.\n\n"
    "You should have received a copy of the GNU General Public License along with "
    "this program. If not, see <https://www.gnu.org/licenses/>.\n\n"
    "Keep a copy of your options.ini: the program saves a backup, but you use it at "
    "your own risk. Gravenmoor and its files belong to their owners; this program "
    "only edits the settings files that the game reads.";

} // namespace

ConfigurationPage::ConfigurationPage(QWidget* parent)
    : QWidget(parent) {
    QVBoxLayout* layout = pages::pageLayout(*this);

    auto* folderCaption = new QLabel(tr("Gravenmoor folder :"), this);
    layout->addWidget(folderCaption);
    auto* folderRow = new QHBoxLayout;
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setAccessibleName(tr("Gravenmoor folder :"));
    // A buddy ties the caption to the field for assistive tools as well as for shortcuts; this
    // caption has no shortcut letter.
    folderCaption->setBuddy(txtPath);
    // The button shows only an icon, so the description passed here and the tooltip are the words
    // that tell its purpose.
    SpeedButton1 = makeSpeedButton(QStringLiteral("SpeedButton1"), QString(),
                                   tr("Browse for the Gravenmoor folder"),
                                   svgIcon(QStringLiteral(":/tuner/icons/folder.svg")), this);
    SpeedButton1->setToolTip(tr("Browse"));
    chooseInstallButton = makeSpeedButton(QStringLiteral("chooseInstallButton"), tr("Installs..."),
                                          tr("Choose among the game's installs"), QIcon(), this);
    chooseInstallButton->setToolTip(tr("Choose among the game's installs"));
    folderRow->addWidget(txtPath);
    folderRow->addWidget(SpeedButton1);
    folderRow->addWidget(chooseInstallButton);
    layout->addLayout(folderRow);

    Label54 = new QLabel(tr("Set the correct folder of Gravenmoor."), this);
    Label54->setObjectName(QStringLiteral("Label54"));
    // Works on a copy of the label's own palette, so only the text colour differs from the style.
    QPalette red = Label54->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label54->setPalette(red);
    layout->addWidget(Label54);
    // Starts empty and hidden, and takes no room in the layout until shown. Its text has to be set
    // before it is made visible.
    lblNewOptions = new QLabel(this);
    lblNewOptions->setObjectName(QStringLiteral("lblNewOptions"));
    lblNewOptions->setWordWrap(true);
    lblNewOptions->setVisible(false);
    layout->addWidget(lblNewOptions);

    QGridLayout* tools = pages::addGroup(layout, tr(" Tools "), this);
    SpeedButton2 = makeSpeedButton(QStringLiteral("SpeedButton2"), tr("Backup INI file"),
                                   tr("Backup INI file"), QIcon(), this);
    // Left alignment keeps the button at its own width; without it the button could stretch across
    // the cell.
    tools->addWidget(SpeedButton2, 0, 0, Qt::AlignLeft);

    // The grid returned here is not used: the about texts and links go into the page's layout,
    // below the group's heading.
    pages::addGroup(layout, tr(" About "), this);
    pages::addText(layout, tr("This program is designed to work with 1.19 patch."), this);
    Label22 = new LinkLabel(QStringLiteral("http://grvtools.example.org/"), this);
    Label22->setObjectName(QStringLiteral("Label22"));
    layout->addWidget(Label22);
    auto* mailRow = new QHBoxLayout;
    mailRow->addWidget(new QLabel(tr("You can drop me a line at : "), this));
    Label59 = new LinkLabel(QStringLiteral("grvtools@example.org"), this);
    Label59->setObjectName(QStringLiteral("Label59"));
    mailRow->addWidget(Label59);
    // The stretch takes the spare width, so the address stays next to its caption.
    mailRow->addStretch();
    layout->addLayout(mailRow);
    pages::addText(layout, tr("Suggestions & critiques are welcome!"), this);

    // A plain text widget shows the angle brackets around the licence's address as they are; rich
    // text could take them for a tag.
    auto* licence = new QPlainTextEdit(QString::fromLatin1(licenceText), this);
    licence->setObjectName(QStringLiteral("memLicence"));
    // Must come before the interaction flags: setReadOnly resets them, and the keyboard selection
    // set below would be lost.
    licence->setReadOnly(true);
    // A caret, so that the arrows read it line by line.
    licence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on: the keyboard must not be trapped in a memo.
    licence->setTabChangesFocus(true);
    // The memo has no caption on screen, so a screen reader depends on this name.
    licence->setAccessibleName(tr("Licence"));
    licence->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With a stretch factor of 1, the licence takes the spare height when the window grows, ahead
    // of widgets added with none.
    layout->addWidget(licence, 1);
}

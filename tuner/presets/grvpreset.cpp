// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/grvpreset.h"

#include "catalogue/catalogue_pages.h"

#include "services/windows_services.h"
#include "widgets/form_helpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// The page name a box stands for, which its caption translates.
const char* const pageName = "presetPage";
} // namespace

frmSavePreset::frmSavePreset(WindowsServices& services, Saver saver, QWidget* parent)
    : QDialog(parent)
    , services_(services)
    , saver_(std::move(saver))
    , gate_(services) {
    setObjectName(QStringLiteral("frmSavePreset"));
    setWindowTitle(tr("Save preset"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFormFont(*this, QStringLiteral("Arial"), 13);
    setFixedSize(226, 308);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    // The caption is wider than the window; it wraps rather than lose its end.
    auto* pagesCaption = new QLabel(tr("Save options of the following pages : "), this);
    pagesCaption->setWordWrap(true);
    layout->addWidget(pagesCaption);
    // The check boxes' captions are the page names a preset file stores,
    // shown in the language installed.
    for (const QString& page : videoPageNames()) {
        auto* box = new QCheckBox(
            QCoreApplication::translate("VideoPages", page.toUtf8().constData()), this);
        box->setProperty(pageName, page);
        box->setObjectName(QStringLiteral("chk") + page);
        pages_.append(box);
        layout->addWidget(box);
    }

    auto* nameCaption = new QLabel(tr("Preset name : "), this);
    txtPresetName = new QLineEdit(this);
    txtPresetName->setObjectName(QStringLiteral("txtPresetName"));
    txtPresetName->setAccessibleName(tr("Preset name :"));
    nameCaption->setBuddy(txtPresetName);
    layout->addSpacing(4);
    layout->addWidget(nameCaption);
    layout->addWidget(txtPresetName);

    auto* notesCaption = new QLabel(tr("Author / notes : "), this);
    memNotes = new QPlainTextEdit(this);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    // Tab moves on: the keyboard must not be trapped in a memo.
    memNotes->setTabChangesFocus(true);
    memNotes->setAccessibleName(tr("Author / notes :"));
    notesCaption->setBuddy(memNotes);
    layout->addWidget(notesCaption);
    layout->addWidget(memNotes, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SaveButton = new QPushButton(tr("Save"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    // Enter in the name field saves; Escape cancels, as QDialog has it.
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    connect(SaveButton, &QPushButton::clicked, this, gate_.wrap([this] { SaveButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, gate_.wrap([this] { CancelButtonClick(); }));

    centreOnScreen(*this);
}

void frmSavePreset::reset() {
    for (QCheckBox* box : pages_)
        box->setChecked(true);
    txtPresetName->clear();
    memNotes->clear();
    txtPresetName->setFocus();
}

QStringList frmSavePreset::checkedPages() const {
    QStringList pages;
    for (const QCheckBox* box : pages_) {
        if (box->isChecked())
            pages.append(box->property(pageName).toString());
    }
    return pages;
}

// "  Fast   machine " gives "Fast machine", and a name of blanks alone gives an empty text, which
// SaveButtonClick refuses.
QString frmSavePreset::presetName() const {
    return txtPresetName->text().simplified();
}

QStringList frmSavePreset::noteLines() const {
    QString notes = memNotes->toPlainText();
    // Trailing empty lines would only be stored as empty notes.
    while (notes.endsWith(u'\n'))
        notes.chop(1);
    // Splitting an empty text would give a list of one empty line, so a memo left blank has to
    // return early to store no notes at all.
    if (notes.isEmpty())
        return {};
    // The pair \r\n stands first so that it counts as one break: "a\r\nb" gives two lines, not
    // three. Empty lines between others are kept as notes of their own.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n|\u2029|\u2028"));
    return notes.split(lineEnd);
}

void frmSavePreset::SaveButtonClick() {
    const QString name = presetName();
    if (name.isEmpty()) {
        services_.showMessage(this, tr("Enter a preset name."));
        return;
    }
    // Any language: the file is written as UTF-8 when Windows-1252 cannot hold them.
    const QStringList notes = noteLines();
    const QStringList pages = checkedPages();
    if (pages.isEmpty()) {
        services_.showMessage(this, tr("Check the pages whose options to save."));
        return;
    }
    if (saver_(this, name, pages, notes))
        accept();
}

void frmSavePreset::CancelButtonClick() {
    reject();
}

// open() returns before the player has answered, so the window must outlive this call and its
// outcome has to be taken from the dialog's signals.
void showPresetWindowModally(frmSavePreset& window) {
    window.open();
}

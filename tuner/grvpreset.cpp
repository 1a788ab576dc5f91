/*
 * Builds the preset window entirely in its constructor: a column of page boxes, a name line, a
 * notes memo and a row of buttons. The window is the parent of the controls, so they are deleted
 * with it.
 */
#include "grvpreset.h"

#include "form_helpers.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmSavePreset::frmSavePreset(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmSavePreset"));
    setWindowTitle(QStringLiteral("Save preset"));
    // CustomizeWindowHint switches the default title bar hints off, so the title, the system menu
    // and the close button must each be named.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFormFont(*this, QStringLiteral("Arial"), 13);
    setFixedSize(226, 308);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Save options of the following pages : "), this));
    for (const char* page : {"General", "Engine", "Lighting", "Caches", "Other"})
        layout->addWidget(new QCheckBox(QString::fromLatin1(page), this));

    auto* nameCaption = new QLabel(QStringLiteral("Preset name : "), this);
    auto* name = new QLineEdit(this);
    name->setAccessibleName(QStringLiteral("Preset name :"));
    // The captions have no shortcut letter; the buddy still ties each one to its field.
    nameCaption->setBuddy(name);
    layout->addWidget(nameCaption);
    layout->addWidget(name);

    auto* notesCaption = new QLabel(QStringLiteral("Author / notes : "), this);
    auto* notes = new QPlainTextEdit(this);
    // Tab moves on: the keyboard must not be trapped in a memo.
    notes->setTabChangesFocus(true);
    notes->setAccessibleName(QStringLiteral("Author / notes :"));
    notesCaption->setBuddy(notes);
    layout->addWidget(notesCaption);
    // Stretch 1 gives the memo the height the other rows leave over in the fixed window.
    layout->addWidget(notes, 1);

    // Made without a parent; addLayout below hands it to the column. The stretch ahead of the
    // buttons pushes them to the right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("Save"), this));
    buttons->addWidget(new QPushButton(QStringLiteral("Cancel"), this));
    layout->addLayout(buttons);

    centreOnScreen(*this);
}

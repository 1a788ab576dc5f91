// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Qt's file dialogs store their history and sizes through QSettings in the
// user's config folder (QtProject.conf). Pointed at a folder that cannot
// exist, those settings read as empty and every write is dropped, so they stay
// in memory; the programs keep no settings of their own through QSettings.
void keepDialogStateInMemory() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString desktopOrHome() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// Moves the dialog's own rows down by one and puts the prompt in the first.
void showPromptAbove(QFileDialog& dialog, const QString& prompt) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> placed;
    const int columns = grid->columnCount();
    while (grid->count() > 0) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.append(p);
    }
    auto* label = new QLabel(prompt, &dialog);
    label->setObjectName(QStringLiteral("promptLabel"));
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, columns);
    for (const Placed& p : placed)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
    dialog.setAccessibleDescription(prompt);
}

// Runs the dialog modally; it lives on the heap, so an owner that goes away
// while it is open takes it along without freeing anything on the stack.
std::optional<QString> chosenIn(QPointer<QFileDialog> dialog) {
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    if (!accepted || chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

} // namespace

std::optional<QString> pickFolder(QWidget* owner, const QString& prompt,
                                  const QString& initialFolder) {
    keepDialogStateInMemory();
    QPointer<QFileDialog> dialog = new QFileDialog(owner);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowTitle(QCoreApplication::applicationName());
    dialog->setFilter(dialog->filter() | QDir::Hidden);
    dialog->setDirectory(QFileInfo(initialFolder).isDir() ? initialFolder : desktopOrHome());
    showPromptAbove(*dialog, prompt);
    return chosenIn(dialog);
}

std::optional<QString> pickFile(QWidget* owner, const QString& qtFilter,
                                const QString& initialFolder) {
    keepDialogStateInMemory();
    QPointer<QFileDialog> dialog = new QFileDialog(owner, QString(), initialFolder, qtFilter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosenIn(dialog);
}

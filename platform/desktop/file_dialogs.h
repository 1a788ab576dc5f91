// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

class QWidget;

// Qt's own (non-native) file dialogs, as the programs show them. Neither
// leaves a file behind: what Qt's dialogs would remember between runs (in
// QtProject.conf, or a desktop's list of recent files) stays in memory.

// The folder picker: the prompt above the folder tree, folders only, hidden
// ones too (a Wine prefix is most often below ~/.wine), starting in
// initialFolder when that is a folder, else in the desktop folder when there
// is one, else in the home folder, with no name filled in. Empty when the
// user cancels.
std::optional<QString> pickFolder(QWidget* owner, const QString& prompt,
                                  const QString& initialFolder = QString());

// The file-open dialog with a filter in Qt's form, starting in initialFolder.
// Empty when the user cancels.
std::optional<QString> pickFile(QWidget* owner, const QString& qtFilter,
                                const QString& initialFolder);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/options_file.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QSet>
#include <QString>

// The options.ini the window edits, apart from the window: whether the
// options shown are a file's, where this session saved and which files it
// backed up, and options.ini's bytes as the window last loaded or saved
// them, to tell when another program changed the file since. Qt Core only:
// reading the options into the window and writing them out is the window's.
class OptionsDocument {
public:
    // folder's options.ini, as loads and saves name it.
    static QString pathIn(const QString& folder);

    // Loads folder's options.ini through load (loadOptions into the window),
    // which says whether there was a file. Its bytes are taken first: a
    // change made during the load is asked about at the next save.
    bool load(const QString& folder, const std::function<bool()>& load);
    // Whether the options shown are those of a file a load read.
    bool holdsFile() const { return loaded_; }

    // Why a save into folder must not go ahead, or none: it would replace an
    // options.ini never loaded, nor written by this session, with options
    // that are not its own.
    std::optional<QString> refusal(const QString& folder) const;
    // Whether folder's options.ini is no longer what the window last loaded
    // or saved there.
    bool changedOnDisk(const QString& folder) const;
    // The file a save replaces is backed up by this session's first save
    // into it only.
    Backup backupFor(const QString& folder) const;
    // folder's options.ini holds bytes now, written by a save of the window
    // or found to hold its options already.
    void saved(const QString& folder, const std::optional<QByteArray>& bytes, bool wrote);

    // options.ini as the window last loaded or saved it (none: no file).
    const QString& knownPath() const { return knownPath_; }
    const std::optional<QByteArray>& knownBytes() const { return knownBytes_; }
    // The known file was replaced by one the window did not write (a try in
    // the game put the old one back): what it holds now.
    void knowBytes(const std::optional<QByteArray>& bytes) { knownBytes_ = bytes; }

private:
    bool loaded_ = false;
    QString savedInto_;
    QSet<QString> backedUp_;
    QString knownPath_;
    std::optional<QByteArray> knownBytes_;
};

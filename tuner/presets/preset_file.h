// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

struct CatalogueEntry;
class SaveView;

// A graphics preset: a name, the video pages it covers, the author's notes and
// the options of those pages as the texts a save writes to options.ini.
//
// As a .vpre file it is a profile file (Windows-1252, CRLF) that reads like a
// piece of options.ini:
//   [Preset]
//   Name=Fast machine
//   Pages=General,Engine
//   Notes1=first line of the notes
//   [Game]
//   Game Rasterizer=2
//   ...
struct Preset {
    QString name;
    QString path; // the .vpre file; empty for a built-in preset
    QStringList pages;
    QStringList notes; // one text per line

    bool builtIn() const { return path.isEmpty(); }
    void setValue(const QString& section, const QString& key, const QString& text);
    // The text stored under section and key (letter case ignored), if any.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // The texts of every written key of entry, when the preset holds them all.
    std::optional<QStringList> texts(const CatalogueEntry& entry) const;

private:
    QHash<QString, QString> values_;
};

// The catalogue positions of the saved options of the named pages, in order.
std::vector<int> presetEntries(const QStringList& pages);

// A preset of the controls' values on the named pages.
Preset presetFromControls(const SaveView& view, const QString& name, const QStringList& pages,
                          const QStringList& notes);

// Reading never fails: anything unreadable, missing or out of shape reads as
// absent, so junk gives a preset without name, notes or values. A preset
// without Pages covers every video page.
QString readPresetName(const QString& path);
Preset readPreset(const QString& path);

// Why the file cannot be read as a preset ("permission denied", "the file is
// empty"), or nothing when it can. Never blocks: a FIFO or device is refused.
std::optional<QString> presetReadProblem(const QString& path);
// True when the preset holds an option of its pages that a Load would take.
bool holdsOptions(const Preset& preset);
// The file's text as a mail program should show it: decoded by its
// byte-order mark, else as Windows-1252.
QString presetFileText(const QByteArray& bytes);

// Writes preset as a new file that replaces path at once; the old content is
// never edited, so nothing of an earlier preset of that name survives. A name
// or notes that Windows-1252 cannot hold make it UTF-8 with a byte-order
// mark, which every reader of presets takes. Throws
// AppError("Unable to write to <path>"), leaving path as it was.
void writePreset(const QString& path, const Preset& preset);

// A file name made of the preset name: letters, digits, blanks, "-" and "_"
// kept, every other character replaced by "_", with the extension .vpre.
QString presetFileName(const QString& name);

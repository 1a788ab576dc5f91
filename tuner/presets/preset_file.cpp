// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/preset_file.h"

#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "profile/windows1252.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <unistd.h>

namespace {

const QString presetSection = QStringLiteral("Preset");
// A memo's worth; a file with more lines is not a preset anybody wrote.
constexpr int maxNoteLines = 50;
// Well below the 255 bytes a file name may take, letters of two bytes and all.
constexpr int maxFileStem = 100;

// The line feed keeps the two parts apart, so section "ab" with key "c" and section "a" with key
// "bc" stay different. Lower case makes lookups ignore case: ("Video", "Depth") becomes
// "video\ndepth".
QString folded(const QString& section, const QString& key) {
    return section.toLower() + u'\n' + key.toLower();
}

// Gives the lower-case names of the keys the section really has, so that a missing key can be told
// from one whose text is empty.
QSet<QString> foldedKeys(ProfileFile& file, const QString& section) {
    QSet<QString> keys;
    for (const QString& key : file.ReadSection(section))
        keys.insert(key.toLower());
    return keys;
}

// The known page names among a Pages= text, in the pages' own order.
QStringList knownPages(const QString& text) {
    QStringList listed;
    for (const QString& part : text.split(u','))
        listed.append(part.trimmed());
    // Walking the known names rather than the listed ones drops unknown and repeated names and
    // gives the catalogue's spelling, which presetEntries compares exactly.
    QStringList pages;
    for (const QString& page : videoPageNames()) {
        if (listed.contains(page, Qt::CaseInsensitive))
            pages.append(page);
    }
    return pages;
}

} // namespace

// Setting the same section and key again, in whatever case, replaces the earlier text.
void Preset::setValue(const QString& section, const QString& key, const QString& text) {
    values_.insert(folded(section, key), text);
}

// An empty optional means the preset says nothing about the key; an empty string is a stored
// value.
std::optional<QString> Preset::value(const QString& section, const QString& key) const {
    const auto found = values_.constFind(folded(section, key));
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}

// All or nothing: an entry written under three keys, of which the preset holds two, gives no texts
// at all. The texts come in the order of writtenKeys.
std::optional<QStringList> Preset::texts(const CatalogueEntry& entry) const {
    QStringList texts;
    for (const QString& key : writtenKeys(entry)) {
        const std::optional<QString> text = value(entry.writeSection, key);
        if (!text)
            return std::nullopt;
        texts.append(*text);
    }
    return texts;
}

// Gives ascending indexes into optionsCatalogue(), not copies, because SaveView is also asked by
// index. Entries that are not saved, or belong to no video page, are left out even if every page
// is named.
std::vector<int> presetEntries(const QStringList& pages) {
    std::vector<int> entries;
    const auto& catalogue = optionsCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const VideoPage* page = videoPageOf(catalogue[i]);
        if (catalogue[i].saved && page && pages.contains(page->name))
            entries.push_back(int(i));
    }
    return entries;
}

Preset presetFromControls(const SaveView& view, const QString& name, const QStringList& pages,
                          const QStringList& notes) {
    Preset preset;
    preset.name = name;
    preset.pages = pages;
    preset.notes = notes;
    for (int index : presetEntries(pages)) {
        const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
        const QStringList keys = writtenKeys(entry);
        const QStringList texts = view.texts(index);
        // Keys and texts are paired by position. Should the view give fewer texts than there are
        // keys, value(k) supplies an empty string instead of reading past the end.
        for (qsizetype k = 0; k < keys.size(); ++k)
            preset.setValue(entry.writeSection, keys[k], texts.value(k));
    }
    return preset;
}

QString readPresetName(const QString& path) {
    ProfileFile file(path);
    return file.ReadString(presetSection, QStringLiteral("Name"), QString());
}

// Values are read only for the entries of the preset's pages, so the pages must be settled before
// the options.
Preset readPreset(const QString& path) {
    ProfileFile file(path);
    Preset preset;
    preset.path = path;
    preset.name = file.ReadString(presetSection, QStringLiteral("Name"), QString());

    // The key's presence decides, not its text: without a Pages key the preset covers every video
    // page, while an empty Pages= covers none and so loads no values.
    const QSet<QString> header = foldedKeys(file, presetSection);
    preset.pages = header.contains(QStringLiteral("pages"))
                       ? knownPages(file.ReadString(presetSection, QStringLiteral("Pages"), {}))
                       : videoPageNames();
    // Notes are numbered from 1 and end at the first gap: with Notes1, Notes2 and Notes4 present,
    // two are read.
    for (int line = 1; line <= maxNoteLines; ++line) {
        const QString key = QStringLiteral("Notes%1").arg(line);
        if (!header.contains(key.toLower()))
            break;
        preset.notes.append(file.ReadString(presetSection, key, QString()));
    }

    // Key names by lower-case section, gathered once per section since many entries can share one.
    // Without this check an absent key would be stored as an empty text, and the preset would seem
    // to set it.
    QHash<QString, QSet<QString>> present;
    for (int index : presetEntries(preset.pages)) {
        const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
        const QString section = entry.writeSection.toLower();
        if (!present.contains(section))
            present.insert(section, foldedKeys(file, entry.writeSection));
        for (const QString& key : writtenKeys(entry)) {
            if (present[section].contains(key.toLower()))
                preset.setValue(entry.writeSection, key,
                                file.ReadString(entry.writeSection, key, QString()));
        }
    }
    return preset;
}

// An empty optional means no problem was found; otherwise the text is the reason to show. Only the
// start of the file is looked at, and whether it holds any options is left to holdsOptions.
std::optional<QString> presetReadProblem(const QString& path) {
    const auto systemReason = [](int error) {
        QString reason = QString::fromLocal8Bit(std::strerror(error));
        if (!reason.isEmpty())
            reason[0] = reason[0].toLower();
        return reason;
    };
    // Opened only when it is a regular file: a named pipe would block the read.
    qint64 size = 0;
    // Cleared so that an error left by an earlier call is not reported as the reason; if it is
    // still zero after a failure, ENOENT stands in.
    errno = 0;
    const int fd = openRegularFile(nativeFileName(path), &size);
    if (fd < 0) {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile())
            return QCoreApplication::translate("PresetFile", "it is not a regular file");
        return systemReason(errno != 0 ? errno : ENOENT);
    }
    std::optional<QString> problem;
    char head[4096];
    qint64 got = 0;
    if (size == 0)
        problem = QCoreApplication::translate("PresetFile", "the file is empty");
    else if ((got = ::read(fd, head, sizeof head)) < 0)
        problem = systemReason(errno);
    else {
        const QByteArray start(head, got);
        // Text of a byte-order mark of UTF-16 holds zero bytes; other text never does.
        if (!start.startsWith("\xff\xfe") && start.contains('\0'))
            problem = QCoreApplication::translate("PresetFile", "it is not a text file");
    }
    ::close(fd);
    return problem;
}

// One entry is enough, provided all its keys are present and the catalogue accepts their texts.
bool holdsOptions(const Preset& preset) {
    for (int index : presetEntries(preset.pages)) {
        const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
        const std::optional<QStringList> texts = preset.texts(entry);
        if (texts && acceptsTexts(entry, *texts))
            return true;
    }
    return false;
}

// The byte-order mark chooses the decoding and is dropped from the result. Bytes without a mark
// are taken as Windows-1252.
QString presetFileText(const QByteArray& bytes) {
    if (bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes.mid(3));
    // Two bytes make one UTF-16 unit, so the length is halved after the mark: 12 bytes give 5
    // units, and an odd last byte is ignored.
    if (bytes.startsWith("\xff\xfe"))
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                  (bytes.size() - 2) / 2);
    return decodeWindows1252(bytes);
}

// Throws AppError naming path when either the temporary file or the copy fails; the temporary file
// is removed in both cases.
void writePreset(const QString& path, const Preset& preset) {
    const QFileInfo target(path);
    // Hidden and without the .vpre mask: never listed, even if left behind.
    const QString temporary =
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
    // A leftover of an interrupted save must not mix its keys into the new preset.
    QFile::remove(temporary);
    try {
        // The new file is complete before it takes the preset's name, so its
        // writes reach the disk together, as one synced replace.
        const bool western =
            windows1252CanHold(preset.name) && windows1252CanHold(preset.notes.join(u'\n'));
        // One encoding serves the whole file, so a single character outside Windows-1252 in the
        // name or notes turns all of it to UTF-8.
        ProfileFile file(temporary, western ? ProfileEncoding::Windows1252 : ProfileEncoding::Utf8);
        file.gatherWrites();
        file.WriteString(presetSection, QStringLiteral("Name"), preset.name);
        file.WriteString(presetSection, QStringLiteral("Pages"), preset.pages.join(u','));
        for (qsizetype line = 0; line < preset.notes.size(); ++line)
            file.WriteString(presetSection, QStringLiteral("Notes%1").arg(line + 1),
                             preset.notes[line]);
        // The whole catalogue is walked, not just preset.pages: what is written depends on the
        // values the preset holds, and keys without one are left out.
        for (const CatalogueEntry& entry : optionsCatalogue()) {
            for (const QString& key : writtenKeys(entry)) {
                if (const std::optional<QString> text = preset.value(entry.writeSection, key))
                    file.WriteString(entry.writeSection, key, *text);
            }
        }
        file.commitWrites();
    } catch (const AppError&) {
        QFile::remove(temporary);
        // Thrown anew so that the error names the preset's path, not the temporary file's.
        throw AppError::unableToWrite(path);
    }
    // Copied over rather than renamed, so a preset replaced keeps its mode,
    // group, attributes and link, as every replace does.
    const bool copied = copyFileContents(temporary, path);
    QFile::remove(temporary);
    if (!copied)
        throw AppError::unableToWrite(path);
    // The rename itself must survive a power cut; the content already does.
    syncFile(path);
}

// Characters other than letters, digits, blanks, hyphens and underscores become underscores, so
// path separators cannot get in: "Fast/Low" gives "Fast_Low.vpre". Different names can therefore
// share a file name, as "Fast:Low" does here.
QString presetFileName(const QString& name) {
    QString stem;
    for (const QChar c : name.left(maxFileStem)) {
        const bool kept = c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_';
        stem.append(kept ? c : u'_');
    }
    return stem + QStringLiteral(".vpre");
}

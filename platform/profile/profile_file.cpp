// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_file.h"

#include "file_identity.h"
#include "profile_text.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_integer.h"

#include <QFile>
#include <QList>

#include <optional>

#include <cerrno>

namespace {

// One outer pair of matching quotes is taken off; nothing else is unquoted.
QString unquoted(const QString& v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

struct ProfileFile::State {
    // A write as it was asked for; no value: a DeleteKey.
    struct Edit {
        QString section;
        QString key;
        std::optional<QString> value;
    };

    QString path;
    QByteArray nativePath;
    ProfileEncoding unmarked;
    ProfileText text;
    FileIdentity parsed;
    bool loaded = false;
    // The file is there but could not be read: writing would lose its content.
    bool unreadable = false;
    int parses = 0;
    // While gathering: the writes gathered, and whether they changed the file.
    std::optional<QList<Edit>> gathered;
    bool changed = false;

    // Brings the held lines up to date with the file on disk.
    void refresh() {
        int error = 0;
        const FileIdentity now = fileIdentity(nativePath, &error);
        if (loaded && !unreadable && now == parsed)
            return;
        loaded = true;
        parsed = now;
        // A missing file is simply empty; anything else in the way is not.
        unreadable = !now.exists && error != ENOENT && error != ENOTDIR;
        text = ProfileText::newFile(unmarked);
        if (now.exists) {
            QByteArray content;
            unreadable = !readFileWithIdentity(nativePath, content, parsed);
            if (!unreadable) {
                text = ProfileText::parse(content, unmarked);
                ++parses;
            }
        }
        // Writes gathered on a file changed since apply to the file as it is
        // now; on one that cannot be read they stay pending, and the commit fails.
        if (gathered && !unreadable) {
            changed = false;
            for (const Edit& edit : *gathered)
                changed |= apply(text, edit);
        }
    }

    static bool apply(ProfileText& lines, const Edit& edit) {
        return edit.value ? lines.setValue(edit.section, edit.key, *edit.value)
                          : lines.removeKey(edit.section, edit.key);
    }

    // One write: on disk before it returns, or gathered.
    void write(Edit edit) {
        refresh();
        if (edit.value && unreadable)
            throw AppError::unableToWrite(path);
        if (gathered) {
            changed |= apply(text, edit);
            gathered->append(std::move(edit));
            return;
        }
        // An edited copy, so that a refused write leaves the held lines as they were.
        ProfileText edited = text;
        if (apply(edited, edit))
            store(std::move(edited), false);
    }

    // Puts the lines on disk; they are kept only once there.
    void store(ProfileText lines, bool durable) {
        if (!replaceFileContents(path, lines.bytes(), durable))
            throw AppError::unableToWrite(path);
        text = std::move(lines);
        parsed = fileIdentity(nativePath);
        loaded = parsed.exists;
    }

    // Ends the gathering; false when there was nothing to write.
    bool commit(bool durable) {
        if (!gathered)
            return false;
        refresh();
        const bool pending = changed;
        gathered.reset();
        changed = false;
        if (!pending)
            return false;
        // Should the commit fail, the held lines hold the dropped writes: the
        // next call reads the file again. One that became unreadable cannot
        // take the writes gathered for it.
        loaded = false;
        if (unreadable)
            throw AppError::unableToWrite(path);
        store(std::move(text), durable);
        return true;
    }
};

ProfileFile::ProfileFile(const QString& path, ProfileEncoding unmarked)
    : state_(std::make_unique<State>()) {
    state_->path = path;
    state_->nativePath = nativeFileName(path);
    state_->unmarked = unmarked;
    state_->text = ProfileText::newFile(unmarked);
}

ProfileFile::~ProfileFile() = default;

const QString& ProfileFile::path() const {
    return state_->path;
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) {
    state_->refresh();
    const std::optional<QString> raw = state_->text.rawValue(section, key);
    return raw ? unquoted(*raw) : defaultValue;
}

int ProfileFile::ReadInteger(const QString& section, const QString& key, int defaultValue) {
    return parseProfileInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A line break would end the line early and smuggle in lines of its own.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        throw AppError::unableToWrite(state_->path);
    state_->write({section, key, value});
}

bool ProfileFile::canHold(QStringView text) {
    state_->refresh();
    return state_->text.canHold(text);
}

void ProfileFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

QStringList ProfileFile::ReadSections() {
    state_->refresh();
    return state_->text.sectionNames();
}

QStringList ProfileFile::ReadSection(const QString& section) {
    state_->refresh();
    return state_->text.keyNames(section);
}

QList<std::pair<QString, QString>> ProfileFile::ReadSectionValues(const QString& section) {
    state_->refresh();
    QList<std::pair<QString, QString>> pairs = state_->text.keyValues(section);
    for (auto& pair : pairs)
        pair.second = unquoted(pair.second);
    return pairs;
}

void ProfileFile::DeleteKey(const QString& section, const QString& key) {
    state_->write({section, key, std::nullopt});
}

void ProfileFile::UpdateFile() {
    if (!state_->commit(true) && !syncFile(state_->path))
        throw AppError::unableToWrite(state_->path);
}

void ProfileFile::gatherWrites() {
    if (!state_->gathered)
        state_->gathered.emplace();
}

void ProfileFile::commitWrites() {
    state_->commit(false);
}

void ProfileFile::dropWrites() {
    if (!state_->gathered)
        return;
    state_->gathered.reset();
    state_->changed = false;
    // The held lines hold the dropped writes: the next call reads the file again.
    state_->loaded = false;
}

QByteArray ProfileFile::contents() {
    state_->refresh();
    return state_->text.bytes();
}

void ProfileFile::replaceContents(const QByteArray& content) {
    state_->refresh();
    // What cannot be read is not replaced: its bytes would be lost.
    if (state_->gathered || state_->unreadable)
        throw AppError::unableToWrite(state_->path);
    if (state_->text.bytes() == content)
        return;
    state_->store(ProfileText::parse(content, state_->unmarked), true);
}

int ProfileFile::parseCount() const {
    return state_->parses;
}

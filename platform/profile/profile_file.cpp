#include "profile_file.h"

#include "app_error.h"
#include "atomic_file.h"
#include "profile_integer.h"
#include "profile_text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What tells one version of a file from another without reading it.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Identity of(const struct stat& st) {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const Identity& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

Identity identityOf(const QByteArray& path, int* error = nullptr) {
    struct stat st {};
    if (stat(path.constData(), &st) == 0)
        return Identity::of(st);
    if (error)
        *error = errno;
    return {};
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

struct ProfileFile::State {
    QString path;
    QByteArray nativePath;
    ProfileEncoding unmarked;
    ProfileText text;
    Identity parsed;
    bool loaded = false;
    // The file is there but could not be read: writing would lose its content.
    bool unreadable = false;
    int parses = 0;

    // Brings the held lines up to date with the file on disk.
    void refresh() {
        int error = 0;
        const Identity now = identityOf(nativePath, &error);
        if (loaded && !unreadable && now == parsed)
            return;
        loaded = true;
        parsed = now;
        unreadable = false;
        text = ProfileText::newFile(unmarked);
        if (!now.exists) {
            // A missing file is simply empty; anything else in the way is not.
            unreadable = error != ENOENT && error != ENOTDIR;
            return;
        }
        QByteArray content;
        struct stat st {};
        if (!readRegularFile(nativePath, content, st)) {
            unreadable = true;
            return;
        }
        parsed = Identity::of(st);
        text = ProfileText::parse(content, unmarked);
        ++parses;
    }

    // Writes an edited copy of the lines; they are kept only once on disk.
    void write(ProfileText edited) {
        if (!replaceFileContents(path, edited.bytes()))
            throw AppError::unableToWrite(path);
        text = std::move(edited);
        parsed = identityOf(nativePath);
        loaded = parsed.exists;
    }
};

ProfileFile::ProfileFile(const QString& path, ProfileEncoding unmarked)
    : state_(std::make_unique<State>()) {
    state_->path = path;
    state_->nativePath = QFile::encodeName(path);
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
    if (!raw)
        return defaultValue;
    // One outer pair of matching quotes is taken off; nothing else is unquoted.
    const QString& v = *raw;
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

int ProfileFile::ReadInteger(const QString& section, const QString& key, int defaultValue) {
    return parseProfileInteger(ReadString(section, key, QString())).value_or(defaultValue);
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A line break would end the line early and smuggle in lines of its own.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        throw AppError::unableToWrite(state_->path);
    state_->refresh();
    if (state_->unreadable)
        throw AppError::unableToWrite(state_->path);
    ProfileText edited = state_->text;
    if (edited.setValue(section, key, value))
        state_->write(std::move(edited));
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

void ProfileFile::DeleteKey(const QString& section, const QString& key) {
    state_->refresh();
    ProfileText edited = state_->text;
    if (!edited.removeKey(section, key))
        return;
    state_->write(std::move(edited));
}

void ProfileFile::UpdateFile() {
    if (!syncFile(state_->path))
        throw AppError::unableToWrite(state_->path);
}

int ProfileFile::parseCount() const {
    return state_->parses;
}

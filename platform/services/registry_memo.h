// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>

// What the finder learned from each Wine registry file it read (the value it
// asked for, or that there is none), kept between runs in
// $XDG_CACHE_HOME/gravenmoor-tools/registry-files, so that a start where no
// registry file changed asks the file system for each file's identity only.
//
// A file is known by what identifies its content on disk: device, inode,
// size, and the modification and status-change times to the nanosecond (the
// status-change time, which no program can set, tells apart a file that a
// reused inode, the same size and a copied modification time would
// confuse). The cache is one file, versioned and checksummed, written
// through the atomic replace; one that is unreadable, foreign, damaged or
// larger than its bound is ignored as if there were none, and rebuilt; one
// that cannot be written costs nothing but speed. It holds the files of the
// last runs, the ones used last first, maxEntries at most.
class RegistryMemo {
public:
    static constexpr qsizetype maxEntries = 4096;
    static constexpr qsizetype maxFileSize = 1024 * 1024;

    // The memo of this process, read from the cache at first use (and again
    // when XDG_CACHE_HOME names another folder).
    static RegistryMemo& shared();

    // What readWineRegistryFile gives of the file for these keys and value
    // name, from the memo when the file is the one it holds; tooLarge tells
    // whether it was passed over for its size.
    std::optional<QString> read(const QString& path, const QStringList& keyPaths,
                                const QString& valueName, bool* tooLarge = nullptr);

    // Writes the cache when anything was learned since it was read.
    void save();

    // The cache file of the current XDG_CACHE_HOME.
    static QString cachePath();

    // Test seam: forgets what this process learned, so that the next use
    // reads the cache file again.
    static void forget();

    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;  // nanoseconds
        bool operator==(const Identity&) const = default;
    };
    struct Key {
        Identity file;
        QString query;
        bool operator==(const Key&) const = default;
    };

private:
    explicit RegistryMemo(const QString& path);
    void load();

    struct Entry {
        std::optional<QString> value;
        quint64 used = 0; // order of last use: higher is later
    };
    QString path_;
    QHash<Key, Entry> entries_;
    quint64 clock_ = 0;
    bool dirty_ = false;
};

size_t qHash(const RegistryMemo::Key& key, size_t seed = 0) noexcept;

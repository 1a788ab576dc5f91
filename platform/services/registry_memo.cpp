// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry_memo.h"

#include "wine_registry_file.h"

#include "profile/atomic_file.h"
#include "services/paths.h"
#include "services/regular_file_reader.h"

#include <algorithm>
#include <memory>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

// The first line: what the file is and its format, then the checksum of the
// rest. Another version or another program's file does not start so.
const QByteArray magic = QByteArrayLiteral("gravenmoor-tools registry files 1 ");

// Against damage, not forgery: whoever may write the file may write anything.
constexpr QCryptographicHash::Algorithm checksum = QCryptographicHash::Sha1;

qint64 nanoseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

RegistryMemo::Identity identityOf(const struct stat& info) {
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

QString queryOf(const QStringList& keyPaths, const QString& valueName) {
    return keyPaths.join(QLatin1Char('\n')) + QLatin1Char('\0') + valueName;
}

// Longer values are read again rather than kept: the cache stays small.
constexpr qsizetype maxKeptValue = 4096;

std::unique_ptr<RegistryMemo>& current() {
    static std::unique_ptr<RegistryMemo> memo;
    return memo;
}

bool toNumber(const QByteArray& text, quint64& number) {
    bool ok = false;
    number = text.toULongLong(&ok);
    return ok;
}

bool toNumber(const QByteArray& text, qint64& number) {
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok;
}

// Hex that is hex throughout, or nothing.
std::optional<QByteArray> fromHex(const QByteArray& text) {
    if (text.size() % 2)
        return std::nullopt;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    return QByteArray::fromHex(text);
}

} // namespace

size_t qHash(const RegistryMemo::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.file.device, key.file.inode, key.file.size, key.file.modified,
                      key.file.changed, key.query);
}

RegistryMemo::RegistryMemo(const QString& path)
    : path_(path) {
    load();
}

QString RegistryMemo::cachePath() {
    return folderJoin(folderJoin(cacheHome(), QStringLiteral("gravenmoor-tools")),
                      QStringLiteral("registry-files"));
}

RegistryMemo& RegistryMemo::shared() {
    std::unique_ptr<RegistryMemo>& memo = current();
    const QString path = cachePath();
    if (!memo || memo->path_ != path)
        memo.reset(new RegistryMemo(path));
    return *memo;
}

void RegistryMemo::forget() {
    current().reset();
}

void RegistryMemo::load() {
    const BoundedFile file = readBoundedFile(path_, maxFileSize);
    if (!file.opened || file.tooLarge || !file.bytes.startsWith(magic))
        return;
    const qsizetype headEnd = file.bytes.indexOf('\n');
    if (headEnd < 0)
        return;
    const QByteArray body = file.bytes.mid(headEnd + 1);
    if (file.bytes.mid(magic.size(), headEnd - magic.size()) !=
        QCryptographicHash::hash(body, checksum).toHex())
        return;
    // Lines: "q <query>" for each query, numbered from 0 in their order,
    // then "device inode size modified changed query value" for each file,
    // the query by its number, the query and the value in hex of their
    // UTF-8 ("-" for no value); the file used last first.
    QHash<Key, Entry> read;
    QStringList queries;
    const QList<QByteArray> lines = body.split('\n');
    qsizetype count = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("q ")) {
            const std::optional<QByteArray> query = fromHex(line.mid(2));
            if (!query || queries.size() >= maxEntries)
                return;
            queries << QString::fromUtf8(*query);
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        Key key;
        quint64 query = 0;
        if (fields.size() != 7 || !toNumber(fields[0], key.file.device) ||
            !toNumber(fields[1], key.file.inode) || !toNumber(fields[2], key.file.size) ||
            !toNumber(fields[3], key.file.modified) || !toNumber(fields[4], key.file.changed) ||
            !toNumber(fields[5], query) || query >= quint64(queries.size()))
            return;
        const std::optional<QByteArray> value =
            fields[6] == "-" ? std::optional<QByteArray>(QByteArray()) : fromHex(fields[6]);
        if (!value || ++count > maxEntries)
            return;
        key.query = queries[qsizetype(query)];
        Entry entry;
        if (fields[6] != "-")
            entry.value = QString::fromUtf8(*value);
        entry.used = quint64(lines.size() - count);
        read.insert(key, entry);
    }
    entries_ = std::move(read);
    clock_ = quint64(lines.size());
}

std::optional<QString> RegistryMemo::read(const QString& path, const QStringList& keyPaths,
                                          const QString& valueName, bool* tooLarge) {
    if (tooLarge)
        *tooLarge = false;
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    if (info.st_size > registryFileLimit) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    const QString query = queryOf(keyPaths, valueName);
    const auto known = entries_.find({identityOf(info), query});
    if (known != entries_.end()) {
        known->used = ++clock_;
        return known->value;
    }
    const WineRegistryRead read = readWineRegistryFile(path, keyPaths, valueName);
    if (tooLarge)
        *tooLarge = read.tooLarge;
    // A file that could not be opened may be readable next time with the
    // same identity: only what was read is kept.
    if (read.opened && !read.tooLarge && (!read.value || read.value->size() <= maxKeptValue)) {
        entries_.insert({identityOf(read.status), query}, {read.value, ++clock_});
        dirty_ = true;
    }
    return read.value;
}

void RegistryMemo::save() {
    if (!dirty_ || !QDir().mkpath(QFileInfo(path_).absolutePath()))
        return;
    dirty_ = false;
    QList<std::pair<Key, Entry>> kept(entries_.keyValueBegin(), entries_.keyValueEnd());
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a.second.used > b.second.used; });
    QHash<QString, qsizetype> queries;
    QByteArray head, body;
    qsizetype count = 0;
    for (const auto& [key, entry] : kept) {
        qsizetype query = queries.value(key.query, -1);
        QByteArray queryLine;
        if (query < 0) {
            query = queries.size();
            queryLine = "q " + key.query.toUtf8().toHex() + '\n';
        }
        const QByteArray line =
            QByteArray::number(key.file.device) + ' ' + QByteArray::number(key.file.inode) + ' ' +
            QByteArray::number(key.file.size) + ' ' + QByteArray::number(key.file.modified) + ' ' +
            QByteArray::number(key.file.changed) + ' ' + QByteArray::number(query) + ' ' +
            (entry.value ? entry.value->toUtf8().toHex() : QByteArray("-")) + '\n';
        if (++count > maxEntries ||
            magic.size() + 65 + head.size() + body.size() + queryLine.size() + line.size() >
                maxFileSize)
            break;
        if (!queryLine.isEmpty()) {
            queries.insert(key.query, query);
            head += queryLine;
        }
        body += line;
    }
    body.prepend(head);
    replaceFileContents(path_,
                        magic + QCryptographicHash::hash(body, checksum).toHex() + '\n' + body);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Which encoding a file without a byte-order mark is read and written in.
enum class ProfileEncoding { Windows1252, Utf8 };

// A text file of [sections] and key=value lines, bound to a path. Opening reads
// and creates nothing. Every write reaches the disk before it returns, changes
// only the line it writes and keeps every other byte of the file.
// A write that cannot be done throws AppError("Unable to write to <path>").
class ProfileFile {
public:
    explicit ProfileFile(const QString& path,
                         ProfileEncoding unmarked = ProfileEncoding::Windows1252);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    const QString& path() const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue);
    int ReadInteger(const QString& section, const QString& key, int defaultValue);
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    QStringList ReadSections();
    QStringList ReadSection(const QString& section);
    // ReadSection with each key's value as ReadString reads it, in one read.
    QList<std::pair<QString, QString>> ReadSectionValues(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // True when a write of text keeps every character of it, as the file is
    // now (its byte-order mark decides) or will start when it does not exist:
    // a program writing what the user typed checks first.
    bool canHold(QStringView text);
    // Makes everything written so far durable; while gathering, commits first.
    void UpdateFile();

    // From here on writes are gathered in memory, where reads see them, and
    // commitWrites() puts them on disk as one atomic replace: the bytes the
    // writes one by one would have left, with one sync instead of one per
    // write. Meant for a scratch copy; every other file must get each write
    // before the call returns. A write refused one by one (a line break, an
    // unreadable file) is refused as it is made; one the disk refuses fails at
    // the commit. Writes gathered and never committed are dropped.
    void gatherWrites();
    // Throws AppError("Unable to write to <path>") and leaves the file as it
    // was when it cannot be written; the gathered writes are dropped then.
    // Ends the gathering either way; without gathered writes, does nothing.
    void commitWrites();
    // Drops the writes gathered so far and ends the gathering; the file stays
    // as it was on disk.
    void dropWrites();

    // The file's bytes as they are now (empty when it is missing or unreadable).
    QByteArray contents();
    // Replaces the whole file with content, durably, as one atomic replace that
    // keeps its mode and attributes; nothing is written when content is what
    // the file holds. Not while gathering.
    void replaceContents(const QByteArray& content);

    // How many times the file has been parsed since opening (for measurements).
    int parseCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

// Reads a file only when it is a regular one: it is opened without waiting and
// checked before the first read, so a FIFO or a device never blocks and reads
// as missing. Nothing is ever written.
class RegularFileReader {
public:
    explicit RegularFileReader(const QString& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The size the file had when opened (0 when it is not open).
    qint64 size() const { return size_; }
    // The status of the file opened (zeros when it is not open).
    const struct stat& status() const { return status_; }

    // The next line without its line end (LF, or CR LF). Only the first keep
    // bytes of it are kept (all of it when keep is negative), and with first
    // given, the line's leading blanks are dropped and nothing is kept of a
    // line whose first other character differs; the rest is read past
    // without being stored. False at the end of the file or on an error.
    bool nextLine(QByteArray& line, qsizetype keep = -1, char first = 0);
    // Moves to the next line whose first character but blanks is first, past
    // its blanks, without storing anything; nextLine then gives the line.
    // False at the end of the file.
    bool skipToLineStartingWith(char first);
    // The same, looking only at the lines that hold word (lower-case ASCII,
    // matched in any case) within their first reach bytes (at least the
    // word's length): the file is scanned for the word, not line by line.
    bool skipToLineHolding(char first, const QByteArray& word, qsizetype reach);
    // Everything not read yet; with a limit, reading stops once more than
    // limit bytes are held.
    QByteArray readRest(qsizetype limit = -1);

private:
    bool fill();
    // Reads the next chunk after the bytes from keepFrom on, which are kept.
    bool fillAfter(qsizetype keepFrom);

    struct stat status_ {};
    qint64 size_ = 0;
    qint64 unread_ = 0; // of the size the file had when opened
    int fd_ = -1;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool ended_ = false;
    bool atLineStart_ = true; // nothing but blanks since the last line end
};

// The whole of a regular file; empty for anything else.
QByteArray readRegularFileOnly(const QString& path);

// A regular file read whole unless it holds more than limit bytes, in which
// case nothing of it is kept (and no more than a chunk past the limit is read).
struct BoundedFile {
    QByteArray bytes;
    bool opened = false;
    bool tooLarge = false;
};
BoundedFile readBoundedFile(const QString& path, qsizetype limit);
